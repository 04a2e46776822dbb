// The editor's file commands: the plain form is read and merge-saved, the scrambled form only
// written. Every write goes through a temporary file, so a failed save leaves the old file.
#include <filesystem>
#include <system_error>

#include "editor/EditorModel.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"

namespace quorbel {

namespace {

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

EditorLoadResult EditorModel::LoadPlainFile(const std::string& path) {
  std::string error;
  auto read = ReadLevelFileAt(path, ReadPlainLevelFile, error);
  if (!read) return {false, ErrorMessage(error)};
  return ReplaceCollection(std::move(*read));
}

std::optional<Message> EditorModel::SavePlainFile(const std::string& path) {
  std::string existing;
  std::string error;
  // The merge keeps what the old file holds beyond the collection; an old file that cannot be
  // read is not written over.
  if (Exists(path) && !ReadWholeFile(path, existing, error)) return ErrorMessage(error);
  if (!WriteFileAtomically(path, WritePlainLevelFile(EditorLevels, existing), error)) {
    return ErrorMessage(error);
  }
  Modified = false;
  return std::nullopt;
}

std::optional<Message> EditorModel::SaveScrambledFile(const std::string& path) {
  std::string error;
  if (!WriteFileAtomically(path, WriteScrambledLevelFile(EditorLevels), error)) {
    return ErrorMessage(error);
  }
  return std::nullopt;
}

}  // namespace quorbel

// The editor's file commands: the plain form is read and merge-saved, the scrambled form only
// written. Every write goes through a temporary file, so a failed save leaves the old file.
#include <filesystem>
#include <system_error>

#include "editor/EditorModel.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Whether two paths name the same file, also when written differently.
bool SameFile(const std::string& path, const std::string& other) {
  if (other.empty()) return false;
  std::error_code error;
  return path == other || std::filesystem::equivalent(path, other, error);
}

}  // namespace

std::optional<Message> EditorModel::ReplaceQuestion(const std::string& path, bool scrambled) const {
  // A folder is no file to replace: the save refuses it with its own message.
  std::error_code error;
  if (!Exists(path) || std::filesystem::is_directory(path, error) ||
      SameFile(path, scrambled ? ScrambledFile : CollectionFile)) {
    return std::nullopt;
  }
  const std::string name = std::filesystem::path(path).filename().string();
  return Message{"Frage", "Die Datei " + name + " existiert bereits. Ersetzen?",
                 MessageKind::Question};
}

EditorLoadResult EditorModel::LoadPlainFile(const std::string& path) {
  std::string error;
  auto read = ReadLevelFileAt(path, ReadPlainLevelFile, error);
  if (!read) return {false, ErrorMessage(error)};
  EditorLoadResult result = ReplaceCollection(std::move(*read));
  if (result.Loaded) CollectionFile = path;
  return result;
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
  CollectionFile = path;
  return std::nullopt;
}

std::optional<Message> EditorModel::SaveScrambledFile(const std::string& path) {
  std::string error;
  if (!WriteFileAtomically(path, WriteScrambledLevelFile(EditorLevels), error)) {
    return ErrorMessage(error);
  }
  ScrambledFile = path;
  return std::nullopt;
}

EditorModel::SolutionFile EditorModel::SaveSolution(int levelNumber, int keys,
                                                    const std::string& tape) const {
  if (CollectionFile.empty()) return {{}, Message{"Hinweis", Text(TextId::SolutionNeedsFile)}};
  const std::filesystem::path collection(CollectionFile);
  const std::string name =
      collection.stem().string() + "-level" + std::to_string(levelNumber) + ".tape";
  const std::string path = (collection.parent_path() / name).string();
  const std::string text =
      "# " +
      Format(TextId::SolutionComment,
             {{"level", levelNumber}, {"file", collection.filename().string()}, {"keys", keys}}) +
      "\n# quorbel-levels play " + collection.filename().string() + " " +
      std::to_string(levelNumber) + " @" + name + "\n" + tape + "\n";
  std::string error;
  if (!WriteFileAtomically(path, text, error)) return {{}, ErrorMessage(error)};
  return {path, std::nullopt};
}

}  // namespace quorbel

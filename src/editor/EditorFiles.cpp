// The editor's file commands: the plain form is read and merge-saved, the scrambled form only
// written. Every write goes through a temporary file, so a failed save leaves the old file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "editor/EditorModel.h"
#include "levels/CodePage.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/SharedPasswords.h"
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

// The first character of `utf8` that the code page of level files does not hold, as it is
// shown in a message; nothing when every one fits.
std::optional<std::string> FirstUnfitCharacter(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view character = utf8.substr(at, length);
    if (!Utf8ToCodePage(character)) {
      const bool wellFormed =
          lead < 0x80 || (lead >= 0xC2 && character.size() == length &&
                          std::all_of(character.begin() + 1, character.end(), [](char byte) {
                            return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
                          }));
      if (wellFormed) return std::string(character);
      char shown[8];
      std::snprintf(shown, sizeof shown, "\\x%02X", lead);
      return std::string(shown);  // a byte that starts no character
    }
    at += length;
  }
  return std::nullopt;
}

// The passwords of a file a text editor saved as UTF-8, in the code page; why not, naming the
// level and the character, when one of them holds a character the code page lacks.
std::optional<Message> PasswordsFromUtf8(LevelCollection& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (auto converted = Utf8ToCodePage(levels[i].Password)) {
      levels[i].Password = std::move(*converted);
      continue;
    }
    return Message{Text(TextId::ErrorCaption),
                   Format(TextId::Utf8PasswordDoesNotFit,
                          {{"level", static_cast<long long>(i + 1)},
                           {"character", *FirstUnfitCharacter(levels[i].Password)}})};
  }
  return std::nullopt;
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
  return Message{Text(TextId::QuestionCaption),
                 Format(TextId::ReplaceFileQuestion, {{"file", name}}), MessageKind::Question};
}

EditorLoadResult EditorModel::LoadPlainFile(const std::string& path) {
  FileProblem problem;
  auto read = ReadLevelFileAt(path, ReadPlainLevelFile, problem);
  if (!read) return {false, ErrorMessage(FileProblemText(problem))};
  return LoadPlainContents(std::move(*read), path);
}

EditorLoadResult EditorModel::LoadPlainContents(LevelFileContents contents,
                                                const std::string& file) {
  if (contents.utf8Mark) {
    if (auto refusal = PasswordsFromUtf8(contents.levels)) return {false, refusal};
  }
  EditorLoadResult result = ReplaceCollection(std::move(contents));
  if (result.Loaded) CollectionFile = file;
  return result;
}

std::optional<Message> EditorModel::SavePlainFile(const std::string& path) {
  std::string existing;
  FileProblem problem;
  // The merge keeps what the old file holds beyond the collection; an old file that cannot be
  // read is not written over.
  if (Exists(path) && !ReadWholeFile(path, existing, problem)) {
    return ErrorMessage(FileProblemText(problem));
  }
  // A file a text editor saved as UTF-8 is written back in the code page, the mark dropped.
  if (ReadPlainLevelFile(existing).utf8Mark) {
    existing.erase(0, 3);
    auto converted = Utf8ToCodePage(existing);
    if (!converted) {
      return Message{Text(TextId::ErrorCaption),
                     Format(TextId::Utf8FileDoesNotFit,
                            {{"file", std::filesystem::path(path).filename().string()},
                             {"character", *FirstUnfitCharacter(existing)}})};
    }
    existing = std::move(*converted);
  }
  if (!WriteFileAtomically(path, WritePlainLevelFile(EditorLevels, existing), problem)) {
    return ErrorMessage(FileProblemText(problem));
  }
  Modified = false;
  CollectionFile = path;
  return std::nullopt;
}

std::optional<Message> EditorModel::SaveScrambledFile(const std::string& path) {
  FileProblem problem;
  if (!WriteFileAtomically(path, WriteScrambledLevelFile(EditorLevels), problem)) {
    return ErrorMessage(FileProblemText(problem));
  }
  ScrambledFile = path;
  return std::nullopt;
}

std::optional<Message> EditorModel::PasswordWarning() const {
  std::string warnings;
  for (const HiddenByPassword& hidden : FindHiddenByPassword(EditorLevels)) {
    if (!warnings.empty()) warnings += "\n";
    warnings += Format(TextId::CheckHiddenByPassword,
                       {{"level", hidden.level}, {"reached", hidden.reachedLevel}});
  }
  if (warnings.empty()) return std::nullopt;
  return Message{Text(TextId::NoteCaption), warnings};
}

std::optional<EditorModel::LeftCopy> EditorModel::FindLeftCopy() const {
  if (CollectionFile.empty()) return std::nullopt;
  std::string folder = std::filesystem::path(CollectionFile).parent_path().string();
  if (folder.empty()) folder = ".";
  std::optional<LeftCopy> found;
  for (const std::string& path : TemporariesOfKilledSaves(folder)) {
    std::string bytes;
    FileProblem unread;  // a copy that cannot be read is no copy to offer
    if (!ReadWholeFile(path, bytes, unread)) continue;
    LevelFileContents contents = ReadPlainLevelFile(bytes);
    // Not a plain level file: a scrambled one, a picture or a tape, whose end cannot be told.
    if (!contents.countFound) continue;
    if (LoadRefusal(contents)) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);  // cut off before its end
    } else if (!found) {
      found = LeftCopy{path, std::move(contents)};
    }
  }
  return found;
}

Message EditorModel::LeftCopyQuestion(const LeftCopy& copy) const {
  return {Text(TextId::QuestionCaption),
          Format(TextId::LeftCopyQuestion,
                 {{"file", std::filesystem::path(CollectionFile).filename().string()},
                  {"count", static_cast<long long>(copy.Contents.levels.size())}}),
          MessageKind::Question};
}

void EditorModel::TakeLeftCopy(LeftCopy copy) {
  if (!ReplaceCollection(std::move(copy.Contents)).Loaded) return;
  Modified = true;  // the file itself still holds what it held
  std::error_code ignored;
  std::filesystem::remove(copy.Path, ignored);
}

EditorModel::SolutionFile EditorModel::SaveSolution(int levelNumber, int keys,
                                                    const std::string& tape) const {
  if (CollectionFile.empty())
    return {{}, Message{Text(TextId::NoteCaption), Text(TextId::SolutionNeedsFile)}};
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
  FileProblem problem;
  if (!WriteFileAtomically(path, text, problem))
    return {{}, ErrorMessage(FileProblemText(problem))};
  return {path, std::nullopt};
}

}  // namespace quorbel

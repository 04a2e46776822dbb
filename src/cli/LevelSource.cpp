#include "cli/LevelSource.h"

#include "cli/PlayCommand.h"
#include "levels/FileAccess.h"

namespace quorbel {

std::string ReadFileOrThrow(const std::string& path) {
  std::string bytes, error;
  if (!ReadWholeFile(path, bytes, error)) throw UsageError(error);
  return bytes;
}

void WriteFileOrThrow(const std::string& path, const std::string& bytes) {
  std::string error;
  if (!WriteFileAtomically(path, bytes, error)) throw UsageError(error);
}

LevelFileOfEitherForm ReadLevelFileOfEitherForm(const std::string& path) {
  const std::string bytes = ReadFileOrThrow(path);
  // A form counts when it yields a level: a count alone, with no level section, is no data.
  if (auto plain = ReadPlainLevelFile(bytes); !plain.levels.empty())
    return {std::move(plain), false};
  if (auto scrambled = ReadScrambledLevelFile(bytes); !scrambled.levels.empty()) {
    return {std::move(scrambled), true};
  }
  throw UsageError("Die Datei „" + path +
                   "“ enthält keine Leveldaten, weder unverschlüsselt noch verschlüsselt.");
}

}  // namespace quorbel

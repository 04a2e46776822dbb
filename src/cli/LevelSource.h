#pragma once

#include <string>

#include "levels/LevelFile.h"

namespace quorbel {

// A level collection file as the tool reads it: in either form, the plain form tried first.
struct LevelFileOfEitherForm {
  LevelFileContents contents;
  bool scrambled = false;
};

// Throws UsageError when the file cannot be read or names no level in either form.
LevelFileOfEitherForm ReadLevelFileOfEitherForm(const std::string& path);

// The bytes of `path`; throws UsageError with the German reason when it cannot be read.
std::string ReadFileOrThrow(const std::string& path);

// Writes `bytes` to `path` atomically; throws UsageError when that fails.
void WriteFileOrThrow(const std::string& path, const std::string& bytes);

}  // namespace quorbel

#pragma once

#include <optional>
#include <string>

#include "levels/LevelFile.h"

namespace quorbel {

// A level collection file as the tool reads it: in either form, the plain form tried first.
struct LevelFileOfEitherForm {
  LevelFileContents contents;
  bool scrambled = false;
};

// Throws UsageError when the file cannot be read or names no level in either form; when it has
// level sections but no usable level count, the message says so.
LevelFileOfEitherForm ReadLevelFileOfEitherForm(const std::string& path);

// Why a form of a file that has level sections gave no level: its level count is missing or
// not a number from 1. Nothing when the form gave levels or has no level section.
std::optional<std::string> DescribeUnusableCount(const std::string& path,
                                                 const LevelFileContents& contents);

// The bytes of `path`; throws UsageError with the German reason when it cannot be read.
std::string ReadFileOrThrow(const std::string& path);

// Writes `bytes` to `path` atomically; throws UsageError when that fails.
void WriteFileOrThrow(const std::string& path, const std::string& bytes);

}  // namespace quorbel

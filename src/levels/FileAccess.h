#pragma once

#include <string>

namespace quorbel {

// Whole-file reading and writing for level files and pictures. On failure the functions
// return false and set `error` to a German sentence that names the file.

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Writes to a new file in the same folder and renames it over `path` only once it is
// complete, so a failed write leaves an existing file as it was.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace quorbel

#pragma once

#include <cstddef>
#include <string>

namespace quorbel {

// Whole-file reading and writing for level files, tapes and pictures. On failure the
// functions return false and set `error` to a German sentence that names the file and the
// cause (see FileErrorReason).

// No real level collection comes near this size (10000 levels take 3 MB); larger files are
// refused before they are read, and reading from something that is not a regular file (a
// pipe, a device) stops at the same limit.
inline constexpr std::size_t MaxReadFileSize = std::size_t{64} << 20;

// Reads the whole file, at most MaxReadFileSize bytes. `bytes` is untouched on failure; a lack
// of memory is reported as an error, not thrown.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Writes a new file in the folder of the target and renames it over the target only once it is
// complete, so a failed write leaves an existing file as it was. A symbolic link is written
// through (its final target is replaced, the link stays); a folder, a device, a pipe or a
// file the user may not write is refused and left alone. The new file keeps the permissions of
// the one it replaces. While it is written the new file has no name where the file system
// allows (O_TMPFILE), else a short one (".quorbel-XXXXXXXX.tmp") that the next save into the
// same folder removes when the save that made it was killed.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// The cause of a failed file operation as German words, for the errno values a user meets
// (not found, access denied, read-only file system, no space left, name too long, busy, is a
// folder ...); others are named by their number.
std::string FileErrorReason(int error);

// The German sentence for a failed operation: "Die Datei „PATH“ kann nicht WHAT werden
// (CAUSE)." `what` is a past participle such as "gelesen" or "geschrieben".
std::string FileError(const std::string& path, const char* what, const std::string& cause);

}  // namespace quorbel

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorbel {

// Whole-file reading and writing for level files, tapes and pictures. On failure the
// functions return false and set `error` to a German sentence that names the file and the
// cause (see FileErrorReason).

// No real level collection comes near this size (10000 levels take 3 MB); larger files are
// refused before they are read, reading from something that is not a regular file (a pipe,
// a device) stops at the same limit, and no file larger than this is written.
inline constexpr std::size_t MaxReadFileSize = std::size_t{64} << 20;

// What a read takes. The windows take regular files only: a named pipe or a device picked in
// a file dialog is refused at once, where opening it could block the window for good. The
// command-line tool reads pipes and devices as Unix tools do.
enum class ReadSource { RegularFileOnly, AnyFile };

// Reads the whole file, at most MaxReadFileSize bytes. `bytes` is untouched on failure; a lack
// of memory is reported as an error, not thrown.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   ReadSource source = ReadSource::RegularFileOnly);

// Writes a new file in the folder of the target and renames it over the target only once it is
// complete, so a failed write leaves an existing file as it was. A symbolic link is written
// through (its final target is replaced, the link stays); a folder, a device, a pipe or a
// file the user may not write is refused and left alone. The new file keeps the permissions of
// the one it replaces. While it is written the new file has no name where the file system
// allows (O_TMPFILE), else a short one (".quorbel-XXXXXXXX.tmp") that the next save into the
// same folder removes when the save that made it was killed. More than MaxReadFileSize bytes
// are refused before anything is written, since no reader would take the file back.
// With KeepExisting a file already at `path` is never replaced: the write fails ("die Datei
// gibt es schon") and that file stays as it was, even when it appeared while the write ran.
enum class WriteMode { ReplaceExisting, KeepExisting };
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error,
                         WriteMode mode = WriteMode::ReplaceExisting);

// The temporary files in `folder` of saves that were killed before their rename (no save
// holds them any more); such a file is complete when its save had filled it and synced it to
// the disk. The next save into the folder removes them.
std::vector<std::string> TemporariesOfKilledSaves(const std::string& folder);

// Makes the folder `path` and the folders above it that are missing. False, with `error` set to
// a German sentence naming the folder and the cause, when that fails.
bool MakeFolders(const std::string& path, std::string& error);

// The cause of a failed file operation as German words, for the errno values a user meets
// (not found, access denied, read-only file system, no space left, name too long, busy, is a
// folder ...); others are named by their number.
std::string FileErrorReason(int error);

// The German sentence for a failed operation: "Die Datei „PATH“ kann nicht WHAT werden
// (CAUSE)." `what` is a past participle such as "gelesen" or "geschrieben".
std::string FileError(const std::string& path, const char* what, const std::string& cause);

}  // namespace quorbel

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorbel {

// Whole-file reading and writing for level files, tapes and pictures. On failure the
// functions return false and set `problem` to what failed; FileProblemText makes the sentence
// a person reads of it.

// What a failed file operation tried to do.
enum class FileAction { Open, Read, Write, MakeFolder };

// A failed file operation as data: the file or folder, what was tried, and why it failed (an
// errno value, or one of this file's own causes for what the system has no code for).
struct FileProblem {
  std::string Path;
  FileAction Action = FileAction::Read;
  int Cause = 0;
};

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
bool ReadWholeFile(const std::string& path, std::string& bytes, FileProblem& problem,
                   ReadSource source = ReadSource::RegularFileOnly);

// Writes a new file in the folder of the target and renames it over the target only once it is
// complete, so a failed write leaves an existing file as it was. A symbolic link is written
// through (its final target is replaced, the link stays); a folder, a device, a pipe or a
// file the user may not write is refused and left alone. The new file keeps the permissions of
// the one it replaces. While it is written the new file has no name where the file system
// allows (O_TMPFILE), else a short one (".quorbel-XXXXXXXX.tmp") that the next save into the
// same folder removes when the save that made it was killed. More than MaxReadFileSize bytes
// are refused before anything is written, since no reader would take the file back.
// With KeepExisting a file already at `path` is never replaced: the write fails (EEXIST) and
// that file stays as it was, even when it appeared while the write ran.
enum class WriteMode { ReplaceExisting, KeepExisting };
bool WriteFileAtomically(const std::string& path, const std::string& bytes, FileProblem& problem,
                         WriteMode mode = WriteMode::ReplaceExisting);

// The temporary files in `folder` of saves that were killed before their rename (no save
// holds them any more); such a file is complete when its save had filled it and synced it to
// the disk. The next save into the folder removes them.
std::vector<std::string> TemporariesOfKilledSaves(const std::string& folder);

// Makes the folder `path` and the folders above it that are missing. False, with `problem`
// set, when that fails.
bool MakeFolders(const std::string& path, FileProblem& problem);

// The problem of a file that is refused unread since it is larger than MaxReadFileSize (the
// page learns the size of a picked file before it reads it).
FileProblem TooLargeToRead(const std::string& path);

// The cause of a failed file operation in words, for the errno values a user meets (not
// found, access denied, read-only file system, no space left, name too long, busy, is a
// folder ...); others are named by their number.
std::string FileErrorReason(int error);

// The sentence of a failed operation that names the file and the cause, e.g. "Die Datei
// „a.lvl“ kann nicht gelesen werden (Zugriff verweigert)."
std::string FileProblemText(const FileProblem& problem);

}  // namespace quorbel

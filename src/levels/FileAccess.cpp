#include "levels/FileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>
#include <vector>

#include "texts/Text.h"

namespace quorbel {

namespace {

// errno values of our own for causes the system has no code for.
constexpr int NotARegularFile = -1;
constexpr int TooLarge = -2;
constexpr int WouldBeTooLarge = -3;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(-1); }
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Hands the descriptor to the caller, who closes it.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool ReadAll(int fd, std::size_t limit, std::string& read) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (read.size() + static_cast<std::size_t>(got) > limit) {
      errno = TooLarge;
      return false;
    }
    read.append(buffer, static_cast<std::size_t>(got));
  }
}

// Opens `path` for reading. For regular files only, the path is looked at before it is opened,
// since opening a device can block or act (a tape rewinds), and the open does not block all the
// same: a pipe put in the file's place meanwhile is found by the caller's fstat.
int OpenForReading(const std::string& path, ReadSource source) {
  if (source == ReadSource::AnyFile) return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return -1;
  if (!S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : NotARegularFile;
    return -1;
  }
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Why a read refuses what it opened, or 0 when it reads it.
int ReadRefusal(const struct stat& info, ReadSource source) {
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode) && source == ReadSource::RegularFileOnly) return NotARegularFile;
  return 0;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to `path` lands in: symbolic links followed to their final target, which
// need not exist yet. Fails with ELOOP for a ring of links.
bool FinalTarget(std::string path, std::string& target) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = path;
      return true;
    }
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return false;
    link.resize(static_cast<std::size_t>(length));
    path = link.starts_with('/') ? link : FolderOf(path) + "/" + link;
  }
  errno = ELOOP;
  return false;
}

// Whether a save may put its file where `target` is: nothing yet, or (unless `mode` keeps what
// is there) a regular file the user may write. Sets errno when not.
bool MayReplace(const std::string& target, WriteMode mode) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT;
  if (mode == WriteMode::KeepExisting) {
    errno = EEXIST;
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    errno = NotARegularFile;
    return false;
  }
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

constexpr std::string_view TemporaryPrefix = ".quorbel-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t TemporaryDigits = 8;

bool IsTemporaryName(std::string_view name) {
  if (name.size() != TemporaryPrefix.size() + TemporaryDigits + TemporarySuffix.size() ||
      !name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) {
    return false;
  }
  for (const char ch : name.substr(TemporaryPrefix.size(), TemporaryDigits)) {
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  }
  return true;
}

std::string NewTemporaryName(const std::string& folder) {
  static std::random_device entropy;
  char digits[TemporaryDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(entropy()));
  return folder + "/" + std::string(TemporaryPrefix) + digits + std::string(TemporarySuffix);
}

// Every save holds a lock on its temporary file while the file has a name, so a temporary
// file that can be locked belongs to a save that was killed. `found` is called with the
// folder and the name of each, while it is locked.
template <typename Found>
void ForEachTemporaryOfKilledSave(const std::string& folder, Found found) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    Descriptor file(
        ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) found(::dirfd(dir), entry->d_name);
  }
  ::closedir(dir);
}

void RemoveTemporariesOfKilledSaves(const std::string& folder) {
  ForEachTemporaryOfKilledSave(folder, [](int dir, const char* name) { ::unlinkat(dir, name, 0); });
}

// The new file's content, complete and on the disk, with the permissions of `target`.
bool FillNewFile(int fd, const std::string& target, const std::string& bytes) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);
  }
  return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// A file without a name in `folder`, filled and then linked under a temporary name. -1 when the
// file system or the system cannot do that (a named file is tried then), -2 with errno when
// the content could not be written.
int FillUnnamedFile(const std::string& folder, const std::string& target, const std::string& bytes,
                    std::string& temporary) {
  Descriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (file.get() < 0 || ::flock(file.get(), LOCK_EX) != 0) return -1;
  if (!FillNewFile(file.get(), target, bytes)) return -2;
  const std::string self = "/proc/self/fd/" + std::to_string(file.get());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = NewTemporaryName(folder);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return file.Release();
    }
    if (errno != EEXIST) break;
  }
  temporary.clear();
  return -1;
}

// A file under a new temporary name in `folder`, locked before it is filled.
int FillNamedFile(const std::string& folder, const std::string& target, const std::string& bytes,
                  std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = NewTemporaryName(folder);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.get() < 0 && errno == EEXIST) continue;
    if (file.get() < 0 || ::flock(file.get(), LOCK_EX) != 0) break;
    // Another save may have taken the name for a killed save's file before the lock held.
    struct stat named {
    }, opened{};
    if (::stat(temporary.c_str(), &named) != 0 || ::fstat(file.get(), &opened) != 0 ||
        named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
      continue;
    }
    if (!FillNewFile(file.get(), target, bytes)) {
      ::unlink(temporary.c_str());
      break;
    }
    return file.Release();
  }
  temporary.clear();
  return -1;
}

// Puts the finished temporary file at `target`. KeepExisting never replaces a file there, also
// one that appeared after MayReplace looked: the file system refuses it (RENAME_NOREPLACE);
// one that cannot do that leaves it to MayReplace's look, and so does a C library without
// renameat2 (emscripten's, for the browser edition, which writes no files).
bool PutInPlace(const std::string& temporary, const std::string& target, WriteMode mode) {
#ifdef RENAME_NOREPLACE
  if (mode == WriteMode::KeepExisting) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
      return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
  }
#else
  (void)mode;
#endif
  return ::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

std::vector<std::string> TemporariesOfKilledSaves(const std::string& folder) {
  std::vector<std::string> paths;
  ForEachTemporaryOfKilledSave(
      folder, [&](int, const char* name) { paths.push_back(folder + "/" + name); });
  return paths;
}

FileProblem TooLargeToRead(const std::string& path) {
  return {path, FileAction::Read, TooLarge};
}

std::string FileErrorReason(int error) {
  const long long mebibytes = MaxReadFileSize >> 20;
  switch (error) {
    case ENOENT:
      return Text(TextId::FileCauseNotFound);
    case EACCES:
    case EPERM:
      return Text(TextId::FileCauseAccessDenied);
    case EROFS:
      return Text(TextId::FileCauseReadOnly);
    case ENOSPC:
    case EDQUOT:
      return Text(TextId::FileCauseNoSpace);
    case ENAMETOOLONG:
      return Text(TextId::FileCauseNameTooLong);
    case EBUSY:
    case ETXTBSY:
      return Text(TextId::FileCauseBusy);
    case EISDIR:
      return Text(TextId::FileCauseIsFolder);
    case EEXIST:
      return Text(TextId::FileCauseExists);
    case NotARegularFile:
      return Text(TextId::FileCauseNotRegular);
    case ENOTDIR:
      return Text(TextId::FileCauseNotAFolder);
    case ELOOP:
      return Text(TextId::FileCauseLinkLoop);
    case EFBIG:
      return Text(TextId::FileCauseWouldBeTooBig);
    case TooLarge:
      return Format(TextId::FileCauseTooLarge, {{"mebibytes", mebibytes}});
    case WouldBeTooLarge:
      return Format(TextId::FileCauseWouldBeTooLarge, {{"mebibytes", mebibytes}});
    case ENOMEM:
      return Text(TextId::FileCauseNoMemory);
    case EIO:
      return Text(TextId::FileCauseInputOutput);
    default:
      return Format(TextId::FileCauseSystem, {{"number", error}});
  }
}

std::string FileProblemText(const FileProblem& problem) {
  constexpr TextId sentences[] = {TextId::FileCannotBeOpened, TextId::FileCannotBeRead,
                                  TextId::FileCannotBeWritten, TextId::FolderCannotBeMade};
  return Format(sentences[static_cast<int>(problem.Action)],
                {{"path", problem.Path}, {"cause", FileErrorReason(problem.Cause)}});
}

bool ReadWholeFile(const std::string& path, std::string& bytes, FileProblem& problem,
                   ReadSource source) {
  const auto fail = [&](FileAction action, int cause) {
    problem = {path, action, cause};
    return false;
  };
  Descriptor file(OpenForReading(path, source));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    return fail(FileAction::Open, errno);
  }
  if (const int refusal = ReadRefusal(info, source)) {
    return fail(FileAction::Open, refusal);
  }
  if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > MaxReadFileSize) {
    return fail(FileAction::Read, TooLarge);
  }
  try {
    std::string read;
    if (S_ISREG(info.st_mode)) read.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(file.get(), MaxReadFileSize, read)) {
      return fail(FileAction::Read, errno);
    }
    bytes = std::move(read);
    return true;
  } catch (const std::bad_alloc&) {
    return fail(FileAction::Read, ENOMEM);
  }
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, FileProblem& problem,
                         WriteMode mode) {
  if (bytes.size() > MaxReadFileSize) {
    problem = {path, FileAction::Write, WouldBeTooLarge};
    return false;
  }
  std::string target;
  if (!FinalTarget(path, target) || !MayReplace(target, mode)) {
    problem = {path, FileAction::Write, errno};
    return false;
  }
  const std::string folder = FolderOf(target);
  RemoveTemporariesOfKilledSaves(folder);
  std::string temporary;
  Descriptor file(FillUnnamedFile(folder, target, bytes, temporary));
  if (file.get() == -1) file.Reset(FillNamedFile(folder, target, bytes, temporary));
  const bool done = file.get() >= 0 && PutInPlace(temporary, target, mode);
  const int failure = errno;
  if (!done && !temporary.empty()) ::unlink(temporary.c_str());
  // The lock goes with the descriptor, once the temporary name is gone; the content is on the
  // disk already (fsync).
  file.Reset(-1);
  if (done) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
  }
  problem = {path, FileAction::Write, failure};
  return false;
}

bool MakeFolders(const std::string& path, FileProblem& problem) {
  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (!failure) return true;
  problem = {path, FileAction::MakeFolder, failure.value()};
  return false;
}

}  // namespace quorbel

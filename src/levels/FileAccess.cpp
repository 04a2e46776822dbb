#include "levels/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace quorbel {

namespace {

// The reason for a failed file operation, in German where the user may meet it often.
std::string Reason(int error) {
  switch (error) {
    case ENOENT:
      return "Datei oder Ordner nicht gefunden";
    case EACCES:
    case EPERM:
      return "Zugriff verweigert";
    case EISDIR:
      return "das ist ein Ordner";
    case ENOTDIR:
      return "ein Teil des Pfads ist kein Ordner";
    case ENOSPC:
      return "kein Platz mehr auf dem Datenträger";
    case EFBIG:
      return "die Datei wäre zu groß";
    case EROFS:
      return "der Datenträger ist schreibgeschützt";
    default:
      return std::strerror(error);
  }
}

std::string Problem(const std::string& path, const char* what, int error) {
  return "Die Datei „" + path + "“ kann nicht " + what + " werden (" + Reason(error) + ").";
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and tells whether that went well: a failed close can mean lost data.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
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

// A new, empty file beside `path`, named so that no other file is met.
int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + "." + name + ".tmp" + std::to_string(entropy());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    error = Problem(path, "geöffnet", errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = Problem(path, "geöffnet", EISDIR);
    return false;
  }
  std::string read;
  if (S_ISREG(info.st_mode)) read.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Problem(path, "gelesen", errno);
      return false;
    }
    if (got == 0) break;
    read.append(buffer, static_cast<std::size_t>(got));
  }
  bytes = std::move(read);
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  std::string temporary;
  Descriptor file(CreateTemporaryBeside(path, temporary));
  if (file.get() < 0) {
    error = Problem(path, "geschrieben", errno);
    return false;
  }
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(file.get(), old.st_mode & 07777);
  bool done = WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  done = done && file.Close();
  done = done && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (done) return true;
  error = Problem(path, "geschrieben", errno);
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace quorbel

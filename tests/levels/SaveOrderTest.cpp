// The order of the system calls that make a save survive a crash: the new file's content
// reaches the disk (fsync) before the file takes the target's name (rename), or a crash
// right after the rename can leave an empty file where the old one was. This program puts
// its own fsync, rename and renameat2 in front of the C library's: they note each call,
// with the file it concerns, and pass it on.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "levels/FileAccess.h"
#include "support/ScratchFolder.h"

namespace {

struct Call {
  enum Kind { Sync, Rename } kind;
  ino_t file;  // synced, or renamed onto the target
};
std::vector<Call> calls;

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

void Note(Call::Kind kind, const struct stat& info, int result) {
  if (result == 0) calls.push_back({kind, info.st_ino});
}

}  // namespace

extern "C" int fsync(int fd) {
  struct stat info {};
  ::fstat(fd, &info);
  const int result = Next<int(int)>("fsync")(fd);
  Note(Call::Sync, info, result);
  return result;
}

extern "C" int rename(const char* from, const char* to) {
  struct stat info {};
  ::lstat(from, &info);
  const int result = Next<int(const char*, const char*)>("rename")(from, to);
  Note(Call::Rename, info, result);
  return result;
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  struct stat info {};
  ::fstatat(fromDir, from, &info, AT_SYMLINK_NOFOLLOW);
  const int result = Next<int(int, const char*, int, const char*, unsigned)>("renameat2")(
      fromDir, from, toDir, to, flags);
  Note(Call::Rename, info, result);
  return result;
}

namespace {

using namespace quorbel;

// A save that replaces a file and one that makes a new one: the file that ends up at the
// target was synced, and synced before it was renamed there.
TEST(SaveOrder, TheNewFileReachesTheDiskBeforeItTakesTheName) {
  for (const WriteMode mode : {WriteMode::ReplaceExisting, WriteMode::KeepExisting}) {
    ScratchFolder scratch;
    const std::string target = scratch.File("sammlung.lvl");
    if (mode == WriteMode::ReplaceExisting) std::ofstream(target) << "alt";
    SCOPED_TRACE(mode == WriteMode::ReplaceExisting ? "replacing" : "new file");
    calls.clear();
    FileProblem error;
    ASSERT_TRUE(WriteFileAtomically(target, "neu", error, mode)) << FileProblemText(error);
    struct stat saved {};
    ASSERT_EQ(::stat(target.c_str(), &saved), 0);
    bool synced = false, renamed = false;
    for (const Call& call : calls) {
      if (call.file != saved.st_ino) continue;
      if (call.kind == Call::Sync) synced = true;
      if (call.kind == Call::Rename) {
        EXPECT_TRUE(synced) << "renamed onto the target before its content was synced";
        renamed = true;
      }
    }
    EXPECT_TRUE(renamed);
    EXPECT_TRUE(synced);
  }
}

}  // namespace

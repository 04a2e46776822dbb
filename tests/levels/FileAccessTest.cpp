#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "levels/FileAccess.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string Contents(const fs::path& path) {
  std::string bytes, error;
  EXPECT_TRUE(ReadWholeFile(path.string(), bytes, error)) << error;
  return bytes;
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class FileAccessTest : public testing::Test {
 protected:
  ScratchFolder scratch;
  const fs::path& folder = scratch.Path();
};

TEST_F(FileAccessTest, WritesAndReadsEveryByte) {
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  bytes += "\0\r\n"s;
  std::string error;
  ASSERT_TRUE(WriteFileAtomically((folder / "a.lvl").string(), bytes, error)) << error;
  EXPECT_EQ(Contents(folder / "a.lvl"), bytes);
  EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(FileAccessTest, ReplacesAFileAndKeepsItsPermissions) {
  const fs::path path = folder / "a.lvl";
  Put(path, "old contents");
  ::chmod(path.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path.string(), "new", error)) << error;
  EXPECT_EQ(Contents(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(FileAccessTest, FailuresToReadNameTheFile) {
  const struct {
    const char* what;
    fs::path path;
    const char* reason;
  } cases[] = {
      {"missing file", folder / "missing.lvl", "nicht gefunden"},
      {"a folder", folder, "Ordner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = "untouched", error;
    EXPECT_FALSE(ReadWholeFile(c.path.string(), bytes, error));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_EQ(error.find("Die Datei „" + c.path.string() + "“ kann nicht geöffnet werden"), 0u)
        << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(FileAccessTest, AWriteIntoAMissingFolderFails) {
  const std::string path = (folder / "no-such-folder" / "a.lvl").string();
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "x", error));
  EXPECT_EQ(error.find("Die Datei „" + path + "“ kann nicht geschrieben werden"), 0u) << error;
}

TEST_F(FileAccessTest, AFailedRenameLeavesWhatWasThere) {
  const fs::path target = folder / "taken";
  fs::create_directory(target);
  Put(target / "inside", "kept");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target.string(), "new", error));
  EXPECT_NE(error.find("kann nicht geschrieben werden"), std::string::npos) << error;
  EXPECT_EQ(Contents(target / "inside"), "kept");
  EXPECT_EQ(FilesIn(folder), 1u);
}

// A write that breaks off half-way (here: the file size limit is reached) leaves the old file
// as it was and no temporary file behind.
TEST_F(FileAccessTest, AWriteThatBreaksOffLeavesTheOldFile) {
  const fs::path path = folder / "a.lvl";
  Put(path, "old contents");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = WriteFileAtomically(path.string(), std::string(1 << 20, 'x'), error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("zu groß"), std::string::npos) << error;
  EXPECT_EQ(Contents(path), "old contents");
  EXPECT_EQ(FilesIn(folder), 1u);
}

}  // namespace

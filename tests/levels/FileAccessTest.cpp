#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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

namespace {

TEST_F(FileAccessTest, WritesThroughSymbolicLinksToTheirFinalTarget) {
  fs::create_directory(folder / "real");
  Put(folder / "real" / "b.lvl", "old");
  ::chmod((folder / "real" / "b.lvl").c_str(), 0640);
  fs::create_symlink("real/b.lvl", folder / "middle.lvl");  // relative to the link's folder
  fs::create_symlink(folder / "middle.lvl", folder / "a.lvl");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically((folder / "a.lvl").string(), "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(folder / "a.lvl"));
  EXPECT_TRUE(fs::is_symlink(folder / "middle.lvl"));
  EXPECT_EQ(Contents(folder / "real" / "b.lvl"), "new");
  EXPECT_EQ(fs::status(folder / "real" / "b.lvl").permissions(), fs::perms(0640));
  EXPECT_EQ(FilesIn(folder / "real"), 1u);
  // A link whose target does not exist yet makes that target.
  fs::create_symlink("real/c.lvl", folder / "dangling.lvl");
  ASSERT_TRUE(WriteFileAtomically((folder / "dangling.lvl").string(), "made", error)) << error;
  EXPECT_EQ(Contents(folder / "real" / "c.lvl"), "made");
  EXPECT_TRUE(fs::is_symlink(folder / "dangling.lvl"));
}

TEST_F(FileAccessTest, RefusesToReplaceWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0666), 0);
  fs::create_directory(folder / "box");
  fs::create_symlink(folder / "box", folder / "link-to-box");
  fs::create_symlink("ring-b", folder / "ring-a");
  fs::create_symlink("ring-a", folder / "ring-b");
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {"/dev/full", "das ist keine gewöhnliche Datei"},
      {folder / "pipe", "das ist keine gewöhnliche Datei"},
      {folder / "box", "das ist ein Ordner"},
      {folder / "link-to-box", "das ist ein Ordner"},
      {folder / "ring-a", "zu viele symbolische Verknüpfungen"},
      {folder / std::string(256, 'n'), "der Name ist zu lang"},
      {folder / "missing" / "a.lvl", "Datei oder Ordner nicht gefunden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(c.path.string(), "new", error));
    EXPECT_EQ(error, "Die Datei „" + c.path.string() + "“ kann nicht geschrieben werden (" +
                         c.reason + ").");
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_TRUE(fs::is_empty(folder / "box"));
  EXPECT_EQ(FilesIn(folder), 5u);
}

// The temporary file has a short name of its own, so the longest name a folder allows can be
// saved.
TEST_F(FileAccessTest, SavesUnderTheLongestNameAFolderAllows) {
  for (const std::size_t length : {241u, 255u}) {
    const fs::path path = folder / (std::string(length - 4, 'a') + ".lvl");
    std::string error;
    EXPECT_TRUE(WriteFileAtomically(path.string(), "x", error)) << length << ": " << error;
    EXPECT_TRUE(WriteFileAtomically(path.string(), "y", error)) << length << ": " << error;
    EXPECT_EQ(Contents(path), "y");
  }
  EXPECT_EQ(FilesIn(folder), 2u);
}

// What a killed save left is removed by the next save into the folder; the temporary file of
// a save still running (it holds a lock) and files that only look alike stay.
TEST_F(FileAccessTest, TheNextSaveRemovesTheTemporaryFileOfAKilledSave) {
  Put(folder / ".quorbel-0badf00d.tmp", "left by a killed save");
  Put(folder / ".quorbel-0000beef.tmp", "a save still running");
  Put(folder / ".quorbel-notmine.tmp", "someone else's");
  const int running = ::open((folder / ".quorbel-0000beef.tmp").c_str(), O_RDONLY);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically((folder / "a.lvl").string(), "new", error)) << error;
  ::close(running);
  EXPECT_FALSE(fs::exists(folder / ".quorbel-0badf00d.tmp"));
  EXPECT_TRUE(fs::exists(folder / ".quorbel-0000beef.tmp"));
  EXPECT_TRUE(fs::exists(folder / ".quorbel-notmine.tmp"));
  EXPECT_EQ(FilesIn(folder), 3u);
}

// Root passes every permission check: this case runs as an ordinary user in the test
// levels_write_protected.
TEST_F(FileAccessTest, RefusesAWriteProtectedFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "runs as an ordinary user in levels_write_protected";
  const fs::path path = folder / "a.lvl";
  Put(path, "protected");
  ::chmod(path.c_str(), 0444);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path.string(), "new", error));
  EXPECT_EQ(error, "Die Datei „" + path.string() +
                       "“ kann nicht geschrieben werden (Zugriff verweigert).");
  EXPECT_EQ(Contents(path), "protected");
  EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(FileAccessTest, ReadsNoMoreThanTheLimit) {
  const fs::path big = folder / "big.lvl";
  Put(big, "");
  fs::resize_file(big, MaxReadFileSize + 1);  // sparse: no time spent writing it
  const struct { fs::path path; } cases[] = {{big}, {"/dev/zero"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string bytes = "untouched", error;
    EXPECT_FALSE(ReadWholeFile(c.path.string(), bytes, error));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_EQ(error, "Die Datei „" + c.path.string() +
                         "“ kann nicht gelesen werden (die Datei ist größer als 64 MiB).");
  }
  fs::resize_file(big, MaxReadFileSize);
  EXPECT_EQ(Contents(big).size(), MaxReadFileSize);
}

TEST(FileErrorReason, NamesTheCausesAUserMeetsInGerman) {
  const struct {
    int error;
    std::string reason;
  } cases[] = {
      {ENOENT, "Datei oder Ordner nicht gefunden"},
      {EACCES, "Zugriff verweigert"},
      {EROFS, "der Datenträger ist schreibgeschützt"},
      {ENOSPC, "kein Platz mehr auf dem Datenträger"},
      {ENAMETOOLONG, "der Name ist zu lang"},
      {EBUSY, "die Datei wird gerade benutzt"},
      {EISDIR, "das ist ein Ordner"},
      {ENOMEM, "nicht genug Arbeitsspeicher"},
      {EXDEV, "Systemfehler Nr. " + std::to_string(EXDEV)},
  };
  for (const auto& c : cases) EXPECT_EQ(FileErrorReason(c.error), c.reason) << c.error;
}

}  // namespace

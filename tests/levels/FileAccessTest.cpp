/*
 * Runs the reading, writing and folder-making functions against real files in a scratch folder and
 * checks their German error messages. A case prepares the folder with plain system calls or Put,
 * which bypass the code under test, then looks at the result, the message and what is left on
 * disk. Counting the folder's entries is how a forgotten temporary file shows up. Some cases
 * depend on the rights of the user: those that need root fall back to other files or skip, and
 * those about denied access skip when run as root.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "levels/FileAccess.h"
#include "support/ScratchFolder.h"
#include "support/SpecialFiles.h"

using namespace quorbel;

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Reads with the default source, which refuses pipes and devices, so it suits regular files only.
// A failed read is reported with its message but does not end the test; the caller goes on with an
// empty string.
std::string Contents(const fs::path& path) {
  std::string bytes;
  FileProblem error;
  EXPECT_TRUE(ReadWholeFile(path.string(), bytes, error)) << FileProblemText(error);
  return bytes;
}

// The stream is a temporary that dies at the end of the statement, so the bytes are flushed and
// the file is closed on return. Binary mode keeps CR LF as given, and an existing file is emptied
// first.
void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Counts every directory entry, not only regular files: subfolders, links and names starting with
// a dot are included, which matters because the temporary files start with one. It does not
// descend, so a folder counts as one whatever it holds.
std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class FileAccessTest : public testing::Test {
 protected:
  ScratchFolder scratch;
  // Initialised from `scratch`, so it must stay declared after it: members are initialised in the
  // order of declaration.
  const fs::path& folder = scratch.Path();
};

TEST_F(FileAccessTest, WritesAndReadsEveryByte) {
  std::string bytes;
  // The counter is an int because a char could not hold 256 and the loop would not end.
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  // The s suffix keeps the leading zero byte: this adds three bytes, 259 in all. As a plain C
  // string the literal would end at once and add nothing.
  bytes += "\0\r\n"s;
  FileProblem error;
  ASSERT_TRUE(WriteFileAtomically((folder / "a.lvl").string(), bytes, error))
      << FileProblemText(error);
  EXPECT_EQ(Contents(folder / "a.lvl"), bytes);
  EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(FileAccessTest, ReplacesAFileAndKeepsItsPermissions) {
  const fs::path path = folder / "a.lvl";
  Put(path, "old contents");
  ::chmod(path.c_str(), 0640);
  FileProblem error;
  ASSERT_TRUE(WriteFileAtomically(path.string(), "new", error)) << FileProblemText(error);
  EXPECT_EQ(Contents(path), "new");
  // 0640 is neither the usual 0644 of a new file nor the 0600 of a private temporary one, so these
  // bits must have been carried over from the old file.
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
    std::string bytes = "untouched";
    FileProblem error;
    EXPECT_FALSE(ReadWholeFile(c.path.string(), bytes, error));
    // The output string may change only on success; callers can keep their earlier contents when a
    // read fails.
    EXPECT_EQ(bytes, "untouched");
    // A find result of 0 means that the message starts with this text; the reason in brackets is
    // looked for separately.
    EXPECT_EQ(FileProblemText(error).find("Die Datei „" + c.path.string() +
                                          "“ kann nicht geöffnet werden"),
              0u)
        << FileProblemText(error);
    EXPECT_NE(FileProblemText(error).find(c.reason), std::string::npos) << FileProblemText(error);
  }
}

// Writing does not create missing parent folders; that is the job of MakeFolders.
TEST_F(FileAccessTest, AWriteIntoAMissingFolderFails) {
  const std::string path = (folder / "no-such-folder" / "a.lvl").string();
  FileProblem error;
  EXPECT_FALSE(WriteFileAtomically(path, "x", error));
  EXPECT_EQ(FileProblemText(error).find("Die Datei „" + path + "“ kann nicht geschrieben werden"),
            0u)
      << FileProblemText(error);
}

TEST_F(FileAccessTest, AFolderInTheWayKeepsWhatItHolds) {
  const fs::path target = folder / "taken";
  fs::create_directory(target);
  Put(target / "inside", "kept");
  FileProblem error;
  EXPECT_FALSE(WriteFileAtomically(target.string(), "new", error));
  EXPECT_NE(FileProblemText(error).find("kann nicht geschrieben werden"), std::string::npos)
      << FileProblemText(error);
  EXPECT_EQ(Contents(target / "inside"), "kept");
  // The one entry is the folder `taken` itself; a leftover temporary file beside it would make
  // two.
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
  // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise the soft
  // one again afterwards.
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit fails
  // with an error code that the code under test can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  FileProblem error;
  // 1 << 20 is 1,048,576 bytes against a limit of 4096, so the write starts and then breaks off.
  // The result is only stored here: limit and signal handler hold for the whole process and are
  // put back before any expectation can print.
  const bool written = WriteFileAtomically(path.string(), std::string(1 << 20, 'x'), error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(FileProblemText(error).find("zu groß"), std::string::npos) << FileProblemText(error);
  EXPECT_EQ(Contents(path), "old contents");
  EXPECT_EQ(FilesIn(folder), 1u);
}

}  // namespace

namespace {

// Follows a chain of two links, a.lvl to middle.lvl to real/b.lvl. Renaming a new file over the
// link's own name would turn the link into a regular file, so the write has to resolve the final
// target first and replace that.
TEST_F(FileAccessTest, WritesThroughSymbolicLinksToTheirFinalTarget) {
  fs::create_directory(folder / "real");
  Put(folder / "real" / "b.lvl", "old");
  ::chmod((folder / "real" / "b.lvl").c_str(), 0640);
  fs::create_symlink("real/b.lvl", folder / "middle.lvl");  // relative to the link's folder
  fs::create_symlink(folder / "middle.lvl", folder / "a.lvl");
  FileProblem error;
  ASSERT_TRUE(WriteFileAtomically((folder / "a.lvl").string(), "new", error))
      << FileProblemText(error);
  EXPECT_TRUE(fs::is_symlink(folder / "a.lvl"));
  EXPECT_TRUE(fs::is_symlink(folder / "middle.lvl"));
  EXPECT_EQ(Contents(folder / "real" / "b.lvl"), "new");
  EXPECT_EQ(fs::status(folder / "real" / "b.lvl").permissions(), fs::perms(0640));
  EXPECT_EQ(FilesIn(folder / "real"), 1u);
  // A link whose target does not exist yet makes that target.
  fs::create_symlink("real/c.lvl", folder / "dangling.lvl");
  ASSERT_TRUE(WriteFileAtomically((folder / "dangling.lvl").string(), "made", error))
      << FileProblemText(error);
  EXPECT_EQ(Contents(folder / "real" / "c.lvl"), "made");
  EXPECT_TRUE(fs::is_symlink(folder / "dangling.lvl"));
}

TEST_F(FileAccessTest, RefusesToReplaceWhatIsNoRegularFile) {
  ASSERT_TRUE(MakePipe((folder / "pipe").string()));
  // A device of the scratch folder's own, where the system lets us make one (root).
  const bool device = MakeCharacterDevice((folder / "full").string(), 1, 7);
  fs::create_directory(folder / "box");
  fs::create_symlink(folder / "box", folder / "link-to-box");
  // Two links that point at each other: resolving either never reaches a file, and the system
  // gives up with its error for too many links.
  fs::create_symlink("ring-b", folder / "ring-a");
  fs::create_symlink("ring-a", folder / "ring-b");
  // Where no device could be made, the first row repeats the pipe. The name of 256 characters is
  // one more than the 255 that Linux file systems commonly allow.
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {device ? folder / "full" : folder / "pipe", "das ist keine gewöhnliche Datei"},
      {folder / "pipe", "das ist keine gewöhnliche Datei"},
      {folder / "box", "das ist ein Ordner"},
      {folder / "link-to-box", "das ist ein Ordner"},
      {folder / "ring-a", "zu viele symbolische Verknüpfungen"},
      {folder / std::string(256, 'n'), "der Name ist zu lang"},
      {folder / "missing" / "a.lvl", "Datei oder Ordner nicht gefunden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    FileProblem error;
    EXPECT_FALSE(WriteFileAtomically(c.path.string(), "new", error));
    EXPECT_EQ(FileProblemText(error), "Die Datei „" + c.path.string() +
                                          "“ kann nicht geschrieben werden (" + c.reason + ").");
  }
  // For a path that does not exist is_character_file gives false, so this holds with and without
  // the device.
  EXPECT_EQ(fs::is_character_file(folder / "full"), device);
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_TRUE(fs::is_empty(folder / "box"));
  // Five entries are made in any case: the pipe, the box, the link to it and the two ring links.
  // The device is the sixth, and refused writes add none.
  EXPECT_EQ(FilesIn(folder), device ? 6u : 5u);
}

// The temporary file has a short name of its own, so the longest name a folder allows can be
// saved.
TEST_F(FileAccessTest, SavesUnderTheLongestNameAFolderAllows) {
  // The lengths include ".lvl", so 255 means 251 letters plus 4. At 255 any suffix added to the
  // target's name would be too long. Each name is written twice to cover both a new file and a
  // replaced one.
  for (const std::size_t length : {241u, 255u}) {
    const fs::path path = folder / (std::string(length - 4, 'a') + ".lvl");
    FileProblem error;
    EXPECT_TRUE(WriteFileAtomically(path.string(), "x", error))
        << length << ": " << FileProblemText(error);
    EXPECT_TRUE(WriteFileAtomically(path.string(), "y", error))
        << length << ": " << FileProblemText(error);
    EXPECT_EQ(Contents(path), "y");
  }
  EXPECT_EQ(FilesIn(folder), 2u);
}

// What a killed save left is removed by the next save into the folder; the temporary file of
// a save still running (it holds a lock) and files that only look alike stay.
TEST_F(FileAccessTest, TheNextSaveRemovesTheTemporaryFileOfAKilledSave) {
  // The first two names have eight hexadecimal digits between prefix and ending; "notmine" does
  // not, so it is no temporary file of a save.
  Put(folder / ".quorbel-0badf00d.tmp", "left by a killed save");
  Put(folder / ".quorbel-0000beef.tmp", "a save still running");
  Put(folder / ".quorbel-notmine.tmp", "someone else's");
  // An flock lock belongs to the open file description, so it also holds against another open of
  // the same file within this process. The descriptor must stay open until the save has returned,
  // since closing it drops the lock.
  const int running = ::open((folder / ".quorbel-0000beef.tmp").c_str(), O_RDONLY);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  FileProblem error;
  ASSERT_TRUE(WriteFileAtomically((folder / "a.lvl").string(), "new", error))
      << FileProblemText(error);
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
  FileProblem error;
  // A rename needs write permission on the folder, not on the file it replaces, so the system
  // alone would let this through. The refusal has to come from a check of the target's own
  // permissions.
  EXPECT_FALSE(WriteFileAtomically(path.string(), "new", error));
  EXPECT_EQ(FileProblemText(error), "Die Datei „" + path.string() +
                                        "“ kann nicht geschrieben werden (Zugriff verweigert).");
  EXPECT_EQ(Contents(path), "protected");
  EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(FileAccessTest, ReadsNoMoreThanTheLimit) {
  const fs::path big = folder / "big.lvl";
  // resize_file needs an existing file, so an empty one is made first.
  Put(big, "");
  fs::resize_file(big, MaxReadFileSize + 1);  // sparse: no time spent writing it
  // A device that never ends, for the tool, which reads devices.
  const fs::path zero = folder / "zero";
  const bool device = MakeCharacterDevice(zero.string(), 1, 5);
  const struct {
    fs::path path;
    ReadSource source;
  } cases[] = {{big, ReadSource::RegularFileOnly}, {device ? zero : big, ReadSource::AnyFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string bytes = "untouched";
    FileProblem error;
    EXPECT_FALSE(ReadWholeFile(c.path.string(), bytes, error, c.source));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_EQ(FileProblemText(error),
              "Die Datei „" + c.path.string() +
                  "“ kann nicht gelesen werden (die Datei ist größer als 64 MiB).");
  }
  // The limit is inclusive: exactly MaxReadFileSize bytes are read, one more is refused.
  fs::resize_file(big, MaxReadFileSize);
  EXPECT_EQ(Contents(big).size(), MaxReadFileSize);
}

// A window that opened a named pipe without a writer would wait in open for good; the guard
// lets such a reader go, so that the fault shows as a read that went through.
TEST_F(FileAccessTest, TheWindowsRefuseWhatIsNoRegularFileWithoutOpeningIt) {
  const fs::path pipe = folder / "pipe.lvl";
  ASSERT_TRUE(MakePipe(pipe.string()));
  const fs::path device = folder / "null.lvl";
  const bool withDevice = MakeCharacterDevice(device.string(), 1, 3);
  fs::create_symlink(pipe, folder / "link.lvl");
  // Must be in place before the first read, as it is what frees a reader stuck on the pipe. After
  // the loop it also tells whether anyone opened the pipe at all.
  const PipeReleaser releaser(pipe.string());
  for (const fs::path& path : {pipe, withDevice ? device : pipe, folder / "link.lvl"}) {
    SCOPED_TRACE(path.string());
    std::string bytes = "untouched";
    FileProblem error;
    EXPECT_FALSE(ReadWholeFile(path.string(), bytes, error));
    EXPECT_EQ(bytes, "untouched");
    // The message names the path that was asked for, here also the link rather than the pipe it
    // leads to.
    EXPECT_EQ(FileProblemText(error),
              "Die Datei „" + path.string() +
                  "“ kann nicht geöffnet werden (das ist keine gewöhnliche Datei).");
  }
  EXPECT_FALSE(releaser.ReleasedAReader()) << "the pipe was opened";
}

TEST_F(FileAccessTest, TheToolReadsAPipe) {
  const fs::path pipe = folder / "pipe.lvl";
  ASSERT_TRUE(MakePipe(pipe.string()));
  // Opening a named pipe for writing waits until someone opens it for reading, so the writer needs
  // a thread of its own; in this thread it would block before the read began.
  std::thread writer([&] { Put(pipe, "[Anzahlen]\r\nLevel=1\r\n"); });
  std::string bytes;
  FileProblem error;
  // EXPECT, not ASSERT: an early return would destroy the thread before join(), and that ends the
  // whole program.
  EXPECT_TRUE(ReadWholeFile(pipe.string(), bytes, error, ReadSource::AnyFile))
      << FileProblemText(error);
  writer.join();
  EXPECT_EQ(bytes, "[Anzahlen]\r\nLevel=1\r\n");
}

// What no reader takes back is not written: the old file stays, and nothing is left.
TEST_F(FileAccessTest, WritesNoMoreThanTheReadersTake) {
  const fs::path path = folder / "a.lvl";
  Put(path, "old contents");
  FileProblem error;
  EXPECT_FALSE(WriteFileAtomically(path.string(), std::string(MaxReadFileSize + 1, 'x'), error));
  EXPECT_EQ(FileProblemText(error),
            "Die Datei „" + path.string() +
                "“ kann nicht geschrieben werden (die Datei wäre größer als 64 MiB, und "
                "größere liest das Programm nicht).");
  EXPECT_EQ(Contents(path), "old contents");
  EXPECT_EQ(FilesIn(folder), 1u);
  // Exactly the limit is still written and read back, so writer and reader agree on the same
  // boundary.
  ASSERT_TRUE(WriteFileAtomically(path.string(), std::string(MaxReadFileSize, 'x'), error))
      << FileProblemText(error);
  EXPECT_EQ(Contents(path).size(), MaxReadFileSize);
}

TEST_F(FileAccessTest, KeepingWhatIsThereWritesOnlyNewFiles) {
  const fs::path path = folder / "Level1_0.bmp";
  FileProblem error;
  ASSERT_TRUE(WriteFileAtomically(path.string(), "first", error, WriteMode::KeepExisting))
      << FileProblemText(error);
  // In this mode an existing file is an error rather than something to replace: the first contents
  // stay, and the reason is the wording FileErrorReason gives for EEXIST.
  EXPECT_FALSE(WriteFileAtomically(path.string(), "second", error, WriteMode::KeepExisting));
  EXPECT_EQ(
      FileProblemText(error),
      "Die Datei „" + path.string() + "“ kann nicht geschrieben werden (die Datei gibt es schon).");
  EXPECT_EQ(Contents(path), "first");
  EXPECT_EQ(FilesIn(folder), 1u);
}

// The rename itself fails here: the target is a mount point (a file bound onto it in a mount
// namespace of the test's own), which every check before the rename lets pass.
TEST_F(FileAccessTest, AFailedRenameRemovesItsTemporaryFile) {
  const fs::path target = folder / "a.lvl";
  Put(target, "old");
  // Both files must exist before the mount, because a bind mount needs an existing source and an
  // existing target.
  Put(folder / "bound.lvl", "bound");
  const auto error = RunWithPrivateMounts([&]() -> std::string {
    if (::mount((folder / "bound.lvl").c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return "(no bind mount)";
    }
    FileProblem problem;
    // Every outcome leaves as a string. The bracketed markers cannot equal the expected message,
    // so a failed comparison shows which step went differently.
    return WriteFileAtomically(target.string(), "new", problem) ? "(written)"
                                                                : FileProblemText(problem);
  });
  // An empty result means that the mount namespace could not be set up, which is no fault of the
  // write.
  if (!error) GTEST_SKIP() << "no mount namespace of our own (not root)";
  EXPECT_EQ(*error, "Die Datei „" + target.string() +
                        "“ kann nicht geschrieben werden (die Datei wird gerade benutzt).");
  // Seen from outside the namespace the mount is not there, so the target shows its own old bytes.
  // The bound file is checked as well, since a write through the mount would have landed in it.
  EXPECT_EQ(Contents(target), "old");
  EXPECT_EQ(Contents(folder / "bound.lvl"), "bound");
  EXPECT_EQ(FilesIn(folder), 2u) << "the temporary file is gone";
}

TEST_F(FileAccessTest, MakesFoldersOrSaysWhyNot) {
  FileProblem error;
  // Both levels are missing at this point, so one call has to make the parent and the child.
  ASSERT_TRUE(MakeFolders((folder / "Bilder" / "Quorbel").string(), error))
      << FileProblemText(error);
  EXPECT_TRUE(fs::is_directory(folder / "Bilder" / "Quorbel"));
  EXPECT_TRUE(MakeFolders((folder / "Bilder" / "Quorbel").string(), error)) << "already there";
  // A regular file in the middle of the path: nothing can be made beneath it, and the message
  // names the whole path that was asked for.
  Put(folder / "datei", "");
  const std::string underAFile = (folder / "datei" / "Quorbel").string();
  EXPECT_FALSE(MakeFolders(underAFile, error));
  EXPECT_EQ(FileProblemText(error),
            "Der Ordner „" + underAFile +
                "“ kann nicht angelegt werden (ein Teil des Pfads ist kein Ordner).");
}

// Root passes every permission check: this case runs as an ordinary user in the test
// levels_write_protected.
TEST_F(FileAccessTest, AFolderThatMayNotBeMadeIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "runs as an ordinary user in levels_write_protected";
  // Mode 0555 lets the folder be entered and listed, but nothing can be made in it, not even by
  // its owner.
  fs::create_directory(folder / "fest");
  ::chmod((folder / "fest").c_str(), 0555);
  const std::string path = (folder / "fest" / "Quorbel").string();
  FileProblem error;
  EXPECT_FALSE(MakeFolders(path, error));
  EXPECT_EQ(FileProblemText(error),
            "Der Ordner „" + path + "“ kann nicht angelegt werden (Zugriff verweigert).");
  ::chmod((folder / "fest").c_str(), 0755);
}

// These are the texts that appear in brackets in the messages above. EXDEV stands for the codes
// without wording of their own, which fall back to the number; it is built with to_string so that
// the row does not depend on the system's numbering.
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
      {EEXIST, "die Datei gibt es schon"},
      {ENOMEM, "nicht genug Arbeitsspeicher"},
      {EXDEV, "Systemfehler Nr. " + std::to_string(EXDEV)},
  };
  for (const auto& c : cases) EXPECT_EQ(FileErrorReason(c.error), c.reason) << c.error;
}

}  // namespace

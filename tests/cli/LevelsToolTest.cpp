// quorbel-levels check, scramble, unscramble and play with level files, run as the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/LevelLink.h"
#include "levels/ProgramRandom.h"
#include "levels/TextLines.h"
#include "support/LegendMap.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"
#include "support/SpecialFiles.h"
#include "support/TestLevels.h"

using namespace quorbel;

namespace {

namespace fs = std::filesystem;
using TestLevels::ExampleFile;
using TestLevels::ExampleLevel;
using TestLevels::MadeUpLevels;

// A file that cannot be read gives its problem in brackets, so a failing comparison shows the
// reason instead of an empty text.
std::string Slurp(const fs::path& path) {
  std::string bytes;
  FileProblem error;
  return ReadWholeFile(path.string(), bytes, error) ? bytes : "(" + FileProblemText(error) + ")";
}

class LevelsToolTest : public testing::Test {
 protected:
  // Seeds the random numbers of this process only; the tool runs as a process of its own and is
  // not affected.
  void SetUp() override { SeedProgramRandom(5); }

  // The unnamed stream closes at the end of its statement, so the bytes are in the file before a
  // tool is started on it. An existing file of that name is replaced.
  fs::path File(const std::string& name, const std::string& bytes) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Must stay before `folder`, which refers to the path inside it: members are initialised in the
  // order they are declared.
  ScratchFolder scratch;
  const fs::path& folder = scratch.Path();
};

// The lines are views into `text`, so pass a string that outlives them, such as the `out` of a
// named ToolRun.
std::vector<std::string_view> Lines(const std::string& text) {
  return SplitTextLines(text);
}

// A collection file whose count names three levels, with the sections of levels 1 and 3 only.
std::string GapFile() {
  std::string bytes = WritePlainLevelFile(MadeUpLevels(3));
  const auto second = bytes.find("[Level2]");
  // Cuts from the heading of level 2 up to that of level 3, while the count at the top still says
  // three.
  bytes.erase(second, bytes.find("[Level3]") - second);
  return bytes;
}

// The same, scrambled: the scrambled save of the three levels without the lines of level 2.
std::string ScrambledGapFile() {
  // Each plain line takes two scrambled ones. Three levels make 2 * (3 + 3 * 6) = 42 lines: 3
  // plain lines for the count and 6 for each level.
  const std::string full = WriteScrambledLevelFile(MadeUpLevels(3));
  const auto lines = SplitTextLines(full);
  std::string bytes;
  // Lines 2(3 + 6) to 2(3 + 12) - 1 stand for the section of level 2 and its filler.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i < 2 * 9 || i >= 2 * 15) AppendTextLine(bytes, lines[i]);
  }
  return bytes;
}

TEST_F(LevelsToolTest, CheckReportsEveryLevelOfAGoodFileInEitherForm) {
  const LevelCollection levels = {ExampleLevel(), TestLevels::MadeUpLevel(2)};
  for (const bool scrambled : {false, true}) {
    SCOPED_TRACE(scrambled ? "scrambled" : "plain");
    const fs::path path =
        File("good.lvl", scrambled ? WriteScrambledLevelFile(levels) : WritePlainLevelFile(levels));
    const ToolRun run = RunTool({"check", path.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    // One line for each of the two levels and the summary.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0],
              "Level 1: in Ordnung | Spieler 1, Erde 1, Sonnen 3, Monde 5 | Sprengungen 2, "
              "Energiefelder 1 | Passwort „KometZ“");
    EXPECT_TRUE(lines[1].starts_with("Level 2: in Ordnung |")) << lines[1];
    EXPECT_EQ(lines[2], std::string("Zusammenfassung: 2 Level in ") +
                            (scrambled ? "verschlüsselter" : "unverschlüsselter") +
                            " Form, 2 in Ordnung, 0 fehlerhaft.");
  }
}

// A jump by password starts the last level with that password: check warns of each earlier
// one, and the file stays in order.
TEST_F(LevelsToolTest, CheckWarnsOfALevelThatAJumpByPasswordCannotReach) {
  // Levels 1 and 3 share a password, so only level 1 is out of reach. The warning stands between
  // the three level lines and the summary, which makes five lines with the warning at index 3.
  LevelCollection levels = MadeUpLevels(3);
  levels[0].Password = levels[2].Password;
  const ToolRun run = RunTool({"check", File("twins.lvl", WritePlainLevelFile(levels)).string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_EQ(lines[3],
            "Warnung: Level 1 hat dasselbe Passwort wie Level 3; ein Sprung mit dem Passwort "
            "erreicht nur Level 3.");
  EXPECT_TRUE(lines[4].ends_with(" 3 in Ordnung, 0 fehlerhaft.")) << lines[4];
}

// The tool reads a named pipe as Unix tools do (the windows refuse one).
TEST_F(LevelsToolTest, CheckReadsAPipe) {
  const fs::path pipe = folder / "pipe.lvl";
  ASSERT_TRUE(MakePipe(pipe.string()));
  // The writer waits for a reader for ten seconds at most, so a tool that refuses the pipe
  // fails the test instead of hanging it.
  std::thread writer([&] {
    for (int tries = 0; tries < 1000; ++tries) {
      // Without O_NONBLOCK, opening a pipe for writing blocks until a reader comes. With it the
      // call fails at once while there is none, and the loop tries again after 10 ms, 1000 times
      // at most.
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        // The example is written in one call, and closing the pipe afterwards is what tells the
        // tool that the file has ended.
        EXPECT_EQ(::write(fd, ExampleFile.data(), ExampleFile.size()),
                  static_cast<ssize_t>(ExampleFile.size()));
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  const ToolRun run = RunTool({"check", pipe.string()});
  // The thread has to be joined before it goes out of scope, since destroying a running
  // std::thread ends the whole program.
  writer.join();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Lines(run.out).back(),
            "Zusammenfassung: 1 Level in unverschlüsselter Form, 1 in Ordnung, 0 fehlerhaft.");
}

// One fault in each of the first four levels, a sound fifth level and two levels that are counted
// but have no section. That makes five level lines, one line for the gap and the summary, with 4 +
// 2 = 6 levels at fault.
TEST_F(LevelsToolTest, CheckNamesWhatIsWrongAndWhere) {
  LevelCollection levels(5, ExampleLevel());
  // Each its own password, so that no warning of a shared one comes between the lines.
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i].Password += std::to_string(i);
  levels[0].Map.resize(100);
  // Rows have 20 cells: index 45 is 2 * 20 + 5, which counted from 1 is row 3, column 6.
  levels[1].Map[45] = ' ';
  // Adds a second player to the one the example map already has.
  levels[2].Map[25] = '0';
  // Overwrites the example's only earth, so the count falls to 0.
  levels[3].Map[197] = '1';
  // The byte 0xFC is ü in the single-byte encoding of level files; the report has to show it as
  // UTF-8.
  levels[4].Password = "gr\xfcn";
  // The second `[Anzahlen]` section raises the count from 5 to 7 without adding levels, so the
  // later entry has to win for levels 6 and 7 to be missed.
  const std::string bytes = WritePlainLevelFile(levels) + "[Anzahlen]\r\nLevel=7\r\n";
  const ToolRun run = RunTool({"check", File("bad.lvl", bytes).string()});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 7u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("Level 1: Die Karte hat 100 statt 240 Zeichen. |")) << lines[0];
  EXPECT_TRUE(
      lines[1].starts_with("Level 2: Die Karte enthält in Zeile 3, Spalte 6 das Zeichen \" \""))
      << lines[1];
  EXPECT_TRUE(lines[2].starts_with(
      "Level 3: Die Karte hat 2 Spielerfelder statt genau einem. | Spieler 2,"))
      << lines[2];
  EXPECT_TRUE(lines[3].starts_with(
      "Level 4: Die Karte hat 0 Erdfelder statt genau einem. | Spieler 1, Erde 0,"))
      << lines[3];
  EXPECT_TRUE(lines[4].ends_with("Passwort „grün“")) << lines[4];
  EXPECT_EQ(lines[5], "Level 6: kein Abschnitt in der Datei; Level 6 bis 7 nicht gelesen");
  EXPECT_EQ(lines[6],
            "Zusammenfassung: 7 Level in unverschlüsselter Form, 1 in Ordnung, 6 fehlerhaft.");
}

TEST_F(LevelsToolTest, UnreadableFilesGiveOneLineOnStandardErrorAndExitCodeTwo) {
  // `message` is a part of the expected line. Where it starts with a closing quotation mark it has
  // to follow the file name directly. The files are all written while this table is built, before
  // the first run. The split literal around `\x07` keeps the `e` after it from being read as
  // another hex digit.
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {"missing file", {"check", (folder / "none.lvl").string()}, "kann nicht geöffnet werden"},
      {"no level file",
       {"check", File("text.lvl", "Hallo\r\n").string()},
       "enthält keine Leveldaten"},
      {"no level in either form",
       {"check", File("zero.lvl", "[Anzahlen]\r\nLevel=0\r\n").string()},
       "enthält keine Leveldaten"},
      {"a count without level sections",
       {"check", File("count.lvl", "[Anzahlen]\r\nLevel=2147483647\r\n").string()},
       "enthält keine Leveldaten"},
      {"level sections without a count",
       {"check", File("nocount.lvl", ExampleFile.substr(ExampleFile.find("[Level1]"))).string()},
       "“ hat Levelabschnitte, aber keine Levelanzahl: im Abschnitt „Anzahlen“ fehlt der "
       "Schlüssel „Level“."},
      {"level sections with a count that is no number",
       {"check", File("badcount.lvl",
                      "[Anzahlen]\r\nLevel=dr\x07"
                      "ei\r\n" +
                          ExampleFile.substr(ExampleFile.find("[Level1]")))
                     .string()},
       "“ hat Levelabschnitte, aber keine brauchbare Levelanzahl: „Level=dr\\x07ei“ im Abschnitt "
       "„Anzahlen“ ist keine Zahl ab 1."},
      {"scramble a file that misses a level",
       {"scramble", File("gap.lvl", GapFile()).string(), (folder / "o").string()},
       "“: Level 2 kann nicht gespielt werden. Die Datei enthält keine Daten für dieses Level."},
      {"unscramble a file that misses a level",
       {"unscramble", File("sgap.lvl", ScrambledGapFile()).string(), (folder / "o").string()},
       "“: Level 2 kann nicht gespielt werden. Die Datei enthält keine Daten für dieses Level."},
      {"scramble a scrambled file",
       {"scramble", File("s.lvl", WriteScrambledLevelFile({ExampleLevel()})).string(),
        (folder / "o").string()},
       "keine Leveldaten in unverschlüsselter Form"},
      {"unscramble a plain file",
       {"unscramble", File("p.lvl", ExampleFile).string(), (folder / "o").string()},
       "keine Leveldaten in verschlüsselter Form"},
      {"write into a missing folder",
       {"scramble", File("p.lvl", ExampleFile).string(), (folder / "none" / "o.lvl").string()},
       "kann nicht geschrieben werden"},
      {"play a missing file",
       {"play", (folder / "none.lvl").string(), "1", ""},
       "kann nicht geöffnet werden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with("quorbel-levels: ")) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Most of the scramble and unscramble cases name `o` as their target; a refused run must not
    // leave a file there, not even an empty one.
    EXPECT_FALSE(fs::exists(folder / "o"));
  }
}

// Root passes every permission check, so the tool runs as an ordinary user here.
TEST_F(LevelsToolTest, ScrambleRefusesAWriteProtectedTarget) {
  // A folder of its own for the two files, so that the count of its entries at the end means
  // something.
  const fs::path home = folder / "home";
  fs::create_directories(home);
  const fs::path in = home / "in.lvl";
  const fs::path out = home / "out.lvl";
  std::ofstream(in, std::ios::binary) << ExampleFile;
  std::ofstream(out, std::ios::binary) << "protected";
  fs::permissions(out, fs::perms(0444));
  const ToolRun run = RunToolAsOrdinaryUser(home.string(), {"scramble", in.string(), out.string()});
  // Where the tool cannot be started as another user there is nothing to test, which is reported
  // as a skip and not as a failure.
  if (run.exitCode == OrdinaryUserUnavailable) GTEST_SKIP() << run.err;
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "quorbel-levels: Die Datei „" + out.string() +
                         "“ kann nicht geschrieben werden (Zugriff verweigert).\n");
  EXPECT_EQ(Slurp(out), "protected");
  // Still just `in.lvl` and `out.lvl`: the refused write left no temporary file beside its target.
  EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 2);
}

// The tool runs with its address space limited (prlimit) on a file that needs more.
TEST_F(LevelsToolTest, RunningOutOfMemoryIsReportedInGerman) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  const fs::path path = File("gross.lvl", TestLevels::ManyShortSections());
  // The limit is in bytes, about 286 MiB, and applies to the tool that `prlimit` starts, not to
  // this test. The tool has to end with its own message and exit code 2 instead of being ended by
  // an uncaught exception.
  const ToolRun run =
      RunProgram({"prlimit", "--as=300000000", QUORBEL_LEVELS_TOOL, "check", path.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quorbel-levels: Nicht genug Arbeitsspeicher.\n");
}

TEST_F(LevelsToolTest, CheckShowsControlBytesEscaped) {
  std::string bytes = ExampleFile;  // a control byte inside a value is read as it stands
  // Escape followed by `[2J` clears a terminal, so it must not reach the output as it stands. The
  // byte 0x80 is no control character in the files' encoding but the euro sign, and is shown as
  // such.
  bytes.replace(bytes.find("KometZ"), 6, "a\x1b[2Jb\x80");
  const ToolRun run = RunTool({"check", File("c.lvl", bytes).string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Passwort „a\\x1B[2Jb€“"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

TEST_F(LevelsToolTest, ScrambleAndUnscrambleAreTheEditorsSaveAndTheGamesReading) {
  const LevelCollection levels = MadeUpLevels(11);
  const std::string plain = WritePlainLevelFile(levels);
  const fs::path in = File("in.lvl", plain);
  const fs::path scrambled = folder / "scrambled.lvl";
  // The target of `unscramble` already exists with other text and a section `[Level12]`. Comparing
  // the whole file at the end shows that none of it survives.
  const fs::path back = File("back.lvl", "an old file, replaced whole\r\n[Level12]\r\nLevel=1\r\n");

  ASSERT_EQ(RunTool({"scramble", in.string(), scrambled.string()}).exitCode, 0);
  const std::string scrambledBytes = Slurp(scrambled);
  // Two scrambled lines for each plain one: 2 * (3 + 6 * 11) = 138.
  EXPECT_EQ(Lines(scrambledBytes).size(), 2 * (3u + 6u * 11u));
  EXPECT_EQ(ReadScrambledLevelFile(scrambledBytes).levels, levels);

  ASSERT_EQ(RunTool({"unscramble", scrambled.string(), back.string()}).exitCode, 0);
  // The way through the scrambled form and back has to give the same bytes, not just equal levels.
  EXPECT_EQ(Slurp(back), plain);
}

TEST_F(LevelsToolTest, PlayReadsALevelFileOfEitherForm) {
  const LevelCollection levels = MadeUpLevels(3);
  for (const bool scrambled : {false, true}) {
    SCOPED_TRACE(scrambled ? "scrambled" : "plain");
    const fs::path path =
        File("set.lvl", scrambled ? WriteScrambledLevelFile(levels) : WritePlainLevelFile(levels));
    // Level 2 of 3 is asked for, so a tool that ignored the number and started at level 1 would
    // fail the checks below.
    const ToolRun run = RunTool({"play", path.string(), "2", "D"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"LevelNo\":2,\"LevelCount\":3,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"Level 2, Passwort: " + levels[1].Password + "\""), std::string::npos)
        << run.out;
  }
}

// A field raised at (2, 1) and a charge laid at (3, 2): every coordinate in its own key.
TEST_F(LevelsToolTest, PlayReportsWhereTheChargeAndTheFieldAre) {
  const fs::path path = File("set.lvl", ExampleFile);
  const ToolRun run = RunTool({"play", path.string(), "1", "R E D R S"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto state = nlohmann::json::parse(run.out);
  // Column and row differ for the field and for the charge, so a swap within either pair, or of
  // the two objects, would show.
  EXPECT_EQ(state["FieldCol"], 2);
  EXPECT_EQ(state["FieldRow"], 1);
  EXPECT_EQ(state["ChargeCol"], 3);
  EXPECT_EQ(state["ChargeRow"], 2);
}

TEST_F(LevelsToolTest, PlayRefusesAFileWithAnUnusableMapAndNamesTheLevel) {
  LevelCollection levels = MadeUpLevels(3);
  // Index 239 is the last cell, 11 * 20 + 19, hence row 12, column 20 in the message. `9` lies
  // outside the cell digits 0 to 6.
  levels[2].Map[239] = '9';
  const fs::path path = File("bad.lvl", WritePlainLevelFile(levels));
  // Level 1 is asked for and is sound, yet the tool refuses the file: a win leads on to the next
  // level, so every map has to be usable before play starts.
  const ToolRun run = RunTool({"play", path.string(), "1", ""});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(
      run.err.find("Level 3 kann nicht gespielt werden. Die Karte enthält in Zeile 12, Spalte 20"),
      std::string::npos)
      << run.err;

  // Laid after level 1, a level without an earth would be won on level 1's earth cell.
  levels[2].Map = MapWithCells('.', {{0, 0, '@'}, {5, 5, '*'}});
  // This map has a player and a star cell but no earth, so the count of earths is what the tool
  // has to complain about.
  const ToolRun noEarth =
      RunTool({"play", File("noearth.lvl", WritePlainLevelFile(levels)).string(), "1", ""});
  EXPECT_EQ(noEarth.exitCode, 2);
  EXPECT_EQ(noEarth.out, "");
  EXPECT_NE(noEarth.err.find(
                "Level 3 kann nicht gespielt werden. Die Karte hat 0 Erdfelder statt genau einem."),
            std::string::npos)
      << noEarth.err;

  // The appended section sets the count to 2, but the file has a section for level 1 only.
  const ToolRun missing = RunTool(
      {"play", File("short.lvl", ExampleFile + "[Anzahlen]\r\nLevel=2\r\n").string(), "1", ""});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("Level 2 kann nicht gespielt werden. Die Datei enthält keine Daten"),
            std::string::npos)
      << missing.err;
}

}  // namespace

namespace {

// The fragment holds the level asked for (or all of them) as the page reads it back, from a
// scrambled file as from a plain one.
TEST_F(LevelsToolTest, LinkHoldsTheLevelsOfAFileOfEitherForm) {
  const LevelCollection levels = MadeUpLevels(3);
  const auto plain = File("plain.lvl", WritePlainLevelFile(levels));
  const auto scrambled = File("scrambled.lvl", WriteScrambledLevelFile(levels));
  // `level` holds the optional LEVEL argument: empty means that none is given, and then the link
  // has to hold all levels.
  struct Case {
    fs::path file;
    std::vector<std::string> level;
    LevelCollection expected;
  };
  for (const Case& c : {Case{plain, {"2"}, {levels[1]}}, Case{scrambled, {"3"}, {levels[2]}},
                        Case{scrambled, {}, levels}}) {
    std::vector<std::string> args{"link", c.file.string()};
    args.insert(args.end(), c.level.begin(), c.level.end());
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.out.back(), '\n');
    // The line break ends the printed line and is not part of the link, so it is taken off before
    // reading.
    const auto bytes = ReadLevelLink(run.out.substr(0, run.out.size() - 1));
    ASSERT_TRUE(bytes) << run.out;
    // What a link holds is the text of a plain level file, whichever form the source had.
    EXPECT_EQ(ReadPlainLevelFile(*bytes).levels, c.expected) << c.file << " " << c.level.size();
  }
  const ToolRun outside = RunTool({"link", plain.string(), "4"});
  EXPECT_EQ(outside.exitCode, 2);
  EXPECT_EQ(outside.err, "quorbel-levels: LEVEL 4 liegt nicht zwischen 1 und 3.\n");
}

// A link that `link` printed is a SOURCE like the file it came from, as its fragment or as the
// whole address of the page.
TEST_F(LevelsToolTest, ALinkIsASourceLikeTheFileItHolds) {
  const LevelCollection levels = {ExampleLevel(), TestLevels::MadeUpLevel(2)};
  const std::string file = File("zwei.lvl", WriteScrambledLevelFile(levels)).string();
  const std::string fragment = LevelLinkFragment(levels);
  // Play from the file gives the output that both forms of the link are measured against, byte for
  // byte.
  const ToolRun fromFile = RunTool({"play", file, "2", "R*"});
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  for (const std::string& link : {fragment, "https://example.org/quorbel/" + fragment}) {
    const ToolRun fromLink = RunTool({"play", link, "2", "R*"});
    EXPECT_EQ(fromLink.exitCode, 0) << fromLink.err;
    EXPECT_EQ(fromLink.out, fromFile.out) << link;
  }
  // `link` takes a link as its source too; picking level 1 out of two has to give the same
  // fragment as a link made from that level alone.
  const ToolRun links = RunTool({"link", fragment, "1"});
  EXPECT_EQ(links.out, LevelLinkFragment({ExampleLevel()}) + "\n") << links.err;
}

TEST_F(LevelsToolTest, ALinkThatCannotBeReadGivesOneLine) {
  const std::string fragment = LevelLinkFragment({ExampleLevel()});
  // The message quotes at most 60 characters of the link. The first link has 40 and is quoted
  // whole; the second has 20 + 60 = 80, so it is cut after the address and 40 characters of the
  // fragment, with an ellipsis. The third can be read but holds no level, which has a message of
  // its own.
  const struct {
    std::string link;
    std::string message;
  } cases[] = {
      {fragment.substr(0, 40), "Der Level-Link „" + fragment.substr(0, 40) +
                                   "“ lässt sich nicht lesen. Ist er vollständig kopiert?"},
      {"https://example.org/" + fragment.substr(0, 60),
       "Der Level-Link „https://example.org/" + fragment.substr(0, 40) +
           "…“ lässt sich nicht lesen. Ist er vollständig kopiert?"},
      {LevelLinkFragment({}),
       "Der Level-Link „" + LevelLinkFragment({}) + "“ enthält keine Leveldaten."},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool({"render", c.link, "1", (folder / "bild.bmp").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "quorbel-levels: " + c.message + "\n");
    // The source is refused before any picture is written.
    EXPECT_FALSE(fs::exists(folder / "bild.bmp"));
  }
}

}  // namespace

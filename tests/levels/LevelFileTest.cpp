/*
 * Checks that level collections written as plain INI text or in scrambled form read back as the
 * same levels, and that edited, cut or damaged files give a bounded result. The tests build bytes
 * with a writer or by hand, pass them to a reader and compare the entries, the declared count and
 * whether a count was found. The plain form is the base: scrambled files hold the same lines, each
 * scrambled and preceded by a filler line. Filler comes from a shared random sequence, so the
 * tests that call the scrambled writer seed it first.
 */
#include <gtest/gtest.h>

#include <random>

#include "levels/FileScrambler.h"
#include "levels/IniText.h"
#include "levels/LevelFile.h"
#include "levels/ProgramRandom.h"
#include "levels/TextLines.h"
#include "support/TestLevels.h"

using namespace quorbel;

namespace {

using namespace std::string_literals;
using TestLevels::ExampleFile;
using TestLevels::ExampleLevel;
using TestLevels::ExampleMap;
using TestLevels::MadeUpLevels;

// A plain file of one level section with the given key lines after a count of 1.
std::string OneLevelWith(const std::string& keyLines) {
  // The key lines may end without a line end, since the end of the text closes the last line too.
  // Callers use this to append further bytes to the last value.
  return "[Anzahlen]\r\nLevel=1\r\n[Level1]\r\n" + keyLines;
}

TEST(PlainLevelFileTest, TheExampleFileIsWrittenAndReadByteForByte) {
  EXPECT_EQ(WritePlainLevelFile({ExampleLevel()}), ExampleFile);
  const LevelFileContents read = ReadPlainLevelFile(ExampleFile);
  EXPECT_TRUE(read.countFound);
  EXPECT_EQ(read.declaredCount, 1);
  EXPECT_EQ(read.levels, LevelCollection{ExampleLevel()});
}

TEST(PlainLevelFileTest, TwelveLevelsGiveOrderedSectionsAndReadBack) {
  const LevelCollection levels = MadeUpLevels(12);
  const std::string bytes = WritePlainLevelFile(levels);
  const auto lines = SplitTextLines(bytes);
  // Three lines stand before the first section and each level takes six, the last of them empty.
  // For 12 levels that is 75 lines, and the header of level k stands at index 3 + 6 * (k - 1): 3
  // for level 1, 69 for level 12.
  ASSERT_EQ(lines.size(), 3u + 6u * 12u);
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n"));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(lines[3 + 6 * (k - 1)], "[Level" + std::to_string(k) + "]");
  }
  EXPECT_EQ(ReadPlainLevelFile(bytes).levels, levels);
}

TEST(PlainLevelFileTest, MergeSavingThreeLevelsOverNineKeepsTheOthers) {
  const LevelCollection nine = MadeUpLevels(9);
  LevelCollection three = MadeUpLevels(3);
  // The changed passwords make the new sections differ from the old ones, so a merge that left an
  // old section in place would show in the comparison below.
  for (LevelEntry& level : three) level.Password += "neu";
  const std::string merged = WritePlainLevelFile(three, WritePlainLevelFile(nine));

  // The merge lowers the count to 3, so the level reader no longer reaches sections 4 to 9.
  // Looking them up through the INI model is what shows that they are still there.
  const IniText ini(merged);
  EXPECT_EQ(ini.Find("Anzahlen", "Level"), "3");
  for (int k = 4; k <= 9; ++k) {
    const std::string section = "Level" + std::to_string(k);
    EXPECT_EQ(ini.Find(section, "Passwort"), nine[static_cast<std::size_t>(k - 1)].Password);
    EXPECT_EQ(ini.Find(section, "Level"), nine[static_cast<std::size_t>(k - 1)].Map);
  }
  EXPECT_EQ(ReadPlainLevelFile(merged).levels, three);
  // The three rewritten sections keep their places, so the file keeps its length in lines.
  EXPECT_EQ(SplitTextLines(merged).size(), 3u + 6u * 9u);
}

// A new file is written straight away, a merge through the INI model: over a file without
// sections both must give the same bytes.
TEST(PlainLevelFileTest, AMergeOverAFileWithoutSectionsEqualsANewFile) {
  LevelCollection levels = MadeUpLevels(11);
  // The tab and the line break are characters that need care in a line-based file, so the two ways
  // of writing must also agree on how they treat them.
  levels[3].Password = "mit\tTab";
  levels[4].Map += "\r\n";
  // "Level=5" stands before any section header and so belongs to no section. Neither it nor the
  // comment line may reach the result, or the bytes would differ from those of a new file.
  EXPECT_EQ(WritePlainLevelFile(levels, "; nur ein Kommentar\r\nLevel=5\r\n"),
            WritePlainLevelFile(levels));
}

TEST(PlainLevelFileTest, AFileOfAnotherIniWriterReadsAsIfWrittenNormally) {
  // Line ends are LF and lone CR, names differ in case, blanks surround the equals signs, and
  // level 2 comes before level 1. The later section replaces the earlier one as a whole: the 3
  // charges of "[level2]" are gone, because "[LEVEL2]" has no such key and gives 0. In the same
  // way "[anzahlen]" raises the count from 1 to 2, without which the second level would not be
  // read.
  const std::string bytes =
      "; written by hand\n"
      "[ANZAHLEN]\n"
      "level = 1\n"
      "\n"
      "[level2]\n"
      "  SPRENGUNG\t=\t3  \n"
      "passwort = Zwei\n"
      "LEVEL = " +
      ExampleMap +
      "\n"
      "; Energie=9\n"
      "[Level1]\r"
      "Level=" +
      ExampleMap +
      "\r"
      "Passwort=Eins\r"
      "Energie = 0x10\r"
      "[Level01]\n"
      "Passwort=Null-Eins\n"
      "[anzahlen]\n"
      "Level=2\n"
      "[LEVEL2]\n"
      "Passwort=Nicht\n"
      "Passwort=Zwei\n"
      "Level=" +
      ExampleMap + "\n";
  // The later of two sections or keys of one name counts; "Level01" names no level.
  const LevelCollection expected = {{ExampleMap, "Eins", 16, 0}, {ExampleMap, "Zwei", 0, 0}};
  EXPECT_EQ(ReadPlainLevelFile(bytes).levels, expected);
}

// A text editor that saves UTF-8 may put a byte order mark before the first line: the file
// reads as without it, and a merge save keeps the mark and every section in its place.
TEST(PlainLevelFileTest, AByteOrderMarkIsSkippedAndKeptByAMerge) {
  // These three bytes are the UTF-8 form of the byte order mark. Read as part of the first line
  // they would hide the header "[Anzahlen]", and with it the count, so no level would be read.
  const std::string mark = "\xEF\xBB\xBF";
  const LevelCollection nine = MadeUpLevels(9);
  const std::string marked = mark + WritePlainLevelFile(nine);
  EXPECT_EQ(ReadPlainLevelFile(marked).levels, nine);

  LevelCollection two = MadeUpLevels(2);
  two[0].Password = "neu";
  const std::string merged = WritePlainLevelFile(two, marked);
  EXPECT_TRUE(merged.starts_with(mark + "[Anzahlen]\r\n"));
  EXPECT_EQ(ReadPlainLevelFile(merged).levels, two);
  EXPECT_EQ(SplitTextLines(merged).size(), 3u + 6u * 9u) << "no second [Anzahlen]";
  // Only the whole mark at the very start is one.
  EXPECT_TRUE(ReadPlainLevelFile(mark.substr(0, 2) + WritePlainLevelFile(nine)).levels.empty());
}

TEST(PlainLevelFileTest, KeyValuesFollowTheReadingRules) {
  // Each case sets one key, so the other fields show what an absent key gives: an empty map,
  // "Komet1", 0 and 0. A key that is present but empty is different: "Passwort=" gives an empty
  // password, not the default. Numbers within 32 bits keep their low eight bits, so 300 gives 300
  // - 256 = 44, but 4294967297 gives 0 and not the 1 that its low bits would.
  const struct {
    const char* what;
    std::string keyLines;
    LevelEntry level;
  } cases[] = {
      {"hexadecimal energy", "Energie=0x10", {"", "Komet1", 16, 0}},
      {"dollar hexadecimal charges", "Sprengung=$0A", {"", "Komet1", 0, 10}},
      {"lower-case hexadecimal energy", "Energie=0xff", {"", "Komet1", 255, 0}},
      {"lower-case dollar hexadecimal charges", "Sprengung=$f0", {"", "Komet1", 0, 240}},
      {"letters read as 0", "Energie=viele", {"", "Komet1", 0, 0}},
      {"300 charges cut to 44", "Sprengung=300", {"", "Komet1", 0, 44}},
      {"256 cut to 0", "Energie=256", {"", "Komet1", 0, 0}},
      {"-1 cut to 255", "Energie=-1", {"", "Komet1", 255, 0}},
      {"beyond 32 bits reads as 0", "Energie=4294967297", {"", "Komet1", 0, 0}},
      {"empty password", "Passwort=", {"", "", 0, 0}},
      {"password stripped", "Passwort=  ab c  ", {"", "ab c", 0, 0}},
      {"a longer map is read whole",
       "Level=" + ExampleMap + "99",
       {ExampleMap + "99", "Komet1", 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadPlainLevelFile(OneLevelWith(c.keyLines)).levels, LevelCollection{c.level});
  }
}

// Both readers give a level without a key "Passwort" the fixed word and its number, also
// for numbers of three and four digits.
TEST(LevelFileTest, TheDefaultPasswordCarriesTheLevelNumber) {
  std::vector<std::string> lines = {"[Anzahlen]", "Level=1000"};
  for (int k = 1; k <= 1000; ++k) {
    lines.push_back("[Level" + std::to_string(k) + "]");
    lines.push_back("Level=x");
  }
  std::string plain, scrambled;
  // The loop takes a copy because ScrambleLine changes its argument in place. The plain text must
  // therefore be extended before the call, and the scrambled text after it.
  for (std::string line : lines) {
    plain += line + "\r\n";
    FileScrambler::ScrambleLine(line);
    scrambled += "Fuellzeile\r\n" + line + "\r\n";
  }
  // The table has both sides of each change in the number of digits (9 and 10, 99 and 100, 999 and
  // 1000) and of the largest value of a byte (255 and 256), so a number cut to a byte or to two
  // digits would fail.
  const struct {
    std::size_t level;
    const char* password;
  } cases[] = {{1, "Komet1"},     {9, "Komet9"},     {10, "Komet10"},    {76, "Komet76"},
               {77, "Komet77"},   {99, "Komet99"},   {100, "Komet100"},  {255, "Komet255"},
               {256, "Komet256"}, {999, "Komet999"}, {1000, "Komet1000"}};
  for (const auto& read : {ReadPlainLevelFile(plain), ReadScrambledLevelFile(scrambled)}) {
    ASSERT_EQ(read.levels.size(), 1000u);
    for (const auto& c : cases) EXPECT_EQ(read.levels[c.level - 1].Password, c.password) << c.level;
  }
}

TEST(PlainLevelFileTest, TheCountDecidesHowManyLevelsAreRead) {
  // The sections hold no keys at all, yet each counts as a level: the header alone makes it exist.
  // Levels are read from 1 upwards until the count is reached or a section is missing, so a count
  // of 9 over levels 1 and 3 gives one level.
  const std::string threeSections = "[Level1]\r\n[Level2]\r\n[Level3]\r\n";
  const struct {
    const char* what;
    std::string bytes;
    bool countFound;
    std::int32_t declared;
    std::size_t levels;
  } cases[] = {
      {"fewer than the sections", "[Anzahlen]\r\nLevel=2\r\n" + threeSections, true, 2, 2},
      {"zero", "[Anzahlen]\r\nLevel=0\r\n" + threeSections, true, 0, 0},
      {"negative", "[Anzahlen]\r\nLevel=-3\r\n" + threeSections, true, -3, 0},
      {"not a number", "[Anzahlen]\r\nLevel=drei\r\n" + threeSections, true, 0, 0},
      {"missing", threeSections, false, 0, 0},
      {"more than the sections", "[Anzahlen]\r\nLevel=5\r\n" + threeSections, true, 5, 3},
      {"reading stops at a missing section", "[Anzahlen]\r\nLevel=9\r\n[Level1]\r\n[Level3]\r\n",
       true, 9, 1},
      {"no level 1", "[Anzahlen]\r\nLevel=9\r\n[Level2]\r\n[Level3]\r\n", true, 9, 0},
      {"huge over no section", "[Anzahlen]\r\nLevel=2147483647\r\n", true, 2147483647, 0},
      {"sections beyond the count", "[Anzahlen]\r\nLevel=1\r\n[Level1]\r\n[Level7]\r\n", true, 1,
       1},
      {"only canonical level names",
       "[Anzahlen]\r\nLevel=99\r\n[Level01]\r\n[Level]\r\n[Level-2]\r\n[Level+3]\r\n", true, 99, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LevelFileContents read = ReadPlainLevelFile(c.bytes);
    EXPECT_EQ(read.countFound, c.countFound);
    EXPECT_EQ(read.declaredCount, c.declared);
    EXPECT_EQ(read.levels.size(), c.levels);
    // The number of levels is cast to a signed type so that a negative count compares correctly:
    // -3 > 0 is false, and no levels are missing. With a count of 5 over three sections 5 > 3
    // holds, and with no count 0 > 0 does not.
    EXPECT_EQ(read.MissingLevels(), c.declared > static_cast<std::int32_t>(c.levels));
  }
}

TEST(PlainLevelFileTest, ABlankInsideAPasswordSurvivesByteForByte) {
  const LevelEntry level{ExampleMap, "Mond  und\xA0Sterne", 1, 2};
  const std::string written = WritePlainLevelFile({level});
  // The line ends on both sides of the searched text make it match a whole line, so a stripped,
  // merged or re-encoded blank would not be found. The byte A0 is the no-break space of Latin-1.
  EXPECT_NE(written.find("\r\nPasswort=Mond  und\xA0Sterne\r\n"), std::string::npos);
  EXPECT_EQ(ReadPlainLevelFile(written).levels, LevelCollection{level});
}

TEST(PlainLevelFileTest, ControlCharactersCannotBreakTheLines) {
  // The s suffix makes a std::string of all six characters; a plain literal would end at the NUL.
  // Written as they are, CR and LF would split the key line, and the NUL would end the text for
  // the reader.
  const LevelEntry level{ExampleMap, "a\r\nb\0c"s, 1, 2};
  const LevelFileContents read = ReadPlainLevelFile(WritePlainLevelFile({level}));
  ASSERT_EQ(read.levels.size(), 1u);
  // CR, LF and NUL each become one question mark, so the password keeps its length of six.
  EXPECT_EQ(read.levels[0].Password, "a??b?c");
  EXPECT_EQ(read.levels[0].Fields, 1);
}

// Seeds the shared random sequence before each test of the fixture, so the filler lines do not
// depend on which tests ran earlier. The hash expected in TheBytesOfASeedStayAsTheyWere belongs to
// this seed and changes with it.
class ScrambledLevelFileTest : public testing::Test {
 protected:
  void SetUp() override { SeedProgramRandom(20240611); }
};

TEST_F(ScrambledLevelFileTest, HasAFillerLineBeforeEveryScrambledLine) {
  const LevelCollection levels = MadeUpLevels(3);
  const std::string plain = WritePlainLevelFile(levels);
  const std::string scrambled = WriteScrambledLevelFile(levels);
  const auto plainLines = SplitTextLines(plain);
  const auto lines = SplitTextLines(scrambled);
  ASSERT_EQ(lines.size(), 2 * (3u + 6u * 3u));
  EXPECT_TRUE(scrambled.ends_with("\r\n"));
  for (std::size_t j = 0; j < plainLines.size(); ++j) {
    SCOPED_TRACE(j);
    // Filler lines have the even indexes, and the scrambled form of plain line j stands at 2 * j +
    // 1. Three levels give 21 plain lines and so 42 lines here.
    const std::string_view filler = lines[2 * j];
    EXPECT_GE(filler.size(), 2u);
    EXPECT_LE(filler.size(), 101u);
    for (const char ch : filler) {
      EXPECT_GE(ch, 40);
      EXPECT_LE(ch, 124);
    }
    // The two scramblings are applied in a fixed order, Positional first and Chained over its
    // result. Reading has to undo them in reverse.
    EXPECT_EQ(
        lines[2 * j + 1],
        FileScrambler::kodieren(FileScrambler::Chained,
                                FileScrambler::kodieren(FileScrambler::Positional, plainLines[j])));
  }
}

TEST_F(ScrambledLevelFileTest, FillerLinesUseTheirWholeRanges) {
  // 400 levels give 3 + 6 * 400 = 2403 filler lines, enough for both the shortest and the longest
  // length to turn up with the fixture's seed.
  const std::string scrambled = WriteScrambledLevelFile(MadeUpLevels(400));
  const auto lines = SplitTextLines(scrambled);
  std::size_t shortest = 1000, longest = 0;
  std::string seen;
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    shortest = std::min(shortest, lines[i].size());
    longest = std::max(longest, lines[i].size());
    seen += lines[i];
  }
  EXPECT_EQ(shortest, 2u);
  EXPECT_EQ(longest, 101u);
  EXPECT_NE(seen.find('('), std::string::npos);
  EXPECT_NE(seen.find('|'), std::string::npos);
  // The closing brace is character 125, one above the bar at 124, so this catches an upper limit
  // that is one too high.
  EXPECT_EQ(seen.find('}'), std::string::npos);
}

TEST_F(ScrambledLevelFileTest, ReadsBackAndTwoSavesDifferInTheFillerOnly) {
  const LevelCollection levels = MadeUpLevels(12);
  const std::string first = WriteScrambledLevelFile(levels);
  // No seeding happens between the two saves, so the second continues the random sequence and
  // draws other filler. Seeding with 7 before each of two saves, as below, gives equal bytes.
  const std::string second = WriteScrambledLevelFile(levels);
  EXPECT_NE(first, second);
  const auto a = SplitTextLines(first);
  const auto b = SplitTextLines(second);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 1; i < a.size(); i += 2) EXPECT_EQ(a[i], b[i]);

  const LevelFileContents read = ReadScrambledLevelFile(first);
  EXPECT_EQ(read.declaredCount, 12);
  EXPECT_EQ(read.levels, levels);

  SeedProgramRandom(7);
  const std::string seeded = WriteScrambledLevelFile(levels);
  SeedProgramRandom(7);
  EXPECT_EQ(WriteScrambledLevelFile(levels), seeded);
}

TEST_F(ScrambledLevelFileTest, EachReaderFindsNothingInTheOtherForm) {
  const LevelCollection levels = MadeUpLevels(2);
  const LevelFileContents plainAsScrambled = ReadScrambledLevelFile(WritePlainLevelFile(levels));
  // A file in the other form reports that no count was found, which sets it apart from a readable
  // file that declares 0 levels.
  EXPECT_FALSE(plainAsScrambled.countFound);
  EXPECT_TRUE(plainAsScrambled.levels.empty());
  const LevelFileContents scrambledAsPlain = ReadPlainLevelFile(WriteScrambledLevelFile(levels));
  EXPECT_FALSE(scrambledAsPlain.countFound);
  EXPECT_TRUE(scrambledAsPlain.levels.empty());
}

TEST_F(ScrambledLevelFileTest, AFillerLineThatLooksLikeASectionIsNeverRead) {
  // Build the file by hand with a filler line that unscrambles to "[Anzahlen]".
  std::string bytes;
  const std::string section = FileScrambler::kodieren(
      FileScrambler::Chained, FileScrambler::kodieren(FileScrambler::Positional, "[Anzahlen]"));
  const std::string plain = WritePlainLevelFile({ExampleLevel()});
  for (const std::string_view line : SplitTextLines(plain)) {
    // The forged header goes in just before the line of "[Level1]". If it were read, it would open
    // a second, empty "[Anzahlen]"; the later section counts, so the count would be lost and no
    // level read.
    AppendTextLine(bytes, line == "[Level1]" ? section : "xx");
    AppendTextLine(
        bytes, FileScrambler::kodieren(FileScrambler::Chained,
                                       FileScrambler::kodieren(FileScrambler::Positional, line)));
  }
  EXPECT_EQ(ReadScrambledLevelFile(bytes).levels, LevelCollection{ExampleLevel()});
}

// The writer draws a filler line again when, unscrambled, it would read as a section header
// or a key of the format, so a reader that unscrambles every line (as the format allows) reads
// the file right. 60003 filler lines hold several such lines when they are not drawn again.
TEST_F(ScrambledLevelFileTest, NoFillerLineReadsAsALineOfTheFormat) {
  const LevelCollection levels = MadeUpLevels(10000);
  const std::string scrambled = WriteScrambledLevelFile(levels);
  std::string everyLineUnscrambled;
  // The first line of a scrambled file is filler, and the flag flips with each line after it.
  bool filler = true;
  for (const std::string_view line : SplitTextLines(scrambled)) {
    std::string unscrambled(line);
    FileScrambler::UnscrambleLine(unscrambled);
    if (filler) {
      const IniLine read = ClassifyIniLine(unscrambled);
      EXPECT_NE(read.kind, IniLine::Kind::Header) << unscrambled;
      // A filler line may read as a key, provided its name is none of the four that a level uses;
      // the reader passes over other keys, as the comparison at the end confirms.
      if (read.kind == IniLine::Kind::Key) {
        for (const char* key : {"Level", "Passwort", "Energie", "Sprengung"}) {
          EXPECT_FALSE(SameIniName(read.name, key)) << unscrambled;
        }
      }
    }
    filler = !filler;
    AppendTextLine(everyLineUnscrambled, unscrambled);
  }
  EXPECT_EQ(ReadPlainLevelFile(everyLineUnscrambled).levels, levels);
}

// A file written from the same random sequence keeps its bytes from one version of the writer
// to the next, redrawn filler lines included: a filler line is drawn again only when the
// whole line would read as a line of the format. 60003 filler lines hold several of them.
TEST_F(ScrambledLevelFileTest, TheBytesOfASeedStayAsTheyWere) {
  const std::string scrambled = WriteScrambledLevelFile(MadeUpLevels(10000));
  // The product wraps at 64 bits, as the hash intends. The cast to unsigned char keeps bytes above
  // 127 from being sign-extended into the upper bits, which would make the result depend on the
  // platform's char. Changing the seed, the made-up levels or the order of the random draws
  // changes the hash.
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (const char ch : scrambled) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211u;
  EXPECT_EQ(scrambled.size(), 6257184u);
  EXPECT_EQ(hash, 7909782306257905780u);
}

// The writer's check of a filler line, on scrambled lines whose plain text is known (within
// the scrambler's range, where the round trip is exact): it must agree with reading the whole
// line, also where the first characters do not decide it.
TEST(ReadsAsFormatLineTest, AgreesWithTheReadingRules) {
  const std::string longText(40, 'x');
  const struct {
    std::string plain;
    bool format;
  } cases[] = {
      {"Level=1", true},
      {"pASSWORT=x", true},
      {"Energie=" + longText, true},
      {"SPRENGUNG=7", true},
      {"[Level1]", true},
      {"[" + longText + "]", true},
      {"[" + longText, false},
      {"[]", true},
      {";Level=1", false},
      {"Levels=1", false},
      {"Leve=1", false},
      {"Level", false},
      {"Level" + longText, false},
      {"Anzahl=1", false},
      {"E", false},
      {"x[Level1]", false},
      {longText + "Level=", false},
  };
  for (const auto& [plain, format] : cases) {
    // ReadsAsFormatLine takes a line in its scrambled form, so a copy of the plain text is
    // scrambled first. A bracket opens a header only if the closing one is there, however far
    // along, and a key name needs its equals sign: "Level" alone is no line of the format.
    std::string line = plain;
    FileScrambler::ScrambleLine(line);
    EXPECT_EQ(ReadsAsFormatLine(line), format) << '"' << plain << '"';
  }
}

// A text editor that adds a line puts the filler lines at the other positions; the reader then
// unscrambles every line.
TEST_F(ScrambledLevelFileTest, ALineAddedByATextEditorKeepsTheFileReadable) {
  const LevelCollection levels = MadeUpLevels(3);
  const std::string scrambled = WriteScrambledLevelFile(levels);
  const std::string blankFirst = "\r\n" + scrambled;
  std::string blankInside = scrambled;
  blankInside.insert(SplitTextLines(scrambled)[20].data() - scrambled.data(), "\r\n");
  for (const std::string& bytes : {blankFirst, blankInside}) {
    EXPECT_EQ(ReadScrambledLevelFile(bytes).levels, levels);
  }
}

TEST_F(ScrambledLevelFileTest, PasswordsOutsideTheRangeKeepTheFileReadable) {
  LevelCollection levels = MadeUpLevels(3);
  levels[0].Password = "mit Blank";
  levels[1].Password = "\xe4\xf6\xfc\xdf~\x7f!";  // Latin-1 umlauts and others
  levels[2].Password = "\t\x01\x02\x03";
  const std::string scrambled = WriteScrambledLevelFile(levels);
  // The line count shows that no scrambled password byte turned into a line end, which would have
  // shifted the filler positions.
  EXPECT_EQ(SplitTextLines(scrambled).size(), 2 * (3u + 6u * 3u));
  const LevelFileContents read = ReadScrambledLevelFile(scrambled);
  ASSERT_EQ(read.levels.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read.levels[i].Map, levels[i].Map);
    EXPECT_EQ(read.levels[i].Charges, levels[i].Charges);
    // Only the length is compared, as scrambling is exact only within the scrambler's range and
    // these passwords have characters outside it.
    EXPECT_EQ(read.levels[i].Password.size(), levels[i].Password.size());
  }
}

// Inputs that users and accidents produce: none may crash, hang or read garbage as levels.
TEST(LevelFileRobustnessTest, EveryPrefixOfAFileReadsWithoutHarm) {
  SeedProgramRandom(3);
  const LevelCollection levels = MadeUpLevels(2);
  const std::string plain = WritePlainLevelFile(levels);
  const std::string scrambled = WriteScrambledLevelFile(levels);
  for (std::size_t length = 0; length <= plain.size(); ++length) {
    const auto read = ReadPlainLevelFile(std::string_view(plain).substr(0, length));
    ASSERT_LE(read.levels.size(), 2u);
    // A second level appears only once the header of section 2 has been read, so section 1 is
    // complete by then and must match. Level 2 may still be cut short and is not compared.
    if (read.levels.size() == 2) {
      EXPECT_EQ(read.levels[0], levels[0]);
    }
  }
  for (std::size_t length = 0; length <= scrambled.size(); ++length) {
    const auto read = ReadScrambledLevelFile(std::string_view(scrambled).substr(0, length));
    ASSERT_LE(read.levels.size(), 2u);
    if (read.levels.size() == 2) {
      EXPECT_EQ(read.levels[0], levels[0]);
    }
  }
}

TEST(LevelFileRobustnessTest, BinaryDataAndNulBytesGiveNoLevels) {
  // The standard fixes the output of std::mt19937, so seed 11 gives the same megabyte on each run.
  // The cast keeps the low eight bits of each number.
  std::mt19937 random(11);
  std::string binary(1 << 20, '\0');
  for (char& ch : binary) ch = static_cast<char>(random());
  EXPECT_TRUE(ReadPlainLevelFile(binary).levels.empty());
  EXPECT_TRUE(ReadScrambledLevelFile(binary).levels.empty());

  // The count before the NUL is read as 1, but the text ends there, so the section behind it does
  // not exist and no level results.
  const std::string nulInside = "[Anzahlen]\r\nLevel=1\0\r\n[Level1]\r\nLevel=1"s;
  EXPECT_EQ(ReadPlainLevelFile(nulInside).declaredCount, 1);
  EXPECT_TRUE(ReadPlainLevelFile(nulInside).levels.empty());
  EXPECT_TRUE(ReadPlainLevelFile("\0[Anzahlen]\r\nLevel=1"s).levels.empty());
}

TEST(LevelFileRobustnessTest, AFiftyMegabyteLineIsReadAsOneValue) {
  const std::size_t length = 50u << 20;
  // The text ends in "Level=" without a line end, so the appended digits become the value of that
  // key. The password comes first and must survive the long line after it.
  std::string bytes = OneLevelWith("Passwort=x\r\nLevel=");
  bytes.append(length, '1');
  const LevelFileContents read = ReadPlainLevelFile(bytes);
  ASSERT_EQ(read.levels.size(), 1u);
  EXPECT_EQ(read.levels[0].Map.size(), length);
  EXPECT_EQ(read.levels[0].Password, "x");

  // The short first line takes the place of the filler, which puts the long line where a scrambled
  // content line is expected.
  const std::string scrambled = std::string(length, 'Q') + "\r\n";
  EXPECT_TRUE(ReadScrambledLevelFile("x\r\n" + scrambled).levels.empty());
}

TEST(LevelFileRobustnessTest, AHugeCountAllocatesOnlyForTheSectionsPresent) {
  // Section 3 is missing, so reading stops after two levels although section 4 is there. Reserving
  // memory by the declared count would ask for over two thousand million entries.
  const LevelFileContents read = ReadPlainLevelFile(
      "[Anzahlen]\r\nLevel=2147483647\r\n[Level1]\r\n[Level2]\r\nPasswort=zwei\r\n[Level4]\r\n");
  EXPECT_EQ(read.declaredCount, 2147483647);
  ASSERT_EQ(read.levels.size(), 2u);
  EXPECT_EQ(read.levels[1].Password, "zwei");
  EXPECT_TRUE(read.MissingLevels());
}

}  // namespace

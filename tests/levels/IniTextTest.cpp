/*
 * Checks how IniText reads and writes the sections and keys of a level file, and how
 * ParseIniInteger reads numbers. Reading is tolerant: names ignore letter case, blanks are
 * stripped, and the last of several equal sections or keys counts. Writing changes the parsed text
 * in place, and Text gives it back with CR LF line ends and an empty line after each section.
 * ReadInteger and ReadString fall back to the caller's default where no usable value is found.
 */
#include <gtest/gtest.h>

#include "levels/IniText.h"

using namespace quorbel;

namespace {

using namespace std::string_literals;

TEST(IniTextReadTest, FollowsTheReadingRules) {
  // nullopt stands for a key that was not found, which differs from the empty value of "K=". A
  // repeated section replaces the earlier one whole: after [s], K of the first [S] is gone. An
  // unclosed "[T" is skipped, so K after it still belongs to S.
  const struct {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string_view> value;
  } cases[] = {
      {"plain key", "[S]\r\nK=v\r\n", "S", "K", "v"},
      {"blanks around name, = and value", "[S]\r\n  K \t=  v w  \r\n", "S", "K", "v w"},
      {"control characters at the line ends", "\t[S]\x01\r\n\x02K=v\x1f\r\n", "S", "K", "v"},
      {"section name stripped", "[  S  ]\r\nK=v", "S", "K", "v"},
      {"names ignore letter case", "[anZAHlen]\r\nLEVEL=3", "Anzahlen", "level", "3"},
      {"the first = splits", "[S]\r\nK=a=b", "S", "K", "a=b"},
      {"empty value", "[S]\r\nK=", "S", "K", ""},
      {"comment line skipped", "[S]\r\n;K=1\r\n", "S", "K", std::nullopt},
      {"; later in a line is no comment", "[S]\r\nK=;x", "S", "K", ";x"},
      {"indented comment", "[S]\r\n   ;K=1", "S", "K", std::nullopt},
      {"before the first section ignored", "K=1\r\n[S]\r\n", "S", "K", std::nullopt},
      {"last key wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "2"},
      {"last section wins", "[S]\r\nK=1\r\n[T]\r\n[s]\r\nJ=2", "S", "K", std::nullopt},
      {"keys of the last section", "[S]\r\nK=1\r\n[T]\r\n[s]\r\nJ=2", "S", "J", "2"},
      {"a line without = matches no key", "[S]\r\nK\r\n", "S", "K", std::nullopt},
      {"unclosed section line", "[S]\r\n[T\r\nK=v", "S", "K", "v"},
      {"empty section name", "[]\r\nK=v", "", "K", "v"},
      {"lone [ is no section", "[\r\nK=v", "[", "K", std::nullopt},
      {"NUL ends the text", "[S]\r\nK=1\0\r\nJ=2"s, "S", "J", std::nullopt},
      {"LF and CR line ends", "[S]\nA=1\rK=v", "S", "K", "v"},
      {"missing section", "[S]\r\nK=v", "T", "K", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary IniText lives until the comparison is done, so a view into its text remains
    // valid that long.
    EXPECT_EQ(IniText(c.text).Find(c.section, c.key), c.value);
  }
}

TEST(ParseIniIntegerTest, ReadsDecimalAndHexWithinThirtyTwoBits) {
  // A sign comes before the hex prefix, never after it, and a leading 0 does not mean octal. Hex
  // has the signed range too: 0x80000000 is 2147483648, one too many. 184467440737095516160 is ten
  // times 2 to the 64th, so an unchecked 64-bit sum would wrap to 0 and look valid.
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"+7", 7},
      {"-1", -1},
      {"010", 10},
      {"0x10", 16},
      {"0X1f", 31},
      {"$FF", 255},
      {"-$10", -16},
      {"-0x10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0x7FFFFFFF", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"0x80000000", std::nullopt},
      {"$FFFFFFFF", std::nullopt},
      {"184467440737095516160", std::nullopt},
      {"0x1234567890ABCDEF1", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"0x-1", std::nullopt},
      {"$+1", std::nullopt},
      {"1e3", std::nullopt},
      {"0b1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseIniInteger(c.text), c.value);
  }
}

TEST(IniTextReadTest, IntegersFallBackToTheDefault) {
  const IniText ini("[S]\r\nNumber=0x10\r\nWord=abc\r\nHuge=99999999999\r\n");
  // Finds the number although section and key are written in other letter case.
  EXPECT_EQ(ini.ReadInteger("s", "number", -5), 16);
  EXPECT_EQ(ini.ReadInteger("S", "Word", -5), -5);
  // A number that does not fit into 32 bits counts as no number: it gives the default and is not
  // cut to the nearest limit.
  EXPECT_EQ(ini.ReadInteger("S", "Huge", -5), -5);
  EXPECT_EQ(ini.ReadInteger("S", "Missing", -5), -5);
  EXPECT_EQ(ini.ReadString("S", "Missing", "fallback"), "fallback");
}

TEST(IniTextWriteTest, ANewTextHasEverySectionWithAnEmptyLineAfterIt) {
  IniText ini;
  ini.WriteString("Anzahlen", "Level", "2");
  ini.WriteString("Level1", "Level", "map");
  ini.WriteString("Level1", "Passwort", "");
  // Finds the existing key despite the letter case and replaces its line, so the key takes the new
  // spelling while the section header keeps its old one.
  ini.WriteString("anzahlen", "LEVEL", "3");
  EXPECT_EQ(ini.Text(), "[Anzahlen]\r\nLEVEL=3\r\n\r\n[Level1]\r\nLevel=map\r\nPasswort=\r\n\r\n");
}

TEST(IniTextWriteTest, AMergeKeepsSectionsKeysAndPlainLinesButNotCommentsOrEmptyLines) {
  IniText ini(
      "stray line before any section\r\n"
      "; a comment\r\n"
      "[Anzahlen]\r\n"
      "  level =  9 \r\n"
      "Autor=Jemand\r\n"
      "\r\n"
      "[Level1]\r\n"
      "Level=old\r\n"
      "a line without equals\r\n"
      "Level=older\r\n"
      "; another comment\r\n"
      "Extra=kept\r\n"
      "[Sonstiges]\n"
      "x=1");
  // The whole line is replaced, so the old spelling and the blanks around the value go with it.
  ini.WriteString("Anzahlen", "Level", "3");
  // Of two equal keys the last is changed, as that is the one reading finds; "Level=old" stays as
  // it was.
  ini.WriteString("Level1", "Level", "new");
  // A new key goes to the end of its section, after Extra, and a new section such as Level2 to the
  // end of the text.
  ini.WriteString("Level1", "Passwort", "pw");
  ini.WriteString("Level2", "Level", "two");
  EXPECT_EQ(ini.Text(),
            "[Anzahlen]\r\nLevel=3\r\nAutor=Jemand\r\n\r\n"
            "[Level1]\r\nLevel=old\r\na line without "
            "equals\r\nLevel=new\r\nExtra=kept\r\nPasswort=pw\r\n\r\n"
            "[Sonstiges]\r\nx=1\r\n\r\n"
            "[Level2]\r\nLevel=two\r\n\r\n");
}

TEST(IniTextWriteTest, ControlCharactersInAValueAreWrittenAsQuestionMarks) {
  IniText ini;
  // A CR or LF in a value would start a new line at the next reading, and a NUL would end the text
  // there. The s suffix keeps the NUL inside this literal.
  ini.WriteString("S", "K", "a\rb\nc\td\0e"s);
  EXPECT_EQ(ini.Text(), "[S]\r\nK=a?b?c?d?e\r\n\r\n");
}

TEST(IniTextWriteTest, TheTextSurvivesAMove) {
  IniText first("[S]\r\nK=v\r\n");  // short enough for the small-string buffer
  first.WriteString("S", "J", "w");
  // Moving a short string copies its characters into the new object's own buffer, so views into
  // the old one would no longer fit. Reading and writing out after the move shows that both the
  // parsed and the added key survive.
  const IniText moved(std::move(first));
  EXPECT_EQ(moved.Find("S", "K"), "v");
  EXPECT_EQ(moved.Text(), "[S]\r\nK=v\r\nJ=w\r\n\r\n");
}

}  // namespace

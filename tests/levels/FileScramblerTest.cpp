/*
 * Checks the two scrambling modes of FileScrambler, first against results worked out by hand, then
 * by round trips, and last against the functions that treat a line in one pass. A level line is
 * scrambled with Positional and then Chained, so reading undoes Chained first. Both modes work on
 * codes 40 to 125 with a remainder of 86; texts inside that range come back exactly, up to 344
 * characters in Positional mode, while other bytes can give results outside it.
 */
#include <gtest/gtest.h>

#include "levels/FileScrambler.h"
#include "levels/TextLines.h"
#include "support/TestLevels.h"

using namespace quorbel;

namespace {

using namespace std::string_literals;
using FileScrambler::Chained;
using FileScrambler::dekodieren;
using FileScrambler::kodieren;
using FileScrambler::Positional;

// Worked through the formulas by hand, with truncated remainders and 8-bit results; the
// shift of the first character is 23.
TEST(FileScramblerTest, MatchesTheFormulasInBothDirections) {
  // For "A" in Chained mode: (65 - 40 + 23) rem 86 + 40 = 88, which is "X"; Positional adds the
  // position 1 instead and gives 66, "B". Later Chained characters are shifted by the plain
  // character before them: the second "}" gives (85 + 85) rem 86 + 40 = 124, "|". Below the range,
  // the second \x01 gives (-39 - 39) rem 86 + 40 = -38, kept as 0xDA.
  const struct {
    int mode;
    std::string text;
    std::string scrambled;    // kodieren(mode, text)
    std::string unscrambled;  // dekodieren(mode, text)
  } cases[] = {
      {Chained, "A", "X", "*"},
      {Positional, "A", "B", "@"},
      {Chained, "Level=1", "c3]]S+F", "5XFGMnA"},
      {Positional, "Level=1", "MgyiqC8", "Kcsag7*"},
      {Chained, "[Anzahlen]", "rt1j]KVSUM", "D{q1X8\\1ev"},
      {Positional, "[Anzahlen]", "\\Cq(fnsmwg", "Z?kv\\be]eS"},
      {Chained, "}}}", ">||", "f?f"},
      {Positional, "}}}", "()*", "|{z"},
      // Outside the range: negative remainders, and a result below 0 kept as 8 bits.
      {Chained, " ", "7", "_"},
      {Positional, " ", "!", "u"},
      {Chained, "\x01\x01", "\x18\xda", "@?"},
      {Positional, "\x01\x01", "\x02\x03", "VU"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", text \"" << c.text << "\"");
    EXPECT_EQ(kodieren(c.mode, c.text), c.scrambled);
    EXPECT_EQ(dekodieren(c.mode, c.text), c.unscrambled);
  }
}

TEST(FileScramblerTest, EmptyTextAndOtherModesGiveTheTextBack) {
  const std::string text = "Level=1\x01\xff"s;
  for (const int mode : {-1, 0, 1, 2, 86}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(kodieren(mode, ""), "");
    EXPECT_EQ(dekodieren(mode, ""), "");
    // For the two real modes just the empty text is checked here; with other modes the text must
    // come back unchanged, bytes outside the range included.
    if (mode != Chained && mode != Positional) {
      EXPECT_EQ(kodieren(mode, text), text);
      EXPECT_EQ(dekodieren(mode, text), text);
    }
  }
}

// The 86 codes from 40 to 125, as many as the remainder can tell apart.
std::string WholeRange() {
  std::string text;
  for (int code = 40; code <= 125; ++code) text += static_cast<char>(code);
  return text;
}

TEST(FileScramblerTest, EveryLineOfALevelFileRoundTripsAsTheFileUsesIt) {
  for (const std::string_view line : SplitTextLines(TestLevels::ExampleFile)) {
    SCOPED_TRACE(line);
    // The order is fixed: Positional first, Chained second, and the reverse on the way back.
    const std::string scrambled = kodieren(Chained, kodieren(Positional, line));
    EXPECT_EQ(scrambled.size(), line.size());
    EXPECT_EQ(dekodieren(Positional, dekodieren(Chained, scrambled)), line);
  }
}

TEST(FileScramblerTest, TextsWithinTheRangeRoundTripAndStayInIt) {
  const std::string range = WholeRange();
  // Four times the range is 4 * 86 = 344 characters, the longest text that Positional mode still
  // gives back exactly.
  const std::string texts[] = {range, std::string(range.rbegin(), range.rend()),
                               range + range + range + range};
  for (const std::string& text : texts) {
    ASSERT_LE(text.size(), 344u);
    for (const int mode : {Chained, Positional}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", length " << text.size());
      const std::string scrambled = kodieren(mode, text);
      EXPECT_EQ(scrambled.find_first_not_of(range), std::string::npos);
      EXPECT_EQ(dekodieren(mode, scrambled), text);
    }
  }
}

TEST(FileScramblerTest, PositionalModeIsExactUpTo344Characters) {
  // Decoding adds 344 after subtracting the position, so up to position 344 the value cannot fall
  // below 0. Position 345 is the first that can.
  const std::string text(345, '}');
  const std::string back = dekodieren(Positional, kodieren(Positional, text));
  EXPECT_EQ(back.substr(0, 344), text.substr(0, 344));
  // Position 345: ((125 - 40 + 345) rem 86 - 345 + 344) rem 86 = -1, so code 39.
  EXPECT_EQ(back[344], '\'');
}

TEST(FileScramblerTest, ChangesStayLocal) {
  const std::string text = "Passwort=KometZ";
  std::string changed = text;
  changed[5] = 'X';
  for (const int mode : {Chained, Positional}) {
    const std::string a = kodieren(mode, text);
    const std::string b = kodieren(mode, changed);
    for (std::size_t k = 0; k < text.size(); ++k) {
      // Chained takes its shift from the plain character before, so a change at index 5 also
      // alters index 6 but nothing further on; Positional depends on the index alone.
      const bool mayDiffer = k == 5 || (mode == Chained && k == 6);
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", index " << k);
      EXPECT_EQ(a[k] != b[k], mayDiffer);
    }
  }
}

TEST(FileScramblerTest, OnePassPerLineEqualsTheTwoModesInTheirOrder) {
  std::string anyBytes;
  for (int code = 255; code >= 0; --code) anyBytes += static_cast<char>(code);
  // Covers each byte value including NUL, and with 512 bytes also positions beyond 344, where a
  // round trip is no longer exact. So the two ways are compared with each other and not with the
  // source text.
  for (const std::string& text : {anyBytes, anyBytes + anyBytes, TestLevels::ExampleFile}) {
    std::string line = text;
    FileScrambler::ScrambleLine(line);
    EXPECT_EQ(line, kodieren(Chained, kodieren(Positional, text)));
    line = text;
    FileScrambler::UnscrambleLine(line);
    EXPECT_EQ(line, dekodieren(Positional, dekodieren(Chained, text)));
  }
}

}  // namespace

// The password scrambler: exact within its range, and a full round trip outside it.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "engine/GameScrambler.h"
#include "levels/FirstCharShift.h"

using namespace quorbel;

namespace {

using GameScrambler::dekodieren;
using GameScrambler::kodieren;

// Gives 1 to 24 characters, never an empty text. The codes are drawn as int because the standard
// distribution is not defined for char.
std::string RandomText(std::mt19937& random, int lowest, int highest) {
  std::uniform_int_distribution<int> length(1, 24);
  std::uniform_int_distribution<int> code(lowest, highest);
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& ch : text) ch = static_cast<char>(code(random));
  return text;
}

// The range is 'A' to 'z', 58 codes, including the signs between 'Z' and 'a'. The cast matters
// where char is signed: a byte such as 0xF6 would be negative there.
bool InRange(const std::string& text) {
  for (const char ch : text) {
    if (static_cast<unsigned char>(ch) < 65 || static_cast<unsigned char>(ch) > 122) return false;
  }
  return true;
}

TEST(GameScrambler, EmptyTextStaysEmpty) {
  EXPECT_EQ(kodieren(""), "");
  EXPECT_EQ(dekodieren(""), "");
}

TEST(GameScrambler, OneCharacterIsShiftedByTheFirstCharShiftAlone) {
  for (int code = 65; code <= 122; ++code) {
    const std::string one(1, static_cast<char>(code));
    const std::string scrambled = kodieren(one);
    ASSERT_EQ(scrambled.size(), 1u);
    // Adding 58 keeps the remainder from being negative after a wrap: 122 scrambled to 65 gives
    // -57, and with 58 added a shift of 1.
    EXPECT_EQ((scrambled[0] - code + 58) % 58, FirstCharShift) << code;
    EXPECT_EQ(dekodieren(scrambled), one);
  }
}

// Later characters are shifted by the offset of the plain character before them, wrapping
// at the end of the range.
TEST(GameScrambler, KnownAnswers) {
  // The first character is cut off because it depends on FirstCharShift. 'a' has offset 32 and
  // follows 'H' with 7: 39 is 'h'. 'l' with 43 follows 'a': 75 - 58 = 17 is 'R'.
  EXPECT_EQ(kodieren("Hallo").substr(1), "hR]`");
  EXPECT_EQ(kodieren("AB").substr(1), "B");
  EXPECT_EQ(kodieren("zz").substr(1), "y");
  EXPECT_EQ(kodieren("Hallo")[0], static_cast<char>(65 + (7 + FirstCharShift) % 58));
}

// Tries all 3364 pairs. As many different results as pairs means that no two texts share a
// scrambled form.
TEST(GameScrambler, IsOneToOneWithinTheRange) {
  std::set<std::string> seen;
  for (int first = 65; first <= 122; ++first) {
    for (int second = 65; second <= 122; ++second) {
      const std::string text{static_cast<char>(first), static_cast<char>(second)};
      const std::string scrambled = kodieren(text);
      EXPECT_TRUE(InRange(scrambled)) << text;
      EXPECT_EQ(dekodieren(scrambled), text);
      seen.insert(scrambled);
    }
  }
  EXPECT_EQ(seen.size(), 58u * 58u);
  EXPECT_NE(kodieren("Passwort"), kodieren("passwort"));
  EXPECT_NE(kodieren("Passwort"), kodieren("PassWort"));
}

TEST(GameScrambler, RoundTripsAndStaysLocal) {
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i) {
    const std::string text = RandomText(random, 65, 122);
    const std::string scrambled = kodieren(text);
    ASSERT_EQ(scrambled.size(), text.size());
    EXPECT_TRUE(InRange(scrambled));
    EXPECT_EQ(dekodieren(scrambled), text);

    // A changed character changes its own scrambled character and the next one only.
    std::string changed = text;
    const std::size_t at = static_cast<std::size_t>(i) % text.size();
    // 'z' becomes 'A', so the changed character stays within the range and always differs from the
    // old one.
    changed[at] = static_cast<char>(changed[at] == 'z' ? 'A' : changed[at] + 1);
    const std::string other = kodieren(changed);
    for (std::size_t k = 0; k < text.size(); ++k) {
      // The next character changes because its shift comes from the plain character before it; the
      // one after that has an unchanged predecessor. With at = 2, positions 2 and 3 differ.
      EXPECT_EQ(other[k] != scrambled[k], k == at || k == at + 1) << text << " at " << k;
    }
  }
}

// Characters outside the range stay as they are and are skipped by the chain, so every
// text of bytes comes back.
TEST(GameScrambler, LeavesCharactersOutsideTheRange) {
  EXPECT_EQ(kodieren("0123 9"), "0123 9");
  EXPECT_EQ(dekodieren("0123 9"), "0123 9");
  // 'B' is still shifted by 'A', across the digit and the blank between them.
  EXPECT_EQ(kodieren("A1 B"), kodieren("AB").substr(0, 1) + "1 " + kodieren("AB").substr(1));
  // The leading digit does not use up FirstCharShift; 'H' gets it as the first character within
  // the range.
  EXPECT_EQ(kodieren("7Hallo").substr(1), kodieren("Hallo"));
  EXPECT_EQ(kodieren("Gr\xF6\xDF"
                     "e"),
            kodieren("Gre").substr(0, 2) + "\xF6\xDF" + kodieren("Gre").substr(2));

  std::mt19937 random(11);
  for (int i = 0; i < 500; ++i) {
    const std::string text = RandomText(random, 0, 255);
    const std::string scrambled = kodieren(text);
    EXPECT_EQ(dekodieren(scrambled), text);
    // Characters outside the range must keep their place and value, since decoding recognises by
    // them which positions to skip.
    for (std::size_t k = 0; k < text.size(); ++k) {
      const auto code = static_cast<unsigned char>(text[k]);
      if (code < 65 || code > 122) {
        EXPECT_EQ(scrambled[k], text[k]);
      }
    }
  }
}

}  // namespace

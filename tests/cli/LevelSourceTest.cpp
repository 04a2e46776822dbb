// The tool's reading of the numbers it is given: the whole text, in range, or a German error.
#include <gtest/gtest.h>

#include "cli/LevelSource.h"

using namespace quorbel;

namespace {

TEST(PositiveNumber, TakesTheWholeTextInRangeOnly) {
  struct Case {
    const char* text;
    bool taken;
  };
  // The limit itself is allowed: 256 is taken and 257 refused. "+1", " 1" and "1x" are refused
  // although std::stoi would read each of them as 1.
  const Case cases[] = {{"7", true},   {"256", true}, {"257", false}, {"0", false},
                        {"-5", false}, {"", false},   {"+1", false},  {" 1", false},
                        {"1 ", false}, {"1x", false}, {"zwei", false}};
  for (const Case& c : cases) {
    if (c.taken) {
      // std::stoi serves as the expected value only for texts that are plain digits, where its
      // leniency does not matter.
      EXPECT_EQ(PositiveNumber("--jobs", c.text, 256), std::stoi(c.text)) << c.text;
    } else {
      EXPECT_THROW(PositiveNumber("--jobs", c.text, 256), UsageError) << '"' << c.text << '"';
    }
  }
}

TEST(PositiveNumber, ReadsFractionsAndRefusesWhatIsNoPositiveAmount) {
  EXPECT_DOUBLE_EQ(PositiveNumber("--seconds", "0.5", 1e6), 0.5);
  // NaN compares false with every bound, so a check that only looks for values outside the range
  // would let it through. 2e6 is a well-formed number above the limit of 1e6.
  for (const char* text : {"nan", "inf", "2e6", "0.0", "-0.5"}) {
    EXPECT_THROW(PositiveNumber("--seconds", text, 1e6), UsageError) << text;
  }
}

TEST(PositiveNumber, NamesTheOptionTheLimitAndTheText) {
  try {
    PositiveNumber<std::uint64_t>("--states", "viele", 1000);
    // Reached only when nothing was thrown, since a call that returned normally would otherwise
    // pass unnoticed.
    FAIL() << "no error";
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(),
                 "--states erwartet eine Zahl größer als 0 (höchstens 1000), nicht „viele“.");
  }
}

}  // namespace

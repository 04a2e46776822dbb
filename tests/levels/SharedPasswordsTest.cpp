// The levels a jump by password cannot reach: those whose password a later level has too.
#include <gtest/gtest.h>

#include "levels/SharedPasswords.h"

using namespace quorbel;

namespace {

struct PasswordCase {
  const char* name;
  std::vector<std::string> passwords;  // level 1 first
  std::vector<HiddenByPassword> hidden;
};

class HiddenByPasswordTest : public testing::TestWithParam<PasswordCase> {};

TEST_P(HiddenByPasswordTest, NamesEachLevelBehindTheLastWithItsPassword) {
  LevelCollection levels;
  for (const std::string& password : GetParam().passwords) levels.push_back({"", password, 0, 0});
  EXPECT_EQ(FindHiddenByPassword(levels), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Collections, HiddenByPasswordTest,
    testing::Values(PasswordCase{"AllDifferent", {"Komet", "Mond", "Sonne"}, {}},
                    PasswordCase{"TwoApart", {"Komet", "Mond", "Sonne", "Komet"}, {{1, 4}}},
                    // Every earlier one points at the last, not at its next.
                    PasswordCase{"ThreeAlike", {"Mond", "Mond", "Sonne", "Mond"}, {{1, 4}, {2, 4}}},
                    PasswordCase{"TwoPairs", {"A", "B", "A", "B"}, {{1, 3}, {2, 4}}},
                    // The jump compares exactly: letter case and blanks count.
                    PasswordCase{"CaseAndBlanksDiffer", {"Komet", "komet", "Komet "}, {}},
                    PasswordCase{"EmptyPasswords", {"", "Komet", ""}, {{1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

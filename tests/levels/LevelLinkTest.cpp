// Level links to the browser edition: what counts as one, and a link read back to the level
// file it holds, whole or as the address it was copied from.
#include <gtest/gtest.h>

#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/LevelLink.h"
#include "support/TestLevels.h"

using namespace quorbel;

namespace {

TEST(LevelLinkTest, TellsALinkFromAFileName) {
  const struct {
    const char* text;
    bool link;
  } cases[] = {
      {"#level=i3bMq0", true},
      {"https://example.org/quorbel/#level=i3bMq0", true},
      {"http://127.0.0.1:8000/index.html?x=1#level=i3bMq0", true},
      {"file:///home/a/site/index.html#level=i3bMq0", true},
      {"meine.lvl", false},
      {"builtin", false},
      {"ordner/#level=i3bMq0.lvl", false},  // a file whose name holds the fragment
      {"#levels.lvl", false},
      {"://#level=i3bMq0", false},
      {"#level=x://y", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLevelLink(c.text), c.link) << c.text;
}

TEST(LevelLinkTest, ReadsBackTheFileOfTheFragmentAndOfTheWholeAddress) {
  const LevelCollection levels = TestLevels::MadeUpLevels(3);
  const std::string fragment = LevelLinkFragment(levels);
  ASSERT_TRUE(fragment.starts_with(LevelLinkPrefix));
  for (const std::string& link : {fragment, "https://example.org/quorbel/" + fragment}) {
    const auto bytes = ReadLevelLink(link);
    ASSERT_TRUE(bytes) << link;
    EXPECT_EQ(*bytes, WritePlainLevelFile(levels));
  }
}

TEST(LevelLinkTest, RefusesALinkThatIsCutOffOrMistyped) {
  const std::string fragment = LevelLinkFragment(TestLevels::MadeUpLevels(3));
  std::string mistyped = fragment;
  mistyped[fragment.size() / 2] = '+';  // not a digit of base64url
  for (const std::string& link : {fragment.substr(0, fragment.size() / 2), mistyped,
                                  std::string("#level="), std::string("meine.lvl")}) {
    EXPECT_FALSE(ReadLevelLink(link)) << link;
  }
}

// A link of kilobytes that inflates to more than a file may hold is refused, not read whole.
TEST(LevelLinkTest, RefusesALinkThatInflatesToMoreThanAFileMayHold) {
  LevelEntry level = TestLevels::ExampleLevel();
  level.Password.assign(MaxReadFileSize, 'A');
  const std::string fragment = LevelLinkFragment({level});
  EXPECT_LT(fragment.size(), std::size_t{1} << 20);
  EXPECT_FALSE(ReadLevelLink(fragment));
}

}  // namespace

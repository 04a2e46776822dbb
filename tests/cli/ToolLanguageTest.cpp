// quorbel-levels in the language of the system: its JSON is the same in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTool.h"
#include "support/TestTapes.h"

using namespace quorbel;

namespace {

// The environments of a German and of an English system, as gettext reads them.
const std::vector<std::vector<std::string>> Languages = {
    {},
    {"LANG=de_DE.UTF-8"},
    {"LANGUAGE=en", "LANG=de_DE.UTF-8"},
    {"LANG=en_US.UTF-8"},
};

// A won level: its panels and message box are German in the state that play prints, whatever
// the tool's language.
TEST(ToolLanguageTest, PlayPrintsTheSameStateInEveryLanguage) {
  const std::vector<std::string> play = {"play", "builtin", "1", "@" + TapePath("builtin-1.tape")};
  const ToolRun german = RunTool(play);
  ASSERT_EQ(german.exitCode, 0) << german.err;
  EXPECT_NE(german.out.find("Level geschafft!"), std::string::npos) << german.out;
  EXPECT_NE(german.out.find("Passwort: "), std::string::npos) << german.out;
  for (const std::vector<std::string>& language : Languages) {
    const ToolRun run = RunTool(play, language);
    EXPECT_EQ(run.out, german.out) << (language.empty() ? "" : language.front());
  }
}

}  // namespace

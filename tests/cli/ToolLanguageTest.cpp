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

// The tool's own words follow the system's language: English where it asks for English,
// German otherwise, exactly as the German tests read them.
TEST(ToolLanguageTest, ErrorsAndHelpAreInTheSystemsLanguage) {
  struct Case {
    std::vector<std::string> language;
    const char* error;
    const char* usage;
    const char* commandHelp;  // the help of one command, made when the tool starts
  };
  const char* german =
      "quorbel-levels: Die Datei „/nicht/da.lvl“ kann nicht geöffnet werden (Datei "
      "oder Ordner nicht gefunden).\n";
  const char* english =
      "quorbel-levels: The file “/nicht/da.lvl” cannot be opened (no such file or folder).\n";
  const Case cases[] = {
      {{}, german, "Aufruf: ", "Sucht im geduldigen Spiel"},
      {{"LANG=de_DE.UTF-8"}, german, "Aufruf: ", "Sucht im geduldigen Spiel"},
      {{"LANG=fr_FR.UTF-8"}, german, "Aufruf: ", "Sucht im geduldigen Spiel"},
      {{"LANGUAGE=en", "LANG=C"}, german, "Aufruf: ", "Sucht im geduldigen Spiel"},
      {{"LANGUAGE=en", "LANG=de_DE.UTF-8"}, english, "Usage: ", "Searches patient play"},
      {{"LANG=en_US.UTF-8"}, english, "Usage: ", "Searches patient play"},
      {{"LC_MESSAGES=en_GB.UTF-8", "LANG=de_DE.UTF-8"},
       english,
       "Usage: ",
       "Searches patient play"},
  };
  for (const Case& test : cases) {
    const std::string name = test.language.empty() ? "(none)" : test.language.front();
    const ToolRun check = RunTool({"check", "/nicht/da.lvl"}, test.language);
    EXPECT_EQ(check.exitCode, 2) << name;
    EXPECT_EQ(check.err, test.error) << name;
    const ToolRun help = RunTool({"--help"}, test.language);
    EXPECT_NE(help.out.find(test.usage), std::string::npos) << name << ": " << help.out;
    const ToolRun solveHelp = RunTool({"solve", "--help"}, test.language);
    EXPECT_NE(solveHelp.out.find(test.commandHelp), std::string::npos)
        << name << ": " << solveHelp.out;
  }
}

}  // namespace

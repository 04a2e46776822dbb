// quorbel-levels as a user meets it: one JSON line on success, one line on stderr and exit
// code 2 for every argument or tape it cannot use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/BuiltinLevels.h"
#include "engine/GameScrambler.h"
#include "support/RunTool.h"
#include "support/TestTapes.h"

using namespace quorbel;

namespace {

// One row of the table below: the arguments go to RunTool as they stand, and the message is
// searched for anywhere in stderr. A row may therefore give just the telling part, as
// TapeFileIsAFolder does by leaving out the path.
struct BadCall {
  // Becomes the last part of the test's name through the lambda at the end of the table, so it
  // must be unique there and hold only letters, digits and underscores.
  const char* name;
  std::vector<std::string> args;
  std::string message;  // a part of the one line on stderr
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const BadCall& call, std::ostream* out) {
  *out << call.name;
}

class PlayCommandError : public ::testing::TestWithParam<BadCall> {};

TEST_P(PlayCommandError, GivesOneLineOnStderrAndExitCodeTwo) {
  const ToolRun run = RunTool(GetParam().args);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  // Must stop the test here: for an empty string find gives npos and size() - 1 wraps round to the
  // same value, so the next check would pass.
  ASSERT_FALSE(run.err.empty());
  // The first line break is also the last character, which proves one line, properly ended.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  // With start position 0, rfind can match only at the beginning, so this tests the prefix.
  EXPECT_EQ(run.err.rfind("quorbel-levels: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// Lines and columns in the TAPE messages count from 1, and a token is reported where it begins. In
// "R *\n  R Q" the second line has two spaces, R in column 3, a space, then Q in column 5. In "R
// 12 # ..." the count starts in column 3, and the text after # does not serve as its token. Levels
// 0 and 10 lie just outside the range 1 to 9.
INSTANTIATE_TEST_SUITE_P(
    Calls, PlayCommandError,
    ::testing::Values(
        BadCall{"SourceNeitherBuiltinNorFile",
                {"play", "no-such-set.lvl", "1", "R"},
                "no-such-set.lvl"},
        BadCall{"LevelNotANumber",
                {"play", "builtin", "zwei", "R"},
                "LEVEL „zwei“ ist keine ganze Zahl."},
        BadCall{"LevelWithTrailingText",
                {"play", "builtin", "2x", "R"},
                "LEVEL „2x“ ist keine ganze Zahl."},
        BadCall{
            "LevelZero", {"play", "builtin", "0", "R"}, "LEVEL 0 liegt nicht zwischen 1 und 9."},
        BadCall{
            "LevelTen", {"play", "builtin", "10", "R"}, "LEVEL 10 liegt nicht zwischen 1 und 9."},
        BadCall{"UnknownToken",
                {"play", "builtin", "1", "R *\n  R Q"},
                "TAPE: unbekanntes Zeichen 'Q' in Zeile 2, Spalte 5"},
        BadCall{"UnterminatedPassword",
                {"play", "builtin", "1", "R P\"Mondschub"},
                "TAPE: Passwort ohne schließendes Anführungszeichen in Zeile 1, Spalte 3"},
        BadCall{"CountWithoutToken",
                {"play", "builtin", "1", "R 12 # twelve of what?"},
                "TAPE: Anzahl ohne Zeichen danach in Zeile 1, Spalte 3"},
        BadCall{"TapeFileMissing",
                {"play", "builtin", "1", "@" + TapePath("no-such.tape")},
                "Die Datei „" + TapePath("no-such.tape") +
                    "“ kann nicht geöffnet werden (Datei oder Ordner nicht gefunden)."},
        BadCall{"TapeFileIsAFolder",
                {"play", "builtin", "1", "@" + TapePath("")},
                "“ kann nicht geöffnet werden (das ist ein Ordner)."},
        BadCall{"TapeMissing", {"play", "builtin", "1"}, "Es fehlt das Argument TAPE."},
        BadCall{"NoCommand",
                {},
                "Es fehlt der Befehl (play, check, scramble, unscramble, render, link, solve, "
                "analyse, generate, gallery)."},
        BadCall{"ExtraArgument", {"play", "builtin", "1", "R", "L"}, "Unerwartete Argumente: L."}),
    [](const auto& info) { return info.param.name; });

// The help of the tool and of each command is German, CLI11's own labels too.
TEST(LevelsToolHelp, IsGerman) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"play", "--help"},
                                             {"check", "--help"},
                                             {"scramble", "--help"},
                                             {"unscramble", "--help"},
                                             {"render", "--help"},
                                             {"solve", "--help"}}) {
    SCOPED_TRACE(args[0]);
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Aufruf: "), std::string::npos) << run.out;
    // Matches the heading, the line break and the column spacing exactly, so --help has to stay
    // the first option listed.
    EXPECT_NE(
        run.out.find("Optionen:\n  -h,--help                   Diese Hilfe zeigen und beenden"),
        std::string::npos)
        << run.out;
    // The search is case-sensitive and looks inside words, hence the spaces around "the".
    for (const char* english : {"Usage", "Options", "Subcommand", "SUBCOMMAND", "Positionals",
                                "REQUIRED", "TEXT", "Print this", " the "}) {
      EXPECT_EQ(run.out.find(english), std::string::npos) << english << " in\n" << run.out;
    }
  }
}

TEST(PlayCommand, PrintsTheFinalStateAsOneJsonLine) {
  const ToolRun run = RunTool({"play", "builtin", "1", "L * U *"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);

  // ordered_json keeps the keys in the order they were printed; plain json would sort them and the
  // comparison with the expected order would fail.
  const auto state = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& item : state.items()) keys.push_back(item.key());
  const std::vector<std::string> expected = {
      "LevelNo",  "LevelCount", "SunsLeft",  "ChargesLeft", "FieldsLeft", "PlayerX",
      "PlayerY",  "EarthCol",   "EarthRow",  "ChargeCol",   "ChargeRow",  "FieldCol",
      "FieldRow", "Timer1",     "Playfield", "Panels",      "Messages"};
  EXPECT_EQ(keys, expected);

  // Left onto the stardust, up onto the first sun of the top row.
  EXPECT_EQ(state["LevelNo"], 1);
  EXPECT_EQ(state["SunsLeft"], 59);
  // Positions are in pixels, 32 to a cell: column 1 gives 32, row 0 gives 0.
  EXPECT_EQ(state["PlayerX"], 32);
  EXPECT_EQ(state["PlayerY"], 0);
  EXPECT_EQ(state["Timer1"], false);
  const std::string playfield = state["Playfield"];
  // 20 columns by 12 rows, stored row after row: cell (c, r) is at r * 20 + c, so (1, 1) is
  // character 21.
  ASSERT_EQ(playfield.size(), 240u);
  EXPECT_EQ(playfield.substr(0, 3), "403");   // the player on the sun he took at (1, 0)
  EXPECT_EQ(playfield.substr(20, 3), "455");  // (1, 1) dug, (2, 1) left empty
  // The number is right-aligned to ten characters, so the spaces count.
  EXPECT_EQ(state["Panels"][0], "        59");
  EXPECT_TRUE(state["Messages"].empty());
}

// BuiltinLevels counts from 0, so index 6 is level 7. Its password is stored scrambled and has to
// be decoded before it goes into the tape between quotation marks.
TEST(PlayCommand, PasswordInTheTapeStartsItsLevel) {
  // Level 1 is laid; the password of level 7 takes the player there.
  const std::string password = GameScrambler::dekodieren(BuiltinLevels[6].ScrambledPassword);
  const ToolRun run = RunTool({"play", "builtin", "1", "R * P\"" + password + "\" L"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Plain json is enough here, as values are only looked up by key.
  const auto state = nlohmann::json::parse(run.out);
  EXPECT_EQ(state["LevelNo"], 7);
  EXPECT_EQ(state["Panels"][3], "Level 7, Passwort: " + password);
}

}  // namespace

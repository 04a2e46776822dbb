// The tape grammar: tokens, counts, comments and white space, passwords, and the places its
// errors name; and what the steps do when played.
#include "engine/Tape.h"

#include <gtest/gtest.h>

#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "engine/GameScrambler.h"
#include "engine/HeadlessHost.h"
#include "support/TestLevels.h"

using namespace quorbel;

namespace {

using Kind = TapeStep::Kind;

// A step as the test writes it down: kind, key or password, count, line and column.
struct Step {
  Kind kind;
  std::uint16_t key;
  std::string password;
  std::uint32_t count;
  int line;
  int column;
};

// Both forms written out the same way, so that a mismatch shows every field.
std::string Describe(Kind kind, std::uint16_t key, const std::string& password, std::uint32_t count,
                     int line, int column) {
  return "kind " + std::to_string(static_cast<int>(kind)) + ", key " + std::to_string(key) + ", '" +
         password + "' x" + std::to_string(count) + " at " + std::to_string(line) + ":" +
         std::to_string(column);
}
std::string Describe(const TapeStep& s) {
  return Describe(s.kind, s.key, s.password, s.count, s.line, s.column);
}
std::string Describe(const Step& s) {
  return Describe(s.kind, s.key, s.password, s.count, s.line, s.column);
}

struct GoodTape {
  const char* name;
  std::string text;
  std::vector<Step> steps;
};

void PrintTo(const GoodTape& tape, std::ostream* out) {
  *out << tape.name;
}

class TapeParses : public ::testing::TestWithParam<GoodTape> {};

TEST_P(TapeParses, IntoItsSteps) {
  const auto steps = ParseTape(GetParam().text);
  ASSERT_EQ(steps.size(), GetParam().steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(Describe(steps[i]), Describe(GetParam().steps[i])) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tapes, TapeParses,
    ::testing::Values(
        GoodTape{"Empty", "", {}},
        GoodTape{"OnlyBlanksAndComments", "  \t\n# L R U D\n   # *\n", {}},
        GoodTape{"EveryKey",
                 "LRUDSEXK",
                 {{Kind::Key, Key::Left, "", 1, 1, 1},
                  {Kind::Key, Key::Right, "", 1, 1, 2},
                  {Kind::Key, Key::Up, "", 1, 1, 3},
                  {Kind::Key, Key::Down, "", 1, 1, 4},
                  {Kind::Key, Key::Space, "", 1, 1, 5},
                  {Kind::Key, Key::Return, "", 1, 1, 6},
                  {Kind::Key, Key::Escape, "", 1, 1, 7},
                  {Kind::Key, 65, "", 1, 1, 8}}},
        GoodTape{"IntervalsAndWaits",
                 ". *",
                 {{Kind::Interval, 0, "", 1, 1, 1}, {Kind::UntilTimerOff, 0, "", 1, 1, 3}}},
        GoodTape{"CommentsEndAtTheLineEnd",
                 "R # a comment with L and *\n\tU",
                 {{Kind::Key, Key::Right, "", 1, 1, 1}, {Kind::Key, Key::Up, "", 1, 2, 2}}},
        GoodTape{"CountsRepeatTheTokenAfterThem",
                 "3R 10. 007*",
                 {{Kind::Key, Key::Right, "", 3, 1, 1},
                  {Kind::Interval, 0, "", 10, 1, 4},
                  {Kind::UntilTimerOff, 0, "", 7, 1, 8}}},
        GoodTape{"LargestCount", "10000000L", {{Kind::Key, Key::Left, "", 10'000'000, 1, 1}}},
        GoodTape{"CountAcrossBlanksAndAComment",
                 "12 # twelve steps down\n D",
                 {{Kind::Key, Key::Down, "", 12, 1, 1}}},
        GoodTape{
            "Password",
            "P\"Gehe zu #3\"L",
            {{Kind::Password, 0, "Gehe zu #3", 1, 1, 1}, {Kind::Key, Key::Left, "", 1, 1, 14}}},
        GoodTape{"EmptyPasswordOverALineBreak",
                 "P\"\"\n2P\"a\nb\"",
                 {{Kind::Password, 0, "", 1, 1, 1}, {Kind::Password, 0, "a\nb", 2, 2, 1}}}),
    [](const auto& info) { return info.param.name; });

struct BadTape {
  const char* name;
  std::string text;
  std::string message;
};

void PrintTo(const BadTape& tape, std::ostream* out) {
  *out << tape.name;
}

class TapeRejects : public ::testing::TestWithParam<BadTape> {};

TEST_P(TapeRejects, NamingThePlace) {
  try {
    ParseTape(GetParam().text);
    FAIL() << "no error";
  } catch (const TapeError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tapes, TapeRejects,
    ::testing::Values(
        BadTape{"UnknownLetter", "R\n  q", "TAPE: unbekanntes Zeichen 'q' in Zeile 2, Spalte 3"},
        // A count before the bad character: the message names the character's place.
        BadTape{"UnknownLetterAfterACount", "R 12 # zwölf\n q",
                "TAPE: unbekanntes Zeichen 'q' in Zeile 2, Spalte 2"},
        BadTape{"PasswordWithoutQuotesAfterACount", "3 P x",
                "TAPE: P braucht ein Passwort in doppelten Anführungszeichen in Zeile 1, Spalte 3"},
        BadTape{"ControlCharacter", "R\x01",
                "TAPE: unbekanntes Zeichen mit dem Code 1 in Zeile 1, Spalte 2"},
        BadTape{"CountAtTheEnd", "R 5 # five",
                "TAPE: Anzahl ohne Zeichen danach in Zeile 1, Spalte 3"},
        BadTape{"CountAboveTheLimit", "10000001R",
                "TAPE: Anzahl über 10000000 in Zeile 1, Spalte 1"},
        BadTape{"PasswordWithoutQuotes", "P Mondschub",
                "TAPE: P braucht ein Passwort in doppelten Anführungszeichen in Zeile 1, Spalte 1"},
        BadTape{"PasswordNotClosed", "L\n P\"Mond",
                "TAPE: Passwort ohne schließendes Anführungszeichen in Zeile 2, Spalte 2"}),
    [](const auto& info) { return info.param.name; });

class TapePlay : public ::testing::Test {
 protected:
  TapePlay() {
    engine.SetUpBuiltinLevels();
    engine.LevelNo = 0;
    engine.NextLevel();
  }
  void Play(std::string_view text) { PlayTape(engine, ParseTape(text)); }

  HeadlessHost host;
  GameEngine engine{host};
};

// The game window's replay plays a tape one repetition at a time.
TEST_F(TapePlay, APlayerPlaysOneRepetitionOfAStepAtATime) {
  engine.SetLevelSet({TestLevels::ExampleLevel()});  // the player at (1, 1) in stardust
  engine.LevelNo = 0;
  engine.NextLevel();
  TapePlayer player(ParseTape("2R D"));
  for (const auto& [column, row] : {std::pair{2, 1}, {3, 1}, {3, 2}}) {
    ASSERT_FALSE(player.AtEnd());
    player.PlayNext(engine);
    EXPECT_EQ(engine.PlayerX, TileSize * column);
    EXPECT_EQ(engine.PlayerY, TileSize * row);
  }
  EXPECT_TRUE(player.AtEnd());
}

TEST(TapeKeyTokens, NameEachKeyOnce) {
  for (const TapeKeyToken& entry : TapeKeyTokens) {
    EXPECT_EQ(TapeTokenOfKey(entry.key), entry.token);
    EXPECT_EQ(ParseTape(std::string(1, entry.token)).at(0).key, entry.key);
  }
  EXPECT_EQ(TapeTokenOfKey(Key::F1), std::nullopt);
}

TEST_F(TapePlay, PasswordJumpsToItsLevelAndAWrongOneRestarts) {
  const std::string fifth = GameScrambler::dekodieren(BuiltinLevels[4].ScrambledPassword);
  Play("P\"" + fifth + "\"");
  EXPECT_EQ(engine.LevelNo, 5);
  EXPECT_EQ(engine.FieldsLeft, 2);

  Play("E P\"Mondkuchen\"");  // a field raised, then a password of no level
  EXPECT_EQ(engine.LevelNo, 5);
  EXPECT_EQ(engine.FieldsLeft, 2);
  EXPECT_EQ(engine.FieldCol, -1);
}

TEST_F(TapePlay, AnIntervalTicksOnlyWhileTheTimerRuns) {
  Play("K");  // level 1 at rest: the key switches the timer on, the tick finds nothing moving
  EXPECT_TRUE(engine.Timer1());
  Play(".");
  EXPECT_FALSE(engine.Timer1());
  Play("3.");
  EXPECT_FALSE(engine.Timer1());
}

// A moon over a free cell stays until a key switches the timer on: a level starts with the
// timer off.
TEST_F(TapePlay, AnIntervalBeforeAnyKeyLeavesAMoonOverAFreeCell) {
  LevelEntry level = TestLevels::ExampleLevel();
  level.Map[4 * 20 + 6] = '5';  // below the moon at (6, 3)
  engine.SetLevelSet({level});
  engine.LevelNo = 0;
  engine.NextLevel();
  Play("3.");
  EXPECT_EQ(engine.Playfield(6, 3), CellMoon);
  EXPECT_EQ(engine.Playfield(6, 4), CellEmpty);
  Play("K .");
  EXPECT_EQ(engine.Playfield(6, 4), CellMoon);
}

TEST_F(TapePlay, APasswordWithUmlautsReachesItsLevel) {
  LevelCollection levels = TestLevels::MadeUpLevels(2);
  levels[1].Password =
      "Gr\xF6\xDF"
      "e\x80";  // "Größe€" in the code page of level files
  engine.SetLevelSet(levels);
  engine.LevelNo = 0;
  engine.NextLevel();
  Play("P\"Größe€\"");
  EXPECT_EQ(engine.LevelNo, 2);
}

TEST_F(TapePlay, WaitingRunsTicksUntilTheMoonsHaveSettled) {
  // Level 1: the player digs column 1 and then column 2 below the start cell; leaving (2, 2)
  // lets the moon at (3, 1) roll into it, and it falls on down the dug column.
  Play("L D D D R U U L");
  EXPECT_EQ(engine.Playfield(3, 1), CellMoon);
  Play(".");
  EXPECT_EQ(engine.Playfield(2, 2), CellMoon);
  EXPECT_TRUE(engine.Timer1());
  Play("*");
  EXPECT_FALSE(engine.Timer1());
  EXPECT_EQ(engine.Playfield(2, 2), CellEmpty);
  EXPECT_EQ(engine.Playfield(2, 4), CellMoon);
  EXPECT_TRUE(host.outcomes.empty());
}

}  // namespace

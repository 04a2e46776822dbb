// The built-in level set: every map well-formed, the granted charges and fields, the
// passwords, and a tape per level that wins it.
#include "engine/BuiltinLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/GameEngine.h"
#include "engine/GameScrambler.h"
#include "engine/HeadlessHost.h"
#include "engine/Tape.h"
#include "levels/FileAccess.h"
#include "support/TestTapes.h"

using namespace quorbel;

namespace {

// Decodes the stored password with GameScrambler. The password test encodes the result again, and
// the tape test looks for it in the status panel.
std::string Plain(const BuiltinLevel& level) {
  return GameScrambler::dekodieren(level.ScrambledPassword);
}

long CountOf(std::string_view map, char digit) {
  return std::count(map.begin(), map.end(), digit);
}

TEST(BuiltinLevels, EveryMapHoldsOnePlayerOneEarthAndOnlyPlainCells) {
  for (std::size_t i = 0; i < BuiltinLevels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const std::string_view map = BuiltinLevels[i].Map;
    // A map is 12 rows of 20 cells. ASSERT ends the whole test at the first map of another size,
    // so later levels then go unchecked.
    ASSERT_EQ(map.size(), 240u);
    EXPECT_EQ(CountOf(map, '0'), 1);
    EXPECT_EQ(CountOf(map, '6'), 1);
    EXPECT_GT(CountOf(map, '3'), 0) << "a level without suns is won by stepping on the earth";
    EXPECT_TRUE(
        std::all_of(map.begin(), map.end(), [](char ch) { return ch >= '0' && ch <= '6'; }));
  }
}

TEST(BuiltinLevels, LevelOneIsTheWorkedExample) {
  const std::string_view map = BuiltinLevels[0].Map;
  EXPECT_EQ(CountOf(map, '3'), 60);
  EXPECT_EQ(CountOf(map, '2'), 29);
  // A cell's index is 20 * row + column: 22 is row 1, column 2, and 51 below is row 2, column 11,
  // both counted from 0.
  EXPECT_EQ(map.find('0'), 20u * 1 + 2);
  EXPECT_EQ(map.find('6'), 20u * 2 + 11);
  EXPECT_EQ(map.substr(0, 20), "43333333333333333333");
  EXPECT_EQ(map.substr(220, 20), "44444444444444444443");
}

TEST(BuiltinLevels, ChargesAndFieldsAreThoseOfTheSet) {
  // Each pair is charges, then fields, with level 1 at index 0; level 6 has {3, 1}. The loop runs
  // over BuiltinLevels, so this table needs an entry for every level there.
  const std::array<std::pair<int, int>, 9> chargesAndFields = {
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 2}, {3, 1}, {2, 2}, {1, 0}, {1, 0}}};
  for (std::size_t i = 0; i < BuiltinLevels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    EXPECT_EQ(BuiltinLevels[i].Charges, chargesAndFields[i].first);
    EXPECT_EQ(BuiltinLevels[i].Fields, chargesAndFields[i].second);
  }
}

TEST(BuiltinLevels, PasswordsAreDistinctWordsOfTheGivenLengths) {
  const std::array<std::size_t, 9> lengths = {9, 9, 7, 6, 7, 11, 8, 13, 12};
  std::set<std::string> seen;
  for (std::size_t i = 0; i < BuiltinLevels.size(); ++i) {
    const std::string plain = Plain(BuiltinLevels[i]);
    SCOPED_TRACE("level " + std::to_string(i + 1) + ": " + plain);
    EXPECT_EQ(plain.size(), lengths[i]);
    // The lambda takes unsigned char because std::isalpha is undefined for negative values other
    // than EOF, which a plain char may hold.
    EXPECT_TRUE(
        std::all_of(plain.begin(), plain.end(), [](unsigned char ch) { return std::isalpha(ch); }));
    EXPECT_NE(plain, std::string(BuiltinLevels[i].ScrambledPassword)) << "stored unscrambled";
    // Encoding the decoded word must give back the stored text, so both directions of the
    // scrambler have to agree on these passwords.
    EXPECT_EQ(GameScrambler::kodieren(plain), BuiltinLevels[i].ScrambledPassword);
    EXPECT_TRUE(seen.insert(plain).second) << "a password two levels share jumps to the later one";
  }
}

class BuiltinLevelPlay : public ::testing::TestWithParam<int> {};

// The moons stand still until the first key; after it, and all the moons have settled, the
// player is still alive: no level opens with a death he cannot avoid.
TEST_P(BuiltinLevelPlay, SurvivesTheFirstKeyAndTheMoonsSettling) {
  HeadlessHost host;
  GameEngine engine(host);
  engine.SetUpBuiltinLevels();
  // NextLevel moves on by one before it lays the level, so the number set here is one lower than
  // the level wanted.
  engine.LevelNo = GetParam() - 1;
  engine.NextLevel();
  PlayTape(engine, ParseTape("K *"));
  EXPECT_TRUE(host.outcomes.empty());
  EXPECT_EQ(engine.LevelNo, GetParam());
  // PlayerX and PlayerY are pixel positions; dividing by TileSize gives the column and row that
  // Playfield takes.
  EXPECT_EQ(engine.Playfield(engine.PlayerX / TileSize, engine.PlayerY / TileSize), CellPlayer);
}

// Range leaves out its end, so this runs levels 1 to 9.
INSTANTIATE_TEST_SUITE_P(OneToNine, BuiltinLevelPlay, ::testing::Range(1, 10));

// A tape of a built-in level: the hand-made one ("builtin-N.tape") or the one that
// `quorbel-levels solve` found ("solver-N.tape").
struct LevelTape {
  int level;
  const char* maker;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LevelTape. Failures then name the tape, such as "solver-3", instead of dumping its bytes.
void PrintTo(const LevelTape& tape, std::ostream* out) {
  *out << tape.maker << "-" << tape.level;
}

std::vector<LevelTape> AllTapes() {
  std::vector<LevelTape> tapes;
  for (const char* maker : {"builtin", "solver"}) {
    for (int level = 1; level <= 9; ++level) tapes.push_back({level, maker});
  }
  return tapes;
}

class BuiltinLevelTape : public ::testing::TestWithParam<LevelTape> {};

// Each tape wins its level on the game's rules, without a lost attempt on the way; the next
// level is then laid, or after the last one the closing message follows.
TEST_P(BuiltinLevelTape, WinsItsLevel) {
  const int level = GetParam().level;
  const std::string path =
      TapePath(std::string(GetParam().maker) + "-" + std::to_string(level) + ".tape");
  std::string tape;
  FileProblem error;
  ASSERT_TRUE(ReadWholeFile(path, tape, error)) << FileProblemText(error);
  HeadlessHost host;
  GameEngine engine(host);
  engine.SetUpBuiltinLevels();
  engine.LevelNo = level - 1;
  engine.NextLevel();
  PlayTape(engine, ParseTape(tape));

  if (level < 9) {
    // The whole list is compared, so a lost attempt before the win fails the test even if the
    // level is won afterwards.
    EXPECT_EQ(host.outcomes, std::vector<Outcome>{Outcome::LevelWon});
    EXPECT_EQ(engine.LevelNo, level + 1);
    // The array counts from 0, so index `level` is the following level: after level 3, entry 3 is
    // level 4. Level 9 has no such entry and takes the other branch.
    const auto& next = BuiltinLevels[static_cast<std::size_t>(level)];
    EXPECT_EQ(engine.SunsLeft, CountOf(next.Map, '3'));
    EXPECT_EQ(host.panels[3], "Level " + std::to_string(level + 1) + ", Passwort: " + Plain(next));
  } else {
    // ASSERT stops here when the tape did not win, before back() is called on the messages, which
    // needs a list that is not empty.
    ASSERT_EQ(host.outcomes, std::vector<Outcome>{Outcome::LastLevelWon});
    EXPECT_EQ(host.messages.back().Text, "Tja nu, das wars dann schon.");
    EXPECT_EQ(engine.LevelNo, 9);
    EXPECT_EQ(engine.SunsLeft, 0);
    // No further level is laid after the last one, so the player is still on the earth's cell,
    // compared here in pixels.
    EXPECT_EQ(engine.PlayerX, TileSize * engine.EarthCol);
    EXPECT_EQ(engine.PlayerY, TileSize * engine.EarthRow);
  }
}

INSTANTIATE_TEST_SUITE_P(HandMadeAndSolved, BuiltinLevelTape, ::testing::ValuesIn(AllTapes()),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, hence "builtin3" without the hyphen that PrintTo writes.
                           return std::string(info.param.maker) + std::to_string(info.param.level);
                         });

}  // namespace

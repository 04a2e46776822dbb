// Jumping to a level by its password.
#include "levels/LevelFile.h"
#include "support/GameFixture.h"

using namespace quorbel;

namespace {

// Level i has i suns, i mod 4 charges and i mod 3 fields, so the level laid shows which one
// it is.
LevelCollection Set(const std::vector<std::string>& passwords) {
  LevelCollection levels;
  for (std::size_t i = 0; i < passwords.size(); ++i) {
    // The index counts from 0 and levels from 1: index 6 is level 7, with 7 suns, 3 charges and 1
    // field. The suns share one row, so a set must not have more than 20 levels.
    const std::string suns(i + 1, '*');
    levels.push_back(Level({"@E", suns}, {.charges = static_cast<int>((i + 1) % 4),
                                          .fields = static_cast<int>((i + 1) % 3),
                                          .password = passwords[i]}));
  }
  return levels;
}

// The order matters, since the cases below expect level numbers. Levels 3 and 4 share a password.
// Levels 7 and 13 hold single bytes of the code page, not UTF-8. The literal is split before "e"
// because the hex escape would otherwise take that letter as another digit.
const std::vector<std::string> Passwords{"Erster",
                                         "Zweiter",
                                         "Doppelt",
                                         "Doppelt",
                                         "",
                                         "Mit Ziffer 7",
                                         "Gr\xF6\xDF"
                                         "e",
                                         "",
                                         "Neun",
                                         "Zehnter",
                                         "Elf",
                                         "Mond?",
                                         "Mond\x80"};

// For a password that matches nothing, level and shown are those of level 2, the one being played
// when the jump is made.
struct JumpCase {
  const char* name;
  std::string typed;  // UTF-8, as the dialog and the tape hand it over
  int level;
  const char* shown;  // the password in the status bar, UTF-8
};
void PrintTo(const JumpCase& c, std::ostream* os) {
  *os << c.name;
}

class PasswordTest : public GameTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(PasswordTest, StartsTheMatchingLevelOrRestarts) {
  const JumpCase& jump = GetParam();
  Play(Set(Passwords));
  engine.LevelNo = 1;
  engine.NextLevel();  // level 2 is being played
  // Down takes one of the two suns. Without this a restart could not be told from a jump that did
  // nothing: afterwards the count must be 2 again and the player back at (0, 0).
  engine.FormKeyDown(Key::Down);
  ASSERT_EQ(engine.SunsLeft, 1);

  engine.JumpToTypedPassword(jump.typed);

  EXPECT_EQ(engine.LevelNo, jump.level);
  EXPECT_EQ(engine.SunsLeft, jump.level);
  EXPECT_EQ(engine.ChargesLeft, jump.level % 4);
  EXPECT_EQ(engine.FieldsLeft, jump.level % 3);
  EXPECT_EQ(PlayerCell(), (Cell{0, 0}));
  EXPECT_EQ(host.panels[3], "Level " + std::to_string(jump.level) + ", Passwort: " + jump.shown);
  // An unknown password is no error; the level just starts again.
  EXPECT_TRUE(host.errors.empty());
}

// "Mond?" is a password of its own so that a lossy conversion shows: if the character outside the
// code page became a question mark, level 12 would start instead of level 2 again.
INSTANTIATE_TEST_SUITE_P(
    Typed, PasswordTest,
    testing::Values(JumpCase{"First", "Erster", 1, "Erster"},
                    JumpCase{"HighestOfTwoWins", "Doppelt", 4, "Doppelt"},
                    JumpCase{"EmptyStartsHighestEmpty", "", 8, ""},
                    JumpCase{"DigitsAndBlanks", "Mit Ziffer 7", 6, "Mit Ziffer 7"},
                    JumpCase{"Umlauts", "Größe", 7, "Größe"},
                    JumpCase{"EuroSignIsByte0x80", "Mond€", 13, "Mond€"},
                    JumpCase{"QuestionMark", "Mond?", 12, "Mond?"},
                    JumpCase{"OutsideTheCodePageRestarts", "Mond一", 2, "Zweiter"},
                    JumpCase{"TenthLevel", "Zehnter", 10, "Zehnter"},
                    JumpCase{"Eleventh", "Elf", 11, "Elf"},
                    JumpCase{"OtherCaseRestarts", "erster", 2, "Zweiter"},
                    JumpCase{"TrailingBlankRestarts", "Erster ", 2, "Zweiter"},
                    JumpCase{"UnknownRestarts", "Nix", 2, "Zweiter"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file whose levels have no password: each gets its default one, and typing it starts that
// level, also where one default password begins with another ("Komet7", "Komet77").
TEST_F(GameTest, TheDefaultPasswordsOfAFileStartTheirLevels) {
  std::string file = "[Anzahlen]\r\nLevel=120\r\n";
  for (int k = 1; k <= 120; ++k) {
    // Gives 1 to 19 suns, which fit into one row. Level 7 has 8 suns and level 77 has 2, so a
    // mix-up of the two shows in the count as well as in LevelNo.
    const std::string suns(static_cast<std::size_t>(k % 19 + 1), '*');
    file += "[Level" + std::to_string(k) + "]\r\nLevel=" + Level({"@E", suns}).Map + "\r\n";
  }
  Play(ReadPlainLevelFile(file).levels);
  // The jumps go up and at last back to 1, whose password also begins those of 100 and 120; a
  // comparison by beginning alone could pick the wrong level.
  for (const int level : {7, 77, 78, 100, 120, 1}) {
    const std::string password = "Komet" + std::to_string(level);
    engine.JumpToTypedPassword(password);
    EXPECT_EQ(engine.LevelNo, level) << password;
    EXPECT_EQ(engine.SunsLeft, level % 19 + 1) << password;
    EXPECT_EQ(host.panels[3], "Level " + std::to_string(level) + ", Passwort: " + password);
  }
}

TEST_F(GameTest, EmptyPasswordWithoutAnEmptyOneRestarts) {
  Play(Set({"a", "b"}));
  // Takes the only sun of level 1, so that the count of 1 below proves the restart.
  engine.FormKeyDown(Key::Down);
  engine.JumpToPassword("");
  EXPECT_EQ(engine.LevelNo, 1);
  EXPECT_EQ(engine.SunsLeft, 1);
  EXPECT_EQ(PlayerCell(), (Cell{0, 0}));
}

}  // namespace

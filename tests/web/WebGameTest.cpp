// The browser edition's host: the desktop's order around message boxes on an event-driven
// page, level links, "Level laden" and "BildSpeichern".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HelpTexts.h"
#include "engine/KeyCodes.h"
#include "engine/LevelSetLoading.h"
#include "levels/LevelFile.h"
#include "levels/LevelLink.h"
#include "support/LegendMap.h"
#include "texts/ProgramVersion.h"
#include "web/WebGame.h"

using namespace quorbel;

namespace {

// A page that records what the host asks of it.
class RecordingPage : public PageBridge {
 public:
  void Present(const std::uint8_t* rgba, int, int, int, int) override {
    frame = rgba;
    log.push_back("present");
  }
  void SetPanel(int panel, const std::string& text) override {
    panels.at(static_cast<std::size_t>(panel)) = text;
  }
  void ShowMessageBox(const std::string& caption, const std::string& text, bool) override {
    log.push_back("box " + caption + ": " + text);
  }
  void SetTimer(bool enabled) override { timer = enabled; }
  void PlaySound(SoundId) override {}
  bool SoundPlaying() override { return false; }

  std::vector<std::string> log;
  const std::uint8_t* frame = nullptr;  // the whole 640 x 384 image data
  std::array<std::string, 4> panels;
  bool timer = false;
};

// Play() goes in through OpenLink() and then clears the log, so a test sees only the entries that
// follow; panels and timer keep what the opening set. The page is declared before the game because
// the game is built with it.
class WebGameTest : public testing::Test {
 protected:
  void Play(const LevelCollection& levels) {
    game.OpenLink(WritePlainLevelFile(levels));
    page.log.clear();
  }

  RecordingPage page;
  WebGame game{page};
};

// The Won case below solves the first of these maps with two steps right.
const LevelCollection TwoLevels = {Level({"@*E"}, {.password = "Eins"}),
                                   Level({"@E"}, {.password = "Zwei"})};

// Each case supplies the map of level 1; level 2 is the same for both. The panel afterwards tells
// which level was laid: the next one after a win, level 1 again after a loss.
struct BoxCase {
  const char* name;
  Rows rows;
  std::vector<std::uint16_t> keys;  // then ticks until the box opens
  std::string box;
  std::string panelAfter;
};
// GoogleTest finds this by its name and signature and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxOrderTest : public WebGameTest, public testing::WithParamInterface<BoxCase> {};

// The box opens over the frame that ended the attempt; the frame and the panels of the level
// laid after it appear only once the box is closed, and nothing moves while it is open.
TEST_P(BoxOrderTest, NextLevelAppearsOnlyAfterTheBox) {
  const BoxCase& c = GetParam();
  Play({Level(c.rows, {.password = "Eins"}), TwoLevels[1]});
  for (const auto key : c.keys) game.KeyDown(key);
  // Ten ticks at most, so a box that never opens fails the assertion below instead of hanging the
  // test.
  for (int tick = 0; tick < 10 && !game.MessageOpen(); ++tick) game.Tick();
  ASSERT_TRUE(game.MessageOpen());
  ASSERT_FALSE(page.log.empty());
  EXPECT_EQ(page.log.back(), "box " + c.box);
  // Panel 3 must still name level 1 here, even when the attempt was won.
  EXPECT_EQ(page.panels[3], "Level 1, Passwort: Eins");
  EXPECT_FALSE(page.timer);

  // A key and a tick are both tried against the open box; neither may change the playfield or
  // reach the page.
  const std::string stateWhileOpen = Show(game.Engine().Playfield);
  page.log.clear();
  game.KeyDown(Key::Right);
  game.Tick();
  EXPECT_EQ(Show(game.Engine().Playfield), stateWhileOpen);
  EXPECT_TRUE(page.log.empty());

  game.MessageClosed();
  EXPECT_FALSE(game.MessageOpen());
  // The log was emptied while the box was open, so this demands exactly one present and no second
  // box.
  EXPECT_EQ(page.log, std::vector<std::string>{"present"});
  EXPECT_EQ(page.panels[3], c.panelAfter);
  // The timer was off during the box; now it must agree with the engine again, whichever state the
  // engine wants.
  EXPECT_EQ(page.timer, game.Engine().Timer1());
}

// The lambda turns each case's name into the last part of the test's name, so a name may hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(WebGame, BoxOrderTest,
                         testing::Values(BoxCase{"Won",
                                                 {"@*E"},
                                                 {Key::Right, Key::Right},
                                                 "Glückwunsch: Level geschafft!",
                                                 "Level 2, Passwort: Zwei"},
                                         BoxCase{"HitByAMoon",
                                                 {"o#E", ".", "@"},
                                                 {Key::A},
                                                 "Autsch: Level nicht geschafft.",
                                                 "Level 1, Passwort: Eins"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page's own pictures (status bar, pad, help) are the pictures the playfield shows.
TEST_F(WebGameTest, CanvasPicturesAreThePlayfieldsCells) {
  Play({Level({"@:o*#.Ex|"}, {.password = "Eins"})});  // kind k in column k of the start frame
  ASSERT_NE(page.frame, nullptr);
  for (int kind = 1; kind <= CellEnergyField; ++kind) {
    const CanvasPicture picture = CanvasPictureOf(kind);
    for (int row = 0; row < TileSize; ++row) {
      const std::uint8_t* line =
          page.frame + (std::size_t{PlayfieldWidth} * row + std::size_t{TileSize} * kind) * 4;
      ASSERT_TRUE(std::equal(line, line + TileSize * 4, picture.begin() + row * TileSize * 4))
          << "kind " << kind << ", row " << row;
    }
  }
  EXPECT_THROW(CanvasPictureOf(PictureCount), std::out_of_range);
}

TEST_F(WebGameTest, BoxesOpenOneAfterTheOther) {
  game.Start();
  game.LoadLevelFile("no level file");
  game.About();
  ASSERT_EQ(page.log.size(), 2u);
  EXPECT_EQ(page.log.back(), "box Fehler: " + Text(TextId::NoLevelData));
  game.MessageClosed();
  // "Über" names the version and the licence.
  EXPECT_EQ(page.log.back().rfind("box Über: Quorbel\r\n", 0), 0u) << page.log.back();
  EXPECT_NE(page.log.back().find("Version " + std::string(ProgramVersion) +
                                 ", freie Software unter der MIT-Lizenz (Expat)."),
            std::string::npos)
      << page.log.back();
  EXPECT_TRUE(game.MessageOpen());
  game.MessageClosed();
  EXPECT_FALSE(game.MessageOpen());
}

// A link made by the tool opens its collection at level 1; what cannot be read as one gives
// its box and the built-in levels.
TEST_F(WebGameTest, LinkOpensItsCollection) {
  game.Start();
  const auto bytes = ReadLevelLink(LevelLinkFragment(TwoLevels));
  // Stops the test before an empty result is dereferenced below.
  ASSERT_TRUE(bytes);
  game.OpenLink(*bytes);
  EXPECT_FALSE(game.MessageOpen());
  EXPECT_EQ(game.Engine().LevelCount, 2);
  EXPECT_EQ(page.panels[3], "Level 1, Passwort: Eins");
}

TEST_F(WebGameTest, BrokenLinkGivesTheBuiltinLevels) {
  const std::string plain = WritePlainLevelFile(TwoLevels);
  for (const std::string& bytes : {std::string(), plain.substr(0, plain.size() / 3)}) {
    Play(TwoLevels);
    game.OpenLink(bytes);
    ASSERT_TRUE(game.MessageOpen());
    EXPECT_EQ(page.log.front(), "box Fehler: " + Text(TextId::BrokenLink));
    game.MessageClosed();
    EXPECT_EQ(game.Engine().LevelCount, 9);
    EXPECT_EQ(game.Engine().LevelNo, 1);
  }
}

// A file or a link whose collection holds a level that cannot be played, here one without an
// earth (laid after level 1 it would be won on level 1's earth cell), is refused with that
// level's message; the level being played goes on as it was.
TEST_F(WebGameTest, ACollectionWithAnUnplayableLevelIsRefused) {
  struct Case {
    const char* name;
    LevelEntry second;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no earth", Level({"@*."}),
       "Level 2 kann nicht gespielt werden. Die Karte hat 0 Erdfelder statt genau einem."},
      {"a short map", LevelEntry{"123", "Kaputt", 0, 0},
       "Level 2 kann nicht gespielt werden. Die Karte hat 3 statt 240 Zeichen."},
  };
  for (const Case& c : cases) {
    const LevelCollection levels = {TwoLevels[1], c.second};
    for (const bool link : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (link ? " in a link" : " in a file"));
      Play(TwoLevels);
      game.KeyDown(Key::Right);
      const std::string played = Show(game.Engine().Playfield);
      page.log.clear();
      if (link) {
        game.OpenLink(WritePlainLevelFile(levels));
      } else {
        game.LoadLevelFile(WriteScrambledLevelFile(levels));
      }
      ASSERT_TRUE(game.MessageOpen());
      EXPECT_EQ(page.log.front(), "box Fehler: " + c.message);
      game.MessageClosed();
      EXPECT_EQ(Show(game.Engine().Playfield), played);
      EXPECT_EQ(game.Engine().LevelCount, 2);
      EXPECT_EQ(page.panels[3], "Level 1, Passwort: Eins");
    }
  }
}

TEST_F(WebGameTest, LevelLadenReadsOnlyTheScrambledForm) {
  Play(TwoLevels);
  // One step first, so that the playfield differs from a freshly laid level 1 and a restart could
  // not pass for an untouched game.
  game.KeyDown(Key::Right);
  const std::string played = Show(game.Engine().Playfield);
  game.LoadLevelFile(WritePlainLevelFile({TwoLevels[1]}));
  ASSERT_TRUE(game.MessageOpen());
  game.MessageClosed();
  EXPECT_EQ(Show(game.Engine().Playfield), played);
  EXPECT_EQ(game.Engine().LevelCount, 2);

  // The same level as in the refused attempt, so only the form of the file decides: now it
  // replaces the collection, and the count falls from 2 to 1.
  game.LoadLevelFile(WriteScrambledLevelFile({TwoLevels[1]}));
  EXPECT_FALSE(game.MessageOpen());
  EXPECT_EQ(game.Engine().LevelCount, 1);
  EXPECT_EQ(page.panels[3], "Level 1, Passwort: Zwei");
}

// The desktop skips the names its folder holds; the page counts on past every picture it saved.
TEST_F(WebGameTest, PictureNumbersCountOnPastEverySavedPicture) {
  Play(TwoLevels);
  EXPECT_EQ(game.SavePicture().name, "Level1_0.bmp");
  EXPECT_EQ(game.SavePicture().name, "Level1_1.bmp");
  game.KeyDown(Key::Escape);
  const auto picture = game.SavePicture();
  EXPECT_EQ(picture.name, "Level1_2.bmp");
  EXPECT_EQ(picture.bytes.size(), 54u + 640u * 384u * 3u);

  // A later visit: the counts it was given, level by level.
  WebGame later{page};
  later.SetSavedPictures(game.Saved());
  later.Start();
  EXPECT_EQ(later.SavePicture().name, "Level1_3.bmp");
  later.Resume("", 2);
  EXPECT_EQ(later.SavePicture().name, "Level2_0.bmp");
}

struct ResumeCase {
  const char* name;
  std::string collection;
  int levelNo;
  int levelCount, levelNoAfter;
};
void PrintTo(const ResumeCase& c, std::ostream* os) {
  *os << c.name;
}

class ResumeTest : public WebGameTest, public testing::WithParamInterface<ResumeCase> {};

// What the page kept opens quietly; what cannot be played gives the built-in levels at level 1.
TEST_P(ResumeTest, OpensTheKeptLevelWithoutABox) {
  const ResumeCase& c = GetParam();
  game.Resume(c.collection, c.levelNo);
  EXPECT_FALSE(game.MessageOpen());
  EXPECT_EQ(game.Engine().LevelCount, c.levelCount);
  EXPECT_EQ(game.Engine().LevelNo, c.levelNoAfter);
}

INSTANTIATE_TEST_SUITE_P(
    WebGame, ResumeTest,
    testing::Values(ResumeCase{"Builtin", "", 4, 9, 4},
                    ResumeCase{"Kept", WriteScrambledLevelFile(TwoLevels), 2, 2, 2},
                    ResumeCase{"LevelOutOfRange", WriteScrambledLevelFile(TwoLevels), 3, 2, 1},
                    ResumeCase{"LevelZero", "", 0, 9, 1},
                    ResumeCase{"NotALevelFile", "kaputt", 3, 9, 1},
                    ResumeCase{"PlainForm", WritePlainLevelFile(TwoLevels), 2, 9, 1},
                    ResumeCase{"Unplayable",
                               WriteScrambledLevelFile({LevelEntry{"123", "Kaputt", 0, 0}}), 1, 9,
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

// The page keeps the collection of a link or a file as a scrambled file, which opens the same
// levels on a later visit; the built-in levels are kept as nothing.
TEST_F(WebGameTest, KeptCollectionOpensTheSameLevels) {
  game.Start();
  EXPECT_EQ(game.CollectionBytes(), "");
  const int builtin = game.CollectionNo();
  Play(TwoLevels);
  EXPECT_NE(game.CollectionNo(), builtin);
  const std::string kept = game.CollectionBytes();
  EXPECT_EQ(kept.find("Zwei"), std::string::npos);

  const int linked = game.CollectionNo();
  game.LoadLevelFile("no level file");
  game.MessageClosed();
  EXPECT_EQ(game.CollectionNo(), linked);  // a refused file changes nothing

  RecordingPage laterPage;
  WebGame later{laterPage};
  later.Resume(kept, 2);
  EXPECT_EQ(laterPage.panels[3], "Level 2, Passwort: Zwei");
  EXPECT_EQ(later.CollectionBytes().find("Zwei"), std::string::npos);

  // A file loaded after the link is what the next visit opens.
  game.LoadLevelFile(WriteScrambledLevelFile({TwoLevels[1]}));
  EXPECT_NE(game.CollectionNo(), linked);
  WebGame visit{laterPage};
  visit.Resume(game.CollectionBytes(), 1);
  EXPECT_EQ(visit.Engine().LevelCount, 1);
  EXPECT_EQ(laterPage.panels[3], "Level 1, Passwort: Zwei");
}

// "Testen" of the editor: the shown level alone ends the test with the last level's message;
// all levels start at the first. An empty collection is refused and nothing changes.
TEST_F(WebGameTest, TestRunLaysTheShownLevelOrAllLevels) {
  const LevelCollection three = {TwoLevels[0], TwoLevels[1], Level({"@*E"}, {.password = "Drei"})};
  struct Case {
    int levelNo, levelCount;
    std::string panel;
    std::vector<std::string> boxesAfterWin;
  };
  const Case cases[] = {
      {1,
       1,
       "Level 2, Passwort: Zwei",
       {"box Glückwunsch: Level geschafft!", "box Glückwunsch!: Tja nu, das wars dann schon."}},
      {0, 3, "Level 1, Passwort: Eins", {"box Glückwunsch: Level geschafft!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    game.Start();
    ASSERT_TRUE(game.TestLevels(three, c.levelNo, c.levelCount));
    EXPECT_EQ(page.panels[3], c.panel);
    EXPECT_EQ(game.Engine().LevelCount, c.levelCount);
    page.log.clear();
    game.KeyDown(Key::Right);
    if (c.levelNo == 0) game.KeyDown(Key::Right);  // level 1 has a sun before its earth
    std::vector<std::string> boxes;
    while (game.MessageOpen()) {
      boxes.push_back(page.log.back());
      game.MessageClosed();
    }
    EXPECT_EQ(boxes, c.boxesAfterWin);
  }

  const int before = game.CollectionNo();
  EXPECT_FALSE(game.TestLevels({}, 0, 0));
  ASSERT_TRUE(game.MessageOpen());
  EXPECT_EQ(page.log.back(), "box Fehler: " + Text(TextId::NothingToTest));
  EXPECT_EQ(game.CollectionNo(), before);
}

// "Vorspielen" plays the tape one step a turn while the moons stand still, waits under a box,
// and stops for good at a key of the player.
TEST_F(WebGameTest, ReplayPlaysTheTapeUntilItsEndOrAKeyOfThePlayer) {
  // The first key lets the moon fall three cells; the way back up leads past its column.
  const LevelCollection falling = {TwoLevels[0], Level({"@.oE", ":...", ":...", "*..."})};
  const std::string tape = "D D D U U U R R R";
  game.Start();
  game.PlayTape(falling, 1, tape);
  EXPECT_EQ(page.panels[3], "Level 2, Passwort: Abc");
  const int startX = game.Engine().PlayerX;
  const int startY = game.Engine().PlayerY;
  int turns = 0;
  int waitedForMoons = 0;
  for (; game.ReplayTurn() == WebGame::Replay::Playing && turns < 1000; ++turns) {
    if (game.Engine().Timer1()) {
      ++waitedForMoons;
      game.Tick();  // the page's fall timer
    }
    if (game.MessageOpen()) {
      EXPECT_EQ(game.ReplayTurn(), WebGame::Replay::Playing);  // waits for the box
      game.MessageClosed();
    }
  }
  EXPECT_GE(waitedForMoons, 3);
  ASSERT_EQ(game.messages.size(), 2u);
  EXPECT_EQ(game.messages[0].Text, Text(TextId::WonText));
  EXPECT_EQ(game.messages[1].Text, Text(TextId::LastLevelText));

  EXPECT_EQ(game.ReplayTurn(), WebGame::Replay::Over);

  game.PlayTape(falling, 1, tape);
  ASSERT_EQ(game.ReplayTurn(), WebGame::Replay::Playing);
  EXPECT_NE(game.Engine().PlayerY, startY);
  game.KeyDown(Key::Escape);
  EXPECT_EQ(game.ReplayTurn(), WebGame::Replay::StoppedByKey);
  EXPECT_EQ(game.ReplayTurn(), WebGame::Replay::Over);
  EXPECT_EQ(game.Engine().PlayerX, startX);  // restarted, and the tape played no further
  EXPECT_EQ(game.Engine().PlayerY, startY);

  game.PlayTape(falling, 1, "R 3");
  ASSERT_TRUE(game.MessageOpen());
  EXPECT_NE(page.log.back().find("Fehler"), std::string::npos) << page.log.back();
  EXPECT_EQ(game.ReplayTurn(), WebGame::Replay::Over);
}

}  // namespace

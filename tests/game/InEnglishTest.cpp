// The game window and the help window in English, chosen as a player's system chooses it: the
// status panels, the boxes of the rules and the help's texts.
#include <QPlainTextEdit>
#include <QTest>

#include "help/HelpWindow.h"
#include "platform/PictureBox.h"
#include "support/GameWindowFixture.h"
#include "support/LegendMap.h"
#include "texts/Text.h"

using namespace quorbel;

namespace {

// English from before the windows are made until after they are gone.
class InEnglishTest : public GameWindowTest {
 protected:
  void SetUp() override {
    ChooseLanguage(Language::English);
    GameWindowTest::SetUp();
    Start();
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    ChooseLanguage(Language::German);
  }
};

TEST_F(InEnglishTest, WinningTellsItInEnglish) {
  Play({Level(OpenMap(0, 11, 1, 11), "eins"), Level(OpenMap(0, 11, 1, 11), "zwei")});
  EXPECT_EQ(Panel(3), "Level 1, password: eins");
  ModalAnswerer answerer;
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  ASSERT_EQ(answerer.boxes.size(), 3u);
  EXPECT_EQ(answerer.boxes[0].caption, "Congratulations");
  EXPECT_EQ(answerer.boxes[0].text, "Level complete!");
  EXPECT_EQ(answerer.boxes[2].caption, "Congratulations!");
  EXPECT_EQ(answerer.boxes[2].text, "Well, that's it then.");
}

TEST_F(InEnglishTest, TheHelpExplainsInEnglish) {
  TForm3 help(form->Pictures(), form.get());
  EXPECT_EQ(help.Memo1->toPlainText(), "Click the pictures to learn more");
  QTest::mouseClick(help.Images[2], Qt::LeftButton);
  EXPECT_TRUE(help.Memo1->toPlainText().startsWith("The moons fall down whenever they can."))
      << help.Memo1->toPlainText().toStdString();
}

}  // namespace

// The help window: its pictures, its texts word for word, and the text kept between uses.
#include <QPlainTextEdit>
#include <QTest>

#include "help/HelpWindow.h"
#include "platform/PictureBox.h"
#include "support/GameWindowFixture.h"

using namespace quorbel;

namespace {

// The texts as the player must read them; lines are joined by CR LF.
const std::vector<std::string> ExpectedTexts = {
    "Dieser kleine Kerl heißt \"Quorbel\".\r\nSeine Aufgabe ist es, alle Sonnen einzusammeln und "
    "anschließend zur Erde zu gelangen. Dabei muss er darauf achten, dass ihm keine Monde auf den "
    "Kopf fallen.\r\n\r\nSteuerung:\r\n[Pfeiltasten]: Bewegung nach links, rechts, oben, "
    "unten\r\n[Space]: Setzen einer Sprengladung, die explodiert, wenn man weit genug weg "
    "ist.\r\n[Return]: Setzen eines Energiefeldes, das die Monde am Fallen hindert.",
    "Durch dieses Element kann sich Quorbel frei bewegen. ",
    "Die Monde fallen nach unten, wenn sie können. Wenn unter einem Mond sich ein freies "
    "(=schwarzes) Feld befindet, dann fällt er runter. Ebenso fällt er, wenn links oder rechts und "
    "darunter ein freies Feld ist.\r\nTrifft er beim Fallen auf Quorbel, so muss das Level neu "
    "begonnen werden.\r\nSolange sich Quorbel direkt unter einem Mond befindet, kann er nicht "
    "fallen.\r\nEin einzelner Mond kann nach links oder rechts geschoben werden, wenn dahinter "
    "freies Feld ist.",
    "Die Sonnen müssen eingesammelt werden. Wieviele noch zu sammeln sind, steht in der "
    "Statusleiste.\r\nSind alle Sonnen eingesammelt, muss man nur noch zu Erde gelangen, um ins "
    "nächste Level zu kommen.",
    "Mauern sind Hindernisse, durch die man ohne Sprengladungen nicht duchkommt. Sie können auch "
    "nicht verschoben werden.",
    "Die Erde ist das Ziel jedes Levels. Wenn man alle Sonnen eingesammelt hat und zur Erde "
    "kommt, gelangt man ins nächste Level.",
    "Die Sprengladungen zerstören ein 3x3 Felder großes Gebiet. Aktiviert werden sie durch "
    "[Space]. Kommt man außerhalb des Explosionsbereiches, dann werden sie automatisch "
    "gezündet.\r\nWenn man eine Sonne oder gar die Erde wegsprengt, kann das Level nicht beendet "
    "werden.\r\nWieviele Ladungen man noch zur Verfügung hat, steht in der Statusleiste.",
    "Energiefelder verhindern das Herunterfallen der Monde unter dem Kraftfeld. Aktiviert werden "
    "sie durch [Return].\r\nSie sind solange in Kraft, bis erneut [Return] gedrückt wird und "
    "somit ein neues Feld aufgebaut wird, sofern noch eins zur Verfügung steht."};

// The text box shows lines without their CR.
QString Shown(const std::string& text) {
  // QString::fromStdString reads the bytes as UTF-8. Each CR LF pair is replaced as a unit, so
  // "a\r\n\r\nb" becomes "a\n\nb" and blank lines survive the comparison.
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// Fixture that gives the running game window a help window of its own. Tests look at `help`
// directly for layout and texts, and go through OpenHelp when the way from the menu to the closed
// window matters.
class HelpWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    Start();
    // Start() comes first because the help window is built from the form's pictures and the form
    // itself. Only the help is handed to SetWindows; the two other places stay null, so tests here
    // must not open those windows.
    help = std::make_unique<TForm3>(form->Pictures(), form.get());
    form->SetWindows(nullptr, help.get(), nullptr);
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp, so that the help window goes while the form it was
    // constructed with is still there.
    help.reset();
    GameWindowTest::TearDown();
  }

  // Opens the help through the menu, lets `act` work in it and closes it with its close box.
  void OpenHelp(const std::function<void(TForm3&)>& act) {
    bool opened = false;
    // The answerer must exist before trigger(): the menu call comes back only after the window has
    // been closed, so the work in the window has to happen from this callback.
    ModalAnswerer answerer([&](QWidget& modal) {
      // ASSERT_EQ leaves only this lambda. If another window opens, `opened` stays false and the
      // check after trigger() fails too.
      ASSERT_EQ(&modal, help.get());
      opened = true;
      act(*help);
      help->close();
    });
    form->Hilfe2->trigger();
    // Without this check a menu item that opens nothing would pass, because none of the
    // expectations inside `act` would ever run.
    EXPECT_TRUE(opened);
    EXPECT_FALSE(help->isVisible());
  }

  QString Memo() { return help->Memo1->toPlainText(); }

  std::unique_ptr<TForm3> help;
};

TEST_F(HelpWindowTest, LayoutAndPictures) {
  EXPECT_EQ(help->windowTitle(), "Quorbel Hilfe");
  EXPECT_EQ(help->size(), QSize(407, 251));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(help->minimumSize(), help->maximumSize());
  // Position in the window to cell picture; the order is also that of ExpectedTexts, so index 2 is
  // the moon in both.
  const std::vector<int> pictureOf = {CellPlayer, CellStardust, CellMoon,   CellSun,
                                      CellWall,   CellEarth,    CellCharge, CellEnergyField};
  for (std::size_t i = 0; i < 8; ++i) {
    // Pictures are 32 wide with gaps of 16, hence the step of 48: index 4 starts at 16 + 48 * 4 =
    // 208. That one, the wall, is 33 high instead of 32.
    EXPECT_EQ(help->Images[i]->geometry(),
              QRect(16 + 48 * static_cast<int>(i), 24, 32, i == 4 ? 33 : 32));
    EXPECT_EQ(help->Images[i]->Picture(),
              pictures().ImageList1[static_cast<std::size_t>(pictureOf[i])])
        << i;
  }
  EXPECT_EQ(help->Memo1->geometry(), QRect(16, 72, 369, 153));
  EXPECT_EQ(Memo(), "Auf die Bilder klicken für weitere Informationen");
}

TEST_F(HelpWindowTest, TextsAreWordForWord) {
  // ASSERT, not EXPECT: the loop below indexes Texts up to the size of ExpectedTexts and must not
  // run past its end.
  ASSERT_EQ(TForm3::Texts.size(), ExpectedTexts.size());
  for (std::size_t i = 0; i < ExpectedTexts.size(); ++i) {
    EXPECT_EQ(Text(TForm3::Texts[i]), ExpectedTexts[i]) << "text " << i + 1;
  }
}

// A click on each picture replaces the whole text, also text the user typed.
TEST_F(HelpWindowTest, ClickingAPictureShowsItsText) {
  OpenHelp([&](TForm3& h) {
    for (std::size_t i = 0; i < 8; ++i) {
      // The marker is set before every click, so a click without effect leaves "getippt" and one
      // that merely appends leaves it in front. Either fails the comparison.
      h.Memo1->setPlainText("getippt");
      QTest::mouseClick(h.Images[i], Qt::LeftButton);
      EXPECT_EQ(Memo(), Shown(ExpectedTexts[i])) << "picture " << i + 1;
    }
  });
}

TEST_F(HelpWindowTest, TextIsKeptWhenTheHelpOpensAgain) {
  // The first opening picks the moon's text, which differs from the opening hint. The second
  // opening clicks nothing, so the same text can only come from the earlier use.
  OpenHelp([](TForm3& h) { QTest::mouseClick(h.Images[2], Qt::LeftButton); });
  QString shownOnReopen;
  // Read inside the callback, while the window is open again. If it did not open, the string would
  // stay empty and the comparison below would fail.
  OpenHelp([&](TForm3&) { shownOnReopen = Memo(); });
  EXPECT_EQ(shownOnReopen, Shown(ExpectedTexts[2]));
}

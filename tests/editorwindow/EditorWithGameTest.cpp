// The editor together with the real game window: test runs that are won, "Gehe zu Level"
// across the test set, a refused test run, and closing the game with unsaved painting.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "editorwindow/EditorSolver.h"
#include "game/GameWindow.h"
#include "game/SoundFiles.h"
#include "levels/LevelFile.h"
#include "password/PasswordDialog.h"
#include "platform/PanelStatusBar.h"
#include "platform/SoundOutput.h"
#include "support/EditorWindowTestSupport.h"
#include "support/LegendMap.h"
#include "support/ScratchFolder.h"
#include "support/UiTestSupport.h"

using namespace quorbel;

namespace {

using Button = QMessageBox::StandardButton;

// The four windows wired as at program start, in a folder that holds the six sound files.
class EditorWithGameTest : public EditorWindowFixture {
 protected:
  static void SetUpTestSuite() {
    previous_ = new QString(QDir::currentPath());
    folder_ = new ScratchFolder;
    std::filesystem::create_directory(folder_->Path() / "sounds");
    for (const SoundFile& sound : SoundFiles) {
      QFile file(QString::fromStdString(folder_->File(std::string("sounds/") + sound.name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir::setCurrent(QString::fromStdString(folder_->Path().string()));
  }
  static void TearDownTestSuite() {
    QDir::setCurrent(*previous_);
    delete folder_;
    delete previous_;
  }

  EditorWithGameTest() : game(sound), form2(&game) {
    form.SetTestRunner(&game);
    game.SetWindows(&form2, nullptr, &form);
    game.show();
  }

  void Key(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&game, &press);
  }
  QString Panel3() { return game.StatusBar1->PanelText(3); }
  void TypePassword(const QString& text) {
    auto* password = Child<QLineEdit>("PWEDIT");
    password->setFocus();
    QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(password, text);
  }
  // Three levels of the fresh grid, each won by one step Left onto the earth.
  void MakeThreeLevels() {
    TypePassword("Eins");
    Action("Level1")->trigger();
    TypePassword("Zwei");
    Action("Level1")->trigger();
    TypePassword("Drei");
  }
  static QStringList Texts(const ModalAnswerer& answers) {
    QStringList texts;
    for (const auto& box : answers.boxes) texts << box.text;
    return texts;
  }

  RecordingSoundOutput sound;
  TForm1 game;
  TForm2 form2;

 private:
  static inline QString* previous_ = nullptr;
  static inline ScratchFolder* folder_ = nullptr;
};

TEST_F(EditorWithGameTest, OnlyThisLevelPlaysTheShownLevelAndEndsAfterIt) {
  MakeThreeLevels();
  Action("NurdiesesLevel1")->trigger();
  EXPECT_EQ(Panel3(), "Level 3, Passwort: Drei");
  EXPECT_EQ(game.Engine().LevelCount, 2);
  ModalAnswerer answers({Button::Ok, Button::Ok});
  Key(Qt::Key_Left);
  EXPECT_EQ(Texts(answers), (QStringList{"Level geschafft!", "Tja nu, das wars dann schon."}));
  EXPECT_FALSE(form.isHidden());
}

TEST_F(EditorWithGameTest, AllLevelsStartsAtLevel1AndHoldsTheLatestPainting) {
  MakeThreeLevels();
  ClickPalette("Image4");
  Click(6, 6);
  Action("AlleLEvel1")->trigger();
  EXPECT_EQ(Panel3(), "Level 1, Passwort: Eins");
  ModalAnswerer answers({Button::Ok, Button::Ok});
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_EQ(Panel3(), "Level 3, Passwort: Drei");
  EXPECT_EQ(game.Engine().Playfield(6, 6), CellSun);
  EXPECT_EQ(Texts(answers), (QStringList{"Level geschafft!", "Level geschafft!"}));
  EXPECT_TRUE(Model().Modified);  // a test run leaves it alone
}

TEST_F(EditorWithGameTest, GeheZuLevelSearchesTheWholeTestSet) {
  MakeThreeLevels();
  Action("NurdiesesLevel1")->trigger();
  {
    // Fills in the password dialog once it is shown and confirms it.
    const ModalAnswerer password([](QWidget& modal) {
      auto& dialog = dynamic_cast<TForm2&>(modal);
      dialog.passwortEDIT->setText("Eins");
      QTest::mouseClick(dialog.OKBTN, Qt::LeftButton);
    });
    game.Nein1->trigger();
  }
  EXPECT_EQ(Panel3(), "Level 1, Passwort: Eins");
  ModalAnswerer answers({Button::Ok, Button::Ok, Button::Ok});
  Key(Qt::Key_Left);
  EXPECT_EQ(Panel3(), "Level 2, Passwort: Zwei");
  Key(Qt::Key_Left);
  EXPECT_EQ(Texts(answers),
            (QStringList{"Level geschafft!", "Level geschafft!", "Tja nu, das wars dann schon."}));
}

TEST_F(EditorWithGameTest, ATestRunWithABadMapIsRefusedAndTheGameGoesOn) {
  const ScratchFolder files;
  const QString path = QString::fromStdString(files.File("kaputt.lvl"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(
      WritePlainLevelFile({{SampleMap(), "a", 0, 0}, {"77", "b", 0, 0}})));
  file.close();
  openAnswers = {path};
  Action("Laden1")->trigger();
  const QString before = Panel3();
  ModalAnswerer answers({Button::Ok});
  Action("AlleLEvel1")->trigger();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_TRUE(answers.boxes[0].text.contains("Level 2")) << answers.boxes[0].text.toStdString();
  EXPECT_EQ(Panel3(), before);
  EXPECT_EQ(game.Engine().LevelCount, 9);
}

// The program ends only when the editor's work is safe: dropped with Nein or saved with Ja;
// a save whose dialog is cancelled keeps both windows open.
TEST_F(EditorWithGameTest, ClosingTheGameRunsTheEditorsQuestion) {
  const ScratchFolder files;
  struct Case {
    Button answer;
    QString saveAnswer;  // the save's dialog, when Ja asks for it
    bool programEnds;
  };
  for (const Case& test : {Case{Button::Cancel, "", false}, Case{Button::Yes, "", false},
                           Case{Button::Yes, QString::fromStdString(files.File("a.lvl")), true},
                           Case{Button::No, "", true}}) {
    game.show();
    Click(5, 5);
    if (test.answer == Button::Yes) saveAnswers = {test.saveAnswer};
    QSignalSpy closed(&game, &TForm1::closed);
    ModalAnswerer answers({test.answer});
    game.close();
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, "Frage");
    EXPECT_EQ(closed.count() == 1, test.programEnds) << test.answer;
    EXPECT_EQ(game.isHidden(), test.programEnds) << test.answer;
    // The program ends with both windows, so that its end does not close (and ask in) the
    // editor again; else both stay, and the keys go to the game again.
    EXPECT_EQ(form.isHidden(), test.programEnds) << test.answer;
    if (!test.programEnds) {
      EXPECT_TRUE(WaitUntil([&] { return game.isActiveWindow(); }));
    }
    EXPECT_EQ(Model().Modified, !test.programEnds) << test.answer;
    form.show();
  }
}

// --- "Lösbar?" (Ctrl+L): the solver on the shown level. ---

class SolverDialogTest : public EditorWithGameTest {
 protected:
  SolverDialogTest() { form.SolverBudget.shortest = true; }
  void Solve() { Action("Loesbar")->trigger(); }
  // Stardust everywhere under a row of moons and a walled-in sun: more states than the search
  // can visit soon.
  void DrawALongSearch() {
    Rectangle("Image2", 2, 0, 19, 11);
    Rectangle("Image3", 2, 0, 19, 0);
    Rectangle("Image5", 9, 5, 11, 7);
    ClickPalette("Image4");
    Click(10, 6);
  }
  QProgressDialog* Dialog() { return form.findChild<QProgressDialog*>("LoesbarDialog"); }
  // A rectangle of `kind` from cell (c0, r0) to (c1, r1), painted with Shift and a drag.
  void Rectangle(const char* palette, int c0, int r0, int c1, int r1) {
    ClickPalette(palette);
    QTest::mousePress(PaintBox(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(c0, r0));
    Move(CellPoint(c1, r1), Qt::LeftButton);
    QTest::mouseRelease(PaintBox(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(c1, r1));
  }
};

TEST_F(SolverDialogTest, ASolvedLevelTellsItsKeysAndPlaysTheTapeStepByStep) {
  ClickPalette("Image4");
  Click(3, 0);  // earth (0, 0), player (1, 0), a sun two cells to the right: R R L L L
  ModalAnswerer answers({Button::Apply, Button::Ok, Button::Ok});
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }));
  EXPECT_EQ(answers.boxes[0].caption, "Lösbar?");
  // Nothing on the open field can shut in the sun or the earth.
  const QString answer =
      "Level 1 ist lösbar: 5 Tastendrücke. 0 % der erreichbaren Stellungen sind Sackgassen.";
  EXPECT_EQ(answers.boxes[0].text, answer);
  EXPECT_EQ(answers.boxes[0].buttons, Button::Apply | Button::Save | Button::Ok);
  // The game plays it by itself, not at once: one key a tick of the fall timer.
  ASSERT_TRUE(WaitUntil([&] { return game.PlayingTape(); }));
  EXPECT_EQ(Panel3(), "Level 1, Passwort: KometZ");
  EXPECT_LT(answers.boxes.size(), 3u);
  ASSERT_TRUE(WaitUntil([&] { return answers.boxes.size() == 3; }));
  EXPECT_EQ(Texts(answers),
            (QStringList{answer, "Level geschafft!", "Tja nu, das wars dann schon."}));
  EXPECT_EQ(Dialog(), nullptr);  // the run is gone
}

// The moon rests on the player, between the earth with a sun before it and a free cell: left
// wins, right drops the moon between him and the sun, one dead end of six positions.
TEST_F(SolverDialogTest, ASolvedLevelTellsTheShareOfDeadEnds) {
  ClickPalette("Image1");
  Click(2, 1);
  ClickPalette("Image6");
  Click(0, 1);
  Rectangle("Image5", 0, 0, 19, 11);
  for (const auto& [palette, c, r] :
       {std::tuple{"Image3", 2, 0}, std::tuple{"Image4", 1, 1}, std::tuple{"Image9", 3, 1}}) {
    ClickPalette(palette);
    Click(c, r);
  }
  ModalAnswerer answers({Button::Ok});
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }));
  EXPECT_EQ(answers.boxes[0].text.toStdString(),
            "Level 1 ist lösbar: 2 Tastendrücke. 17 % der erreichbaren Stellungen sind "
            "Sackgassen.");
}

// The search finds the sun within the states, the analysis needs more of them.
TEST_F(SolverDialogTest, AnAnalysisThatDoesNotCompleteSaysSo) {
  form.SolverBudget.states = 100;
  ClickPalette("Image4");
  Click(3, 0);
  ModalAnswerer answers({Button::Ok});
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }));
  EXPECT_EQ(answers.boxes[0].text.toStdString(),
            "Level 1 ist lösbar: 5 Tastendrücke. Die Sackgassen konnten nicht gezählt werden: "
            "Das Level hat zu viele Stellungen.");
}

// Beside "Vorspielen" and "Lösung speichern" Escape found no button to press.
TEST_F(SolverDialogTest, EscapeClosesTheAnswer) {
  ClickPalette("Image4");
  Click(3, 0);
  int ticks = 0;
  bool forced = false;  // Escape left the box open: closed by the test
  QTimer escape;
  QObject::connect(&escape, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->objectName() != "LoesbarAntwort") return;
    if (ticks++ == 0) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else if (ticks > 100) {
      forced = true;
      box->reject();
    }
  });
  escape.start(5);
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return ticks > 0 && Dialog() == nullptr; }));
  EXPECT_FALSE(forced);
  EXPECT_FALSE(game.PlayingTape());  // Escape is no "Vorspielen"
}

// The lines of the progress make the dialog taller after it opened; it stays in the middle.
TEST_F(SolverDialogTest, TheProgressStaysCentredOnTheEditor) {
  DrawALongSearch();
  form.move(120, 90);
  ModalAnswerer answers({Button::Ok});
  Solve();
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_TRUE(WaitUntil([&] { return Dialog()->labelText().contains("Besuchte Zustände: "); }));
  const QPoint offCentre = Dialog()->frameGeometry().center() - form.frameGeometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 8) << offCentre.x() << "," << offCentre.y();
  Dialog()->findChild<QPushButton*>()->click();
  ASSERT_TRUE(WaitUntil([&] { return Dialog() == nullptr; }));
}

TEST_F(SolverDialogTest, TheFoundWayIsKeptBesideTheCollectionAndReplayedAtTheChosenSpeed) {
  ClickPalette("Image4");
  Click(3, 0);
  const ScratchFolder files;
  saveAnswers = {QString::fromStdString(files.File("tour.lvl"))};
  Action("Speichern1")->trigger();
  {
    ModalAnswerer answers({Button::Save});
    Solve();
    ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }));
  }
  EXPECT_EQ(form.statusBar()->currentMessage(), "Lösung gespeichert: tour-level1.tape");
  EXPECT_TRUE(std::filesystem::exists(files.File("tour-level1.tape")));

  {
    ModalAnswerer answers({Button::Apply, Button::Ok, Button::Ok});
    answers.onMessageBox = [](QMessageBox& box) {
      if (auto* speed = box.findChild<QComboBox*>("VorspielTempo")) speed->setCurrentIndex(3);
    };
    Solve();
    ASSERT_TRUE(WaitUntil([&] { return answers.boxes.size() == 3; }));
    EXPECT_EQ(answers.boxes[2].text, "Tja nu, das wars dann schon.");
  }
  QString offered;
  ModalAnswerer again({Button::Ok});
  again.onMessageBox = [&offered](QMessageBox& box) {
    if (auto* speed = box.findChild<QComboBox*>("VorspielTempo")) offered = speed->currentText();
  };
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return !again.boxes.empty(); }));
  EXPECT_EQ(offered, "sofort");  // the speed chosen last
}

TEST_F(SolverDialogTest, AKeyThatStopsTheReplaySaysSoInTheStatusLine) {
  ClickPalette("Image4");
  Click(3, 0);
  ModalAnswerer answers({Button::Apply});
  answers.onMessageBox = [](QMessageBox& box) {
    if (auto* speed = box.findChild<QComboBox*>("VorspielTempo")) speed->setCurrentIndex(0);
  };
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return game.PlayingTape(); }));
  Key(Qt::Key_Down);
  EXPECT_FALSE(game.PlayingTape());
  EXPECT_EQ(form.statusBar()->currentMessage(),
            "Vorspielen angehalten: Eine Taste im Spielfenster hat übernommen.");
}

// The proofs that the one charge is needed and the one field spare come from real searches,
// which take seconds in the optimised build and outlast the budget under the sanitizers.
TEST_F(SolverDialogTest, ASolvedLevelTellsWhatItsChargeAndFieldAreNeededFor) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
  GTEST_SKIP() << "the searches run in the optimised build without sanitizers";
#endif
  // A wall between the player and the sun: only a blast opens it.
  ClickPalette("Image5");
  for (int r = 0; r < 12; ++r) Click(5, r);
  ClickPalette("Image4");
  Click(8, 0);
  Type(Child("SprengEDIT"), "1");
  Type(Child("EnergieEDIT"), "1");
  ModalAnswerer answers({Button::Ok});
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }, std::chrono::seconds(30)));
  const QString text = answers.boxes[0].text;
  EXPECT_TRUE(
      text.contains(" Die Sprengladung wird gebraucht. Das Energiefeld wird nicht "
                    "gebraucht."))
      << text.toStdString();
}

// The share is whole percent, but a level with a dead end never says 0 % and one that can
// still be won never 100 %.
TEST(SolverAnswer, RoundsTheShareOfDeadEndsWithoutHidingOne) {
  struct Case {
    std::uint64_t states, dead;
    const char* percent;
  };
  for (const Case& known : {Case{6, 1, "17 %"}, Case{8, 0, "0 %"}, Case{1000, 1, "1 %"},
                            Case{1000, 999, "99 %"}, Case{3, 3, "100 %"}}) {
    SolverFindings findings;
    findings.outcome.result = SolveResult::Solved;
    findings.outcome.keys = 7;
    findings.analysis.emplace();
    findings.analysis->complete = true;
    findings.analysis->states = known.states;
    findings.analysis->dead = known.dead;
    findings.analysis->winning = known.states - known.dead;
    EXPECT_EQ(SolverAnswer(findings, 4).Text, std::string("Level 4 ist lösbar: 7 Tastendrücke. ") +
                                                  known.percent +
                                                  " der erreichbaren Stellungen sind Sackgassen.");
  }
}

TEST_F(SolverDialogTest, ALevelWithASunWalledInIsUnsolvable) {
  Rectangle("Image5", 9, 5, 11, 7);
  ClickPalette("Image4");
  Click(10, 6);
  ModalAnswerer answers({Button::Ok});
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }, std::chrono::seconds(20)));
  EXPECT_EQ(answers.boxes[0].text,
            "Level 1 ist bei geduldigem Spiel nicht lösbar. Wer zieht, während Monde fallen, hat "
            "mehr Möglichkeiten.");
  EXPECT_EQ(answers.boxes[0].buttons, Button::Ok);
}

TEST_F(SolverDialogTest, ASearchOutOfBudgetTellsItsSeconds) {
  // Stardust everywhere and a walled-in sun: far more states than 50.
  Rectangle("Image2", 2, 0, 19, 11);
  Rectangle("Image5", 9, 5, 11, 7);
  ClickPalette("Image4");
  Click(10, 6);
  form.SolverBudget.states = 50;
  ModalAnswerer answers({Button::Ok});
  Solve();
  ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }));
  EXPECT_EQ(answers.boxes[0].text, "Keine Antwort nach 0 Sekunden.");
}

TEST_F(SolverDialogTest, ASearchShowsItsProgressBlocksPaintingAndCanBeCancelled) {
  DrawALongSearch();
  ModalAnswerer answers({Button::Ok});
  Solve();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Dialog()->isVisible());
  EXPECT_EQ(Dialog()->windowTitle(), "Lösbar?");
  ASSERT_TRUE(WaitUntil([&] { return Dialog()->labelText().contains("Besuchte Zustände: "); }));
  Click(5, 5);  // painting waits for the answer
  EXPECT_EQ(Model().EditorGrid(5, 5), CellStardust);
  // So does the game: a key there, as the window system brings it, moves no one.
  const int playerX = game.Engine().PlayerX;
  QTest::keyClick(game.windowHandle(), Qt::Key_Right);
  QTest::keyClick(game.windowHandle(), Qt::Key_Left);
  EXPECT_EQ(game.Engine().PlayerX, playerX);
  EXPECT_TRUE(Dialog()->isVisible());
  Action("Loesbar")->trigger();  // one search at a time
  QPushButton* cancel = Dialog()->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), "Abbrechen");
  cancel->click();
  ASSERT_TRUE(WaitUntil([&] { return !answers.boxes.empty(); }));
  EXPECT_EQ(answers.boxes[0].text, "Die Suche wurde abgebrochen.");
  ASSERT_TRUE(WaitUntil([&] { return Dialog() == nullptr; }));
  ClickPalette("Image9");
  Click(5, 5);
  EXPECT_EQ(Model().EditorGrid(5, 5), CellEmpty);  // painting again
}

}  // namespace

// "Gehe zu Level": the password dialog and the jump it starts.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "password/PasswordDialog.h"
#include "support/GameWindowFixture.h"

using namespace quorbel;

namespace {

LevelCollection FourLevels() {
  return {Level(OpenMap(0, 0, 19, 11), "Anna"), Level(OpenMap(1, 0, 19, 11), "Berta", 3),
          Level(OpenMap(2, 0, 19, 11), "Anna"), Level(OpenMap(3, 0, 19, 11), "")};
}

}  // namespace

class PasswordJumpTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    Start();
    dialog = std::make_unique<TForm2>(form.get());
    form->SetWindows(dialog.get(), nullptr, nullptr);
    Play(FourLevels());
    Press(Qt::Key_Down);  // a step, so that a restart shows
  }
  void TearDown() override {
    dialog.reset();
    GameWindowTest::TearDown();
  }

  // Opens the dialog through the menu; `answer` gets it while it is shown.
  void Jump(const std::function<void(TForm2&)>& answer) {
    ModalAnswerer answerer([&](QWidget& modal) {
      ASSERT_EQ(&modal, dialog.get());
      answer(*dialog);
    });
    form->Nein1->trigger();
    EXPECT_FALSE(dialog->isVisible());
  }

  void TypeAndConfirm(const QString& text) {
    Jump([&](TForm2& d) {
      d.passwortEDIT->setText(text);
      QTest::keyClick(d.passwortEDIT, Qt::Key_Return);  // Ok is the default button
    });
  }

  std::unique_ptr<TForm2> dialog;
};

TEST_F(PasswordJumpTest, DialogLayout) {
  EXPECT_EQ(dialog->windowTitle(), "Passwort eingeben");
  EXPECT_EQ(dialog->size(), QSize(209, 94));
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_EQ(dialog->passwortEDIT->geometry(), QRect(16, 16, 177, 21));
  EXPECT_EQ(dialog->OKBTN->geometry(), QRect(120, 56, 75, 25));
  EXPECT_EQ(dialog->OKBTN->text(), "Ok");
  EXPECT_TRUE(dialog->OKBTN->isDefault());
  EXPECT_EQ(dialog->Abbrechen->geometry(), QRect(16, 56, 75, 25));
  EXPECT_EQ(dialog->Abbrechen->text(), "Abbrechen");
  EXPECT_EQ(dialog->passwortEDIT->nextInFocusChain(), dialog->OKBTN);
  EXPECT_EQ(dialog->OKBTN->nextInFocusChain(), dialog->Abbrechen);
}

// The highest-numbered level with the password wins; a password that matches none, also one
// differing only in case, restarts the level being played.
TEST_F(PasswordJumpTest, OkJumpsToTheMatchingLevel) {
  const std::vector<std::pair<QString, int>> cases = {{"Berta", 2}, {"Anna", 3},  {"", 4},
                                                      {"anna", 4},  {"Berta", 2}, {"nichts", 2}};
  for (const auto& [password, level] : cases) {
    Press(Qt::Key_Down);
    TypeAndConfirm(password);
    EXPECT_EQ(engine().LevelNo, level) << password.toStdString();
    EXPECT_EQ(engine().PlayerY, 0) << "the level starts from its beginning";
  }
  EXPECT_EQ(Panel(2), "        3");
  EXPECT_EQ(Panel(3), "Level 2, Passwort: Berta");
}

TEST_F(PasswordJumpTest, AbbrechenAndTheCloseBoxChangeNothing) {
  const std::vector<std::function<void(TForm2&)>> cancels = {
      [](TForm2& d) { d.Abbrechen->click(); }, [](TForm2& d) { d.close(); }};
  for (const auto& cancel : cancels) {
    Jump([&](TForm2& d) {
      d.passwortEDIT->setText("Berta");
      cancel(d);
    });
    EXPECT_EQ(dialog->result(), TForm2::ResultAbbrechen);
    EXPECT_EQ(engine().LevelNo, 1);
    EXPECT_EQ(engine().PlayerY, 32) << "not even a restart";
  }
}

TEST_F(PasswordJumpTest, EscapeDoesNotCloseTheDialog) {
  bool openAfterEscape = false;
  Jump([&](TForm2& d) {
    QTest::keyClick(d.passwortEDIT, Qt::Key_Escape);
    openAfterEscape = d.isVisible();
    d.Abbrechen->click();
  });
  EXPECT_TRUE(openAfterEscape);
}

TEST_F(PasswordJumpTest, TextIsKeptBetweenUses) {
  TypeAndConfirm("Berta");
  QString shown;
  Jump([&](TForm2& d) {
    shown = d.passwortEDIT->text();
    d.OKBTN->click();
  });
  EXPECT_EQ(shown, "Berta");
  EXPECT_EQ(engine().LevelNo, 2);
}

// Whichever button ended it last time, the dialog opens in the middle of the game window with
// the last entry selected in the edit field, so typing replaces it and Return confirms.
TEST_F(PasswordJumpTest, EveryOpeningStartsInTheEditFieldOverTheGame) {
  TypeAndConfirm("Anna");
  for (const QPoint& place : {QPoint(40, 30), QPoint(300, 200)}) {
    form->move(place);
    Jump([&](TForm2& d) {
      const QPoint off = d.frameGeometry().center() - form->frameGeometry().center();
      EXPECT_LE(off.manhattanLength(), 1) << off.x() << ", " << off.y();
      QTest::mouseClick(d.Abbrechen, Qt::LeftButton);
    });
    Jump([&](TForm2& d) {
      EXPECT_EQ(QApplication::focusWidget(), d.passwortEDIT);
      EXPECT_EQ(d.passwortEDIT->selectedText(), "Anna");
      QTest::keyClicks(QApplication::focusWidget(), "Berta");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(engine().LevelNo, 2);
    TypeAndConfirm("Anna");
  }
}

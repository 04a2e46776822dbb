// Qt's own dialogs in the chosen language: German with Qt's translation, and the file dialogs
// without it; English as Qt writes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "platform/StandardDialogs.h"
#include "support/ScratchFolder.h"
#include "texts/Text.h"

using namespace quorbel;

namespace {

QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

// Each test starts from a program with no Qt translation loaded and the system's locale, in
// German: a translation or locale that one test loads never reaches the next.
class StandardDialogsTest : public testing::Test {
 protected:
  void TearDown() override {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    QLocale::setDefault(QLocale::system());
    ChooseLanguage(Language::German);
  }
};

}  // namespace

// Without Qt's German texts (as in this test program) the file dialogs label themselves.
TEST_F(StandardDialogsTest, FileDialogsLabelThemselvesWithoutQtsTranslation) {
  struct Case {
    QFileDialog::AcceptMode mode;
    const char* title;
    const char* accept;
  };
  for (const Case& c : {Case{QFileDialog::AcceptOpen, "Öffnen", "Ö&ffnen"},
                        Case{QFileDialog::AcceptSave, "Speichern unter", "&Speichern"}}) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(c.mode);
    LabelInGerman(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept).toStdString(), c.accept);
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), "Suchen in:");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), "Dateiname:");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileType), "Dateityp:");
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "Abbrechen");
  }
}

// The game's "Level laden" and the editor's file commands share one dialog of level files: it
// shows ".lvl" files, adds the suffix to a bare name, offers the file chosen last and lets a
// save write over a file without a question of its own.
TEST_F(StandardDialogsTest, LevelFileDialogsShowLevelFilesAndOfferTheLastOne) {
  const ScratchFolder scratch;
  const QString last = QString::fromStdString(scratch.File("letzte.lvl"));
  struct Case {
    LevelFileDialogPurpose purpose;
    QString lastFile;
    QFileDialog::AcceptMode mode;
    const char* title;
  };
  for (const Case& c :
       {Case{LevelFileDialogPurpose::Open, {}, QFileDialog::AcceptOpen, "Öffnen"},
        Case{LevelFileDialogPurpose::Save, last, QFileDialog::AcceptSave, "Speichern unter"}}) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    SetUpLevelFileDialog(dialog, c.purpose, c.lastFile);
    EXPECT_EQ(dialog.acceptMode(), c.mode);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Level Datei (*.lvl)"});
    EXPECT_EQ(dialog.defaultSuffix(), "lvl");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile) << "a file that does not exist yet";
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    if (!c.lastFile.isEmpty()) {
      EXPECT_EQ(dialog.selectedFiles(), QStringList{c.lastFile});
    }
  }
}

// With Qt's translation (the package qt6-translations-l10n) Qt itself speaks German, in the
// context menu of a text field too, and the file dialogs keep Qt's own labels.
TEST_F(StandardDialogsTest, QtsTranslationMakesQtsOwnTextsGerman) {
  if (!LoadQtTexts(*QCoreApplication::instance())) {
    GTEST_SKIP() << "Qt's German translation (qt6-translations-l10n) is not installed";
  }
  QLineEdit edit(QStringLiteral("Text"));
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  const QStringList texts = ActionTexts(*menu);
  EXPECT_TRUE(texts.contains(QStringLiteral("&Rückgängig"))) << texts.join(", ").toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Alles auswählen")) ||
              texts.contains(QStringLiteral("Alles a&uswählen")))
      << texts.join(", ").toStdString();

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QString qtsOwn = dialog.labelText(QFileDialog::FileType);
  LabelInGerman(dialog);
  EXPECT_EQ(dialog.labelText(QFileDialog::FileType), qtsOwn) << "Qt's own label is kept";
  EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), "Suchen in:");
}

// In English Qt keeps its own texts: no translation is loaded, and the file dialogs keep
// Qt's labels even where its German ones would be missing.
TEST_F(StandardDialogsTest, InEnglishQtKeepsItsOwnTexts) {
  ChooseLanguage(Language::English);
  EXPECT_TRUE(LoadQtTexts(*QCoreApplication::instance()));
  QLineEdit edit(QStringLiteral("Text"));
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  EXPECT_TRUE(ActionTexts(*menu).contains(QStringLiteral("&Undo")))
      << ActionTexts(*menu).join(", ").toStdString();
  EXPECT_EQ(QLocale().language(), QLocale::English);

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  LabelInGerman(dialog);
  EXPECT_NE(dialog.labelText(QFileDialog::LookIn), "Suchen in:");
  EXPECT_NE(dialog.labelText(QFileDialog::Reject), "Abbrechen");
}

// Every box of the windows is made by SetUpMessageBox: its icon from the message's kind, its
// lines broken at LF, the buttons of a question labelled from the catalogue, and Escape
// taken by a Cancel that is hidden where the box asks Yes or No only.
TEST_F(StandardDialogsTest, MessageBoxesAreSetUpFromTheMessage) {
  struct Case {
    Message message;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QStringList shownButtons;
    bool hiddenCancel;
  };
  const Case cases[] = {
      {{"Autsch", "Level nicht geschafft.\r\nZeile 2"},
       QMessageBox::Ok,
       QMessageBox::NoIcon,
       {"OK"},
       false},
      {ErrorMessage("kaputt"), QMessageBox::Ok, QMessageBox::Critical, {"OK"}, false},
      {{"Frage", "Speichern?", MessageKind::Question},
       QMessageBox::Yes | QMessageBox::No,
       QMessageBox::NoIcon,
       {"&Ja", "&Nein"},
       true},
      {{"Frage", "Speichern?", MessageKind::Question},
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::NoIcon,
       {"&Ja", "&Nein", "Abbrechen"},
       false},
  };
  for (const Case& c : cases) {
    QMessageBox box;
    SetUpMessageBox(box, c.message, c.buttons);
    const QString caption = QString::fromStdString(c.message.Caption);
    EXPECT_EQ(box.windowTitle(), caption);
    EXPECT_EQ(box.text(), QString::fromStdString(c.message.Text).replace("\r\n", "\n"));
    EXPECT_EQ(box.icon(), c.icon) << caption.toStdString();
    QStringList shown;
    bool hiddenCancel = false;
    for (QAbstractButton* button : box.buttons()) {
      if (box.standardButton(button) == QMessageBox::Cancel && button->isHidden()) {
        hiddenCancel = true;
      } else {
        shown << button->text();
      }
    }
    shown.sort();
    QStringList expected = c.shownButtons;
    expected.sort();
    EXPECT_EQ(shown, expected) << caption.toStdString();
    EXPECT_EQ(hiddenCancel, c.hiddenCancel) << caption.toStdString();
  }
}

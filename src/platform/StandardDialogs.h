#pragma once

#include <QMessageBox>
#include <QString>

#include "levels/Message.h"
#include "texts/Text.h"

class QCoreApplication;
class QFileDialog;
class QWidget;

namespace quorbel {

// The dialogs that Qt draws itself, made to fit the program: in the language of its texts
// (ChosenLanguage) whatever the system's locale, and message boxes that show their whole
// caption.

// Makes Qt write dates in German (the file dialogs' "Änderungsdatum"), which it takes from the
// system's locale, LC_TIME. To be called, when German is chosen, before the application object
// is made; a system locale set with LC_ALL stays as it is.
void UseGermanDates();

// Makes Qt's own texts (file dialogs, context menus of text fields, the buttons of message
// boxes, the command line's help) and the default locale those of the chosen language: for
// German, Qt's German translation installed into `app`; English is Qt's own and needs none.
// Returns false when the German translation is not installed; the file dialogs then label
// themselves (LabelInGerman).
bool LoadQtTexts(QCoreApplication& app);

// Gives a file dialog German labels when German is chosen and Qt's German texts are missing;
// otherwise it leaves the dialog as Qt labelled it.
void LabelInGerman(QFileDialog& dialog);

// What a level file dialog is for: "Laden" and "Level laden" open, the saves write.
enum class LevelFileDialogPurpose { Open, Save };

// Sets `dialog` up for ".lvl" files ("Level Datei (*.lvl)", the suffix added to a bare name),
// German, offering `lastFile` when there is one. Neither purpose insists that the file exists,
// and a save does not ask before writing over: the callers refuse what they cannot use.
void SetUpLevelFileDialog(QFileDialog& dialog, LevelFileDialogPurpose purpose,
                          const QString& lastFile);

// Runs a level file dialog over `parent`, opening in `folder` unless `lastFile` names another
// (an empty `folder`: where Qt opens it), and returns the chosen path, or an empty text when it
// was cancelled.
QString RunLevelFileDialog(QWidget* parent, LevelFileDialogPurpose purpose, const QString& lastFile,
                           const QString& folder = {});

// The text `id` of the catalogue, for a widget.
inline QString UiText(TextId id) {
  return QString::fromStdString(Text(id));
}

// Widens a message box so that its title bar shows the whole caption: Qt sizes the box for its
// text alone, so a short text under a longer caption ("Glückwunsch") is cut to "G…h".
void FitCaption(QMessageBox& box);

// Sets up `box` as every message box of the program: the message's caption and text (UTF-8,
// lines joined by CR LF or LF), the error icon for MessageKind::Error and none otherwise, the
// buttons, their texts from the catalogue, and the whole caption shown (FitCaption). A box of
// Yes and No gets a hidden Cancel, which takes Escape and the close box, so that only a real
// No answers no.
void SetUpMessageBox(QMessageBox& box, const Message& message,
                     QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace quorbel

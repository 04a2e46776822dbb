/*
 * Builds the password dialog with fixed positions and handles its keys and its opening. Both
 * buttons end it through done() with their own result code, and the caller reads the text through
 * Password(). The child widgets belong to the dialog, which deletes them with itself.
 */
#include "password/PasswordDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/WindowPlacement.h"
#include "texts/Text.h"

namespace quorbel {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(Text(TextId::PasswordTitle)));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  UseWindowFont(*this);
  setFixedSize(209, 94);

  passwortEDIT = new QLineEdit(this);
  passwortEDIT->setObjectName(QStringLiteral("passwortEDIT"));
  passwortEDIT->setGeometry(16, 16, 177, 21);

  OKBTN = new QPushButton(QString::fromStdString(Text(TextId::ButtonOk)), this);
  OKBTN->setObjectName(QStringLiteral("OKBTN"));
  OKBTN->setGeometry(120, 56, 75, 25);
  OKBTN->setDefault(true);

  Abbrechen = new QPushButton(QString::fromStdString(Text(TextId::ButtonCancel)), this);
  Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
  Abbrechen->setGeometry(16, 56, 75, 25);

  setTabOrder(passwortEDIT, OKBTN);
  setTabOrder(OKBTN, Abbrechen);
  connect(OKBTN, &QPushButton::clicked, this, &TForm2::OKBTNClick);
  connect(Abbrechen, &QPushButton::clicked, this, &TForm2::AbbrechenClick);
}

QString TForm2::Password() const {
  return passwortEDIT->text();
}

// QDialog closes on Escape by rejecting; this dialog has no cancel button, so Escape stays
// unanswered.
void TForm2::keyPressEvent(QKeyEvent* event) {
  // Without this branch QDialog would call reject(), which here ends the dialog as Abbrechen does.
  // Escape with a modifier still goes to QDialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus stays on the button last clicked when a dialog is hidden, so it is set anew at each
  // showing.
  passwortEDIT->setFocus(Qt::OtherFocusReason);
  passwortEDIT->selectAll();
}

}  // namespace quorbel

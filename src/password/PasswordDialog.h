#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quorbel {

// The password dialog of "Gehe zu Level": one edit field, "Ok" and "Abbrechen". It lives for
// the whole run and keeps its text from one use to the next. The modal result is 1 for Ok and
// 2 for Abbrechen or the close box; Escape does nothing, since no button cancels.
class TForm2 : public QDialog {
 public:
  static constexpr int ResultOk = 1;
  static constexpr int ResultAbbrechen = 2;

  explicit TForm2(QWidget* parent = nullptr);

  QString Password() const;

  QLineEdit* passwortEDIT;  // the password as typed, shown in clear
  QPushButton* OKBTN;       // "Ok", the default button
  QPushButton* Abbrechen;   // "Abbrechen": cancel

  void OKBTNClick() { done(ResultOk); }
  void AbbrechenClick() { done(ResultAbbrechen); }

  // The close box ends the dialog like "Abbrechen".
  void reject() override { AbbrechenClick(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Every opening starts in the edit field with its text selected, so typing replaces the last
  // entry and Return confirms it, whichever button ended the dialog last time.
  void showEvent(QShowEvent* event) override;
};

}  // namespace quorbel

#pragma once

#include <QDialog>
#include <array>

#include "levels/CellKinds.h"
#include "resources/CellPictures.h"
#include "texts/Text.h"

class QPlainTextEdit;

namespace quorbel {

class PictureBox;

// The help window: a row of cell pictures (HelpKinds) above a text box; clicking a picture puts its
// explanation into the box. Created once at start with the game's pictures; closing it only
// hides it, and the box keeps its text until the program ends.
class TForm3 : public QDialog {
 public:
  // The first text of the box, and the explanations of the pictures (lines joined by CR LF).
  static const TextId StartText;
  static const std::array<TextId, HelpKinds.size()> Texts;

  TForm3(const CellPictures& pictures, QWidget* parent = nullptr);

  // Image1, Image2 ..., the pictures to click: the kinds of HelpKinds in their order.
  std::array<PictureBox*, HelpKinds.size()> Images;
  QPlainTextEdit* Memo1;  // the box that shows the clicked picture's text

  // Image1Click .. Image8Click: image `index` (0-based) shows its text.
  void ImageClick(std::size_t index);

 private:
  void FormCreate(const CellPictures& pictures);
};

}  // namespace quorbel

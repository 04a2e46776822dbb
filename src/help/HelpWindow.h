#pragma once

#include <QDialog>
#include <array>

#include "resources/CellPictures.h"

class QPlainTextEdit;

namespace quorbel {

class PictureBox;

// The help window: eight cell pictures above a text box; clicking a picture puts its
// explanation into the box. Created once at start with the game's pictures; closing it only
// hides it, and the box keeps its text until the program ends.
class TForm3 : public QDialog {
 public:
  // The first text of the box, and the explanations of the eight pictures (lines joined by
  // CR LF).
  static const char* const StartText;
  static const std::array<const char*, 8> Texts;
  // The picture of ImageList1 each of Image1 to Image8 shows.
  static constexpr std::array<int, 8> PictureIndex = {0, 1, 2, 3, 4, 6, 7, 8};

  TForm3(const CellPictures& pictures, QWidget* parent = nullptr);

  std::array<PictureBox*, 8> Images;  // Image1 .. Image8, the pictures to click
  QPlainTextEdit* Memo1;              // the box that shows the clicked picture's text

  // Image1Click .. Image8Click: image `index` (0-based) shows its text.
  void ImageClick(std::size_t index);

 private:
  void FormCreate(const CellPictures& pictures);
};

}  // namespace quorbel

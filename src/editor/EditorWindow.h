#pragma once

#include <QMainWindow>

#include "CellPictures.h"

class LevelTestRunner;

// The level editor window. This is its frame only: it opens beside the game, holds no
// collection yet and never stands in the way of closing the program.
class TForm4 : public QMainWindow {
 public:
  explicit TForm4(const CellPictures& pictures, QWidget* parent = nullptr);

  void SetTestRunner(LevelTestRunner* runner) { runner_ = runner; }
  // Whether the program may close; asks about unsaved changes where there are any.
  bool FormCloseQuery();

 private:
  CellPictures pictures_;
  LevelTestRunner* runner_ = nullptr;
};

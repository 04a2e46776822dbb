#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace quorbel {

// The pictures of the cells: ImageList1 holds the ten 32 x 32 cell pictures (index = cell
// kind, 9 = the hit player), MoveImageList the player seen from the side (0 facing right,
// 1 facing left). The game window loads them once and hands them to the help and editor
// windows when they are created.
struct CellPictures {
  std::array<QImage, 10> ImageList1;
  std::array<QImage, 2> MoveImageList;
};

// The pictures compiled into the program (GameCellArt), as images for the widgets.
CellPictures LoadCellPictures();

// The program's icon in its sizes, compiled in beside the pictures (":/icons/...").
QIcon ProgramIcon();

}  // namespace quorbel

#pragma once

#include <QIcon>
#include <QImage>
#include <array>

#include "levels/CellKinds.h"

namespace quorbel {

// The pictures of the cells: ImageList1 holds the 32 x 32 picture of each cell kind (index =
// cell kind) and the hit player's (PictureHitPlayer), MoveImageList the player seen from the side
// (0 facing right, 1 facing left). The game window loads them once and hands them to the help and
// editor windows when they are created.
struct CellPictures {
  std::array<QImage, PictureCount> ImageList1;
  std::array<QImage, 2> MoveImageList;
};

// The pictures compiled into the program (GameCellArt), as images for the widgets.
CellPictures LoadCellPictures();

// The program's icon in its sizes, compiled in beside the pictures (":/icons/...").
QIcon ProgramIcon();

}  // namespace quorbel

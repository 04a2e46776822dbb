// A back buffer without windows: the game's pictures drawn into it and the bitmap file made
// of it, read back byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "resources/CellArt.h"
#include "resources/PlayfieldPixels.h"

using namespace quorbel;

namespace {

// Goes from the highest byte down, so the bytes 36 00 00 00 (hex) give 54. Without the cast, a
// byte of 0x80 or more could be sign-extended and spoil the value. A file cut short makes at()
// throw.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  }
  return value;
}

// Pixel (x, y) of a 640 x 384 bitmap file of 24 bits a pixel, whose rows run from the bottom.
Pixel BitmapPixel(const std::string& file, int x, int y) {
  // The pixel data begins at the offset stored in byte 10. A row is 640 * 3 = 1920 bytes, already
  // a multiple of four, so no padding enters the sum. Pixel (0, 0) lies at 54 + 383 * 1920 =
  // 735414.
  const std::size_t at =
      LittleEndian(file, 10, 4) + static_cast<std::size_t>(((383 - y) * 640 + x) * 3);
  // The file holds blue, green, red and no alpha, so the opaque alpha is put back to compare with
  // a Pixel.
  return 0xff000000 | LittleEndian(file, at, 3);
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void ExpectPictureAt(const PlayfieldPixels& canvas, const TilePixels& picture, int x, int y) {
  for (int row = 0; row < 32; ++row) {
    for (int column = 0; column < 32; ++column) {
      ASSERT_EQ(canvas.At(x + column, y + row),
                picture[static_cast<std::size_t>(row * 32 + column)])
          << column << "," << row;
    }
  }
}

TEST(BitmapFile, IsAnUncompressed24BitBitmapWithItsRowsFromTheBottom) {
  PlayfieldPixels canvas;
  canvas.Rows().first[0] = 0xff112233;              // top left
  canvas.Rows().first[640 * 384 - 1] = 0xff445566;  // bottom right
  canvas.Rows().first[640 * 383 + 1] = 0xff778899;  // bottom row, second pixel
  const std::string file = canvas.BmpBytes();
  ASSERT_EQ(file.size(), 54u + 640 * 384 * 3);
  EXPECT_EQ(file.substr(0, 2), "BM");
  const struct {
    std::size_t at;
    int bytes;
    std::uint32_t value;
  } fields[] = {{2, 4, 737334}, {10, 4, 54}, {14, 4, 40}, {18, 4, 640},    {22, 4, 384},
                {26, 2, 1},     {28, 2, 24}, {30, 4, 0},  {34, 4, 737280}, {38, 4, 3937},
                {42, 4, 3937},  {46, 4, 0},  {50, 4, 0}};
  for (const auto& field : fields) {
    EXPECT_EQ(LittleEndian(file, field.at, field.bytes), field.value) << "at byte " << field.at;
  }
  EXPECT_EQ(BitmapPixel(file, 0, 0), 0xff112233u);
  EXPECT_EQ(BitmapPixel(file, 639, 383), 0xff445566u);
  EXPECT_EQ(BitmapPixel(file, 1, 383), 0xff778899u);
  // Never written, so black; rows stored from the top would show 0xff778899 here.
  EXPECT_EQ(BitmapPixel(file, 1, 0), 0xff000000u);
}

TEST(BitmapFile, StatesTheResolutionAcrossThenDown) {
  PlayfieldPixels canvas;
  // Two different values, since equal ones would hide a swap.
  const std::string file = BitmapFileBytes(canvas.Rows().first, 640, {2835, 5000});
  EXPECT_EQ(LittleEndian(file, 38, 4), 2835u);
  EXPECT_EQ(LittleEndian(file, 42, 4), 5000u);
}

TEST(CellArt, DrawsTheGamesPictureOfTheNumberAsked) {
  const CellArt& art = GameCellArt();
  // Neighbouring pictures must differ, or drawing the wrong number could pass.
  ASSERT_NE(art.ImageList1[3], art.ImageList1[4]);
  ASSERT_NE(art.MoveImageList[0], art.MoveImageList[1]);
  PlayfieldPixels canvas;
  DrawCellPicture(canvas.Rows(), 3, 64, 32);
  // 608 + 32 = 640 and 352 + 32 = 384: the picture just fits the bottom right corner.
  DrawSideViewPicture(canvas.Rows(), 1, 608, 352);
  ExpectPictureAt(canvas, art.ImageList1[3], 64, 32);
  ExpectPictureAt(canvas, art.MoveImageList[1], 608, 352);
  // The pixels just left of, right of and below the first picture stay black.
  EXPECT_EQ(canvas.At(63, 32), 0xff000000u);
  EXPECT_EQ(canvas.At(96, 63), 0xff000000u);
  EXPECT_EQ(canvas.At(64, 64), 0xff000000u);
}

TEST(CellArt, RefusesPictureNumbersTheGameHasNot) {
  PlayfieldPixels canvas;
  EXPECT_THROW(DrawCellPicture(canvas.Rows(), PictureCount, 0, 0), std::out_of_range);
  EXPECT_THROW(DrawCellPicture(canvas.Rows(), -1, 0, 0), std::out_of_range);
  EXPECT_THROW(DrawSideViewPicture(canvas.Rows(), 2, 0, 0), std::out_of_range);
}

}  // namespace

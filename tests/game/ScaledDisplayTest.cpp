// The game window on a display scaled by 2 (QT_SCALE_FACTOR=2, set by CTest for this
// binary): every pixel of the playfield, the wall strip and the status icons becomes a 2 x 2
// block of the same colour; nothing is smoothed.
#include <gtest/gtest.h>

#include "platform/PictureBox.h"
#include "support/GameWindowFixture.h"

using namespace quorbel;

namespace {

// `shown` must be `original` with every pixel doubled in both directions.
void ExpectDoubled(const QImage& shown, const QImage& original, const char* what) {
  const QImage expected = original.convertToFormat(QImage::Format_RGB32);
  const QImage actual = shown.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(actual.size(), expected.size() * 2) << what;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      ASSERT_EQ(actual.pixel(x, y), expected.pixel(x / 2, y / 2))
          << what << " at " << x << "," << y;
    }
  }
}

TEST_F(GameWindowTest, PlayfieldStripAndPicturesArePixelExactAtScale2) {
  Start();
  ASSERT_EQ(form->devicePixelRatio(), 2.0);
  Press(Qt::Key_Left);  // the side view facing left joins the pictures on screen
  ExpectDoubled(form->PaintBox1->grab().toImage(), form->BackBuffer().Image(), "playfield");
  QImage strip(640, 32, QImage::Format_RGB32);
  for (int i = 0; i < 20; ++i) {
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x)
        strip.setPixel(32 * i + x, y, pictures().ImageList1[CellWall].pixel(x, y));
    }
  }
  ExpectDoubled(form->Image1->grab().toImage(), strip, "wall strip");
  // The 16 x 16 status icon shows its 32 x 32 picture at half size: on this display, one to
  // one in device pixels.
  const QImage icon = form->SonnenIMG->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(icon, pictures().ImageList1[CellSun].convertToFormat(QImage::Format_RGB32));
}

}  // namespace

// The editor at a display scale of 2 (QT_SCALE_FACTOR=2, set by CTest for this binary):
// the pointer lands in the cell under it, and the grid is drawn without smoothing.
#include "support/EditorWindowTestSupport.h"

using namespace quorbel;

namespace {

class EditorScaleTest : public EditorWindowFixture {
 protected:
  // A press and release as the window system delivers them, in the window's own coordinates.
  void ClickThroughWindow(QPoint inPaintBox) {
    const QPoint at = PaintBox()->mapTo(&form, inPaintBox);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST_F(EditorScaleTest, ThePointerPaintsTheCellUnderIt) {
  ASSERT_EQ(form.devicePixelRatio(), 2.0);
  const std::pair<QPoint, QPoint> presses[] = {
      {{0, 32}, {0, 1}}, {{63, 95}, {1, 2}}, {{639, 383}, {19, 11}}, {{320, 200}, {10, 6}}};
  for (const auto& [pixel, cell] : presses) {
    ClickThroughWindow(pixel);
    EXPECT_EQ(Model().EditorGrid(cell.x(), cell.y()), CellStardust) << cell.x() << "," << cell.y();
  }
  EXPECT_EQ(Model().EditorGrid(0, 2), CellEmpty);
  EXPECT_EQ(Model().EditorGrid(2, 1), CellEmpty);
}

TEST_F(EditorScaleTest, CellEdgesStayCrispAtTwiceTheSize) {
  ClickThroughWindow({3 * 32 + 5, 5});
  const QImage shown = PaintBox()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(1280, 768));
  // The device pixels on either side of the edge between cells (2, 0) and (3, 0).
  EXPECT_EQ(shown.pixelColor(2 * 96 - 1, 10), PictureColour(CellEmpty));
  EXPECT_EQ(shown.pixelColor(2 * 96, 10), PictureColour(CellStardust));
  EXPECT_EQ(shown.pixelColor(2 * 64 - 1, 10), PictureColour(CellPlayer));
  EXPECT_EQ(shown.pixelColor(2 * 64, 10), PictureColour(CellEmpty));
}

}  // namespace

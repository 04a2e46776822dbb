// The one main of the window tests: a QApplication on the offscreen platform with SDL's silent
// audio driver, unless the environment chooses others (the scale tests get QT_SCALE_FACTOR
// from CTest, since the scale is fixed when the application starts).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorbel");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

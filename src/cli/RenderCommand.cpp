/*
 * Draws the opening picture of one level into memory and saves it as a bitmap. The engine draws
 * through its host, whose overrides here paint on a canvas. No tape is played, so the canvas shows
 * the level as StartLevel leaves it.
 */
#include "cli/RenderCommand.h"

#include "cli/LevelSource.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "resources/CellArt.h"
#include "resources/PlayfieldPixels.h"

namespace quorbel {

namespace {

// A headless host that draws into a back buffer as the game window does.
class CanvasHost : public HeadlessHost {
 public:
  void DrawTile(int picture, int x, int y) override {
    DrawCellPicture(canvas.Rows(), picture, x, y);
  }
  void DrawSideView(int picture, int x, int y) override {
    DrawSideViewPicture(canvas.Rows(), picture, x, y);
  }
  void FillBlack(int x, int y) override { FillBlackSquare(canvas.Rows(), x, y); }

  // Public so that RunRender can read the pixels once the engine has drawn.
  PlayfieldPixels canvas;
};

}  // namespace

void RunRender(const std::string& source, const std::string& level, const std::string& out) {
  CanvasHost host;
  GameEngine engine(host);
  LoadSource(engine, source);
  StartLevel(engine, level);
  WriteFileOrThrow(out, host.canvas.BmpBytes());
}

}  // namespace quorbel

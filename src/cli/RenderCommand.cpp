#include "cli/RenderCommand.h"

#include "cli/LevelSource.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "resources/CellPictures.h"
#include "resources/PlayfieldCanvas.h"

namespace quorbel {

namespace {

// A headless host that draws into a back buffer as the game window does.
class CanvasHost : public HeadlessHost {
 public:
  void DrawTile(int picture, int x, int y) override {
    canvas.Draw(pictures_.ImageList1.at(static_cast<std::size_t>(picture)), x, y);
  }
  void DrawSideView(int picture, int x, int y) override {
    canvas.Draw(pictures_.MoveImageList.at(static_cast<std::size_t>(picture)), x, y);
  }
  void FillBlack(int x, int y) override { canvas.FillBlack(x, y); }

  PlayfieldCanvas canvas;

 private:
  CellPictures pictures_ = LoadCellPictures();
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

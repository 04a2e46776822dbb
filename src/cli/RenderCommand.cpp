/*
 * Draws a level's starting playfield without a window and encodes it as BMP or PNG. StartPicture
 * runs a GameEngine against a CanvasHost, whose overrides turn the engine's drawing calls into
 * pixels on its canvas. RunRender checks the level number before drawing and writes the BMP form
 * to a file; StartPicturePng sends the same canvas through PngFileBytes.
 */
#include "cli/RenderCommand.h"

#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "cli/PngFile.h"
#include "cli/ToolCommand.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "resources/CellArt.h"
#include "resources/PlayfieldPixels.h"
#include "texts/Text.h"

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

  PlayfieldPixels canvas;
};

struct RenderCommand final : ToolCommand {
  std::string source, level, out;

  int Run(std::ostream&) override {
    RunRender(source, level, out);
    return 0;
  }
};

std::unique_ptr<ToolCommand> SetUpRender(CLI::App& parser) {
  auto command = std::make_unique<RenderCommand>();
  AddSourceArgument(parser, command->source);
  AddLevelArgument(parser, command->level);
  AddArgument(parser, "OUT", command->out, Text(TextId::CliBitmapHelp));
  return command;
}

// Place 50 lists render after play (10) and before solve (70).
const ToolCommandRegistration RenderEntry({"render", 50, [] { return Text(TextId::CliRenderHelp); },
                                           SetUpRender});

}  // namespace

void RunRender(const std::string& source, const std::string& level, const std::string& out) {
  const LevelCollection levels = LoadSourceLevels(source);
  const int number = ParseLevelNumber(level, static_cast<int>(levels.size()));
  WriteFileOrThrow(out, StartPictureBmp(levels, number));
}

namespace {

// The host after level `number` of `levels` was laid.
std::unique_ptr<CanvasHost> StartPicture(const LevelCollection& levels, int number) {
  // The engine draws through its reference to the host, so the host is made first and outlives it.
  // Returning the pointer leaves the canvas where it is.
  auto host = std::make_unique<CanvasHost>();
  GameEngine engine(*host);
  engine.SetLevelSet(levels);
  // One below the wanted level, because NextLevel advances before laying it: 0 for level 1.
  engine.LevelNo = number - 1;
  engine.NextLevel();
  return host;
}

}  // namespace

std::string StartPictureBmp(const LevelCollection& levels, int number) {
  return StartPicture(levels, number)->canvas.BmpBytes();
}

std::string StartPicturePng(const LevelCollection& levels, int number) {
  // Rows() refers to the canvas's pixels; the temporary host lives until this statement ends, so
  // they stay valid while PngFileBytes reads them.
  return PngFileBytes(StartPicture(levels, number)->canvas.Rows());
}

}  // namespace quorbel

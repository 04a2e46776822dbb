// Falling moons: one tick of the fall timer moves every moon that can move by one cell.
#include "engine/GameEngine.h"

namespace quorbel {

namespace {

// Clears a flag when the tick that set it ends, however it ends.
class TickGuard {
 public:
  explicit TickGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TickGuard() { flag_ = false; }
  TickGuard(const TickGuard&) = delete;
  TickGuard& operator=(const TickGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

bool GameEngine::UnderEnergyField(int c, int r) const {
  return FieldCol > -1 && c == FieldCol && r >= FieldRow;
}

bool GameEngine::runterfallen(int c, int r) const {
  return Playfield(c, r) == CellMoon && Playfield(c, r + 1) == CellEmpty && !UnderEnergyField(c, r);
}

bool GameEngine::linksrunterfallen(int c, int r) const {
  const CellKind below = Playfield(c, r + 1);
  return c > 0 && Playfield(c, r) == CellMoon && below != CellEmpty && below != CellPlayer &&
         Playfield(c - 1, r) == CellEmpty && Playfield(c - 1, r + 1) == CellEmpty &&
         !UnderEnergyField(c, r);
}

bool GameEngine::rechtsrunterfallen(int c, int r) const {
  const CellKind below = Playfield(c, r + 1);
  return c < PlayfieldColumns - 1 && Playfield(c, r) == CellMoon && below != CellEmpty &&
         below != CellPlayer && Playfield(c + 1, r) == CellEmpty &&
         Playfield(c + 1, r + 1) == CellEmpty && !UnderEnergyField(c, r);
}

bool GameEngine::getroffen(int c, int r) const {
  return Playfield(c, r + 1) == CellPlayer && !UnderEnergyField(c, r);
}

// A key press handled during one of the yields may switch the timer on again; its event must
// not start a second scan while this one runs, so a nested call returns at once.
void GameEngine::Steinefallen() {
  if (inTick_) return;
  const TickGuard guard(inTick_);
  MoonMoved = false;
  SetTimer1(false);
  for (int r = PlayfieldRows - 1; r >= 0; --r) {
    for (int c = PlayfieldColumns - 1; c >= 0; --c) {
      host_.ProcessMessages();
      // Only a moon moves; every test below asks this first. Checking it once keeps a tick
      // at rest close to the cost of reading the cells.
      if (Playfield(c, r) != CellMoon) continue;
      if (runterfallen(c, r)) {
        MoveMoon(c, r, c, r + 1);
      } else if (linksrunterfallen(c, r)) {
        MoveMoon(c, r, c - 1, r + 1);
      } else if (rechtsrunterfallen(c, r)) {
        MoveMoon(c, r, c + 1, r + 1);
      }
    }
  }
  if (MoonMoved) PlayMoonSound(2);
  host_.PresentPlayfield();
  if (MoonMoved) SetTimer1(true);
}

void GameEngine::MoveMoon(int c, int r, int tc, int tr) {
  Playfield(tc, tr) = CellMoon;
  Playfield(c, r) = CellEmpty;
  host_.FillBlack(TileSize * c, TileSize * r);
  host_.DrawTile(CellMoon, TileSize * tc, TileSize * tr);
  if (getroffen(tc, tr)) LoseAttempt(TileSize * tc, TileSize * (tr + 1), true);
  MoonMoved = true;
}

// The hit player is drawn and shown, then the message box, then the same level again. The
// moon's hit sound cuts any sound; a blast has already started its own.
void GameEngine::LoseAttempt(int playerX, int playerY, bool hitSound) {
  host_.DrawTile(PictureHitPlayer, playerX, playerY);
  host_.PresentPlayfield();
  if (hitSound) host_.PlaySound(SoundId::Hit);
  host_.ShowMessage("Level nicht geschafft.", "Autsch");
  Restart();
}

}  // namespace quorbel

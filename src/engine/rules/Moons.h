// Falling moons: one tick of the fall timer moves every moon that can move by one cell.
// Part of the engine's rules; GameEngine.cpp alone includes it and instantiates the rules
// for both hosts.
#pragma once

#include <cstdint>

#include "engine/GameEngine.h"
#include "texts/Text.h"

namespace quorbel {

namespace rules {

// The moon rules ask for a free cell by its kind, in the scan below too.
constexpr bool OnlyFreeCellsTakeMoons() {
  for (const CellKindInfo& info : CellKinds) {
    if ((info.underMoon == UnderMoon::FallsInto) != (info.kind == CellEmpty)) return false;
  }
  return true;
}
static_assert(OnlyFreeCellsTakeMoons(), "a moon falls into CellEmpty and no other kind");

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

}  // namespace rules

template <class Host>
bool BasicGameEngine<Host>::UnderEnergyField(int c, int r) const {
  return FieldCol > -1 && c == FieldCol && r >= FieldRow;
}

template <class Host>
bool BasicGameEngine<Host>::runterfallen(int c, int r) const {
  return Playfield(c, r) == CellMoon && Playfield(c, r + 1) == CellEmpty && !UnderEnergyField(c, r);
}

template <class Host>
bool BasicGameEngine<Host>::linksrunterfallen(int c, int r) const {
  return c > 0 && Playfield(c, r) == CellMoon && RollOffKinds.Has(Playfield(c, r + 1)) &&
         Playfield(c - 1, r) == CellEmpty && Playfield(c - 1, r + 1) == CellEmpty &&
         !UnderEnergyField(c, r);
}

template <class Host>
bool BasicGameEngine<Host>::rechtsrunterfallen(int c, int r) const {
  return c < PlayfieldColumns - 1 && Playfield(c, r) == CellMoon &&
         RollOffKinds.Has(Playfield(c, r + 1)) && Playfield(c + 1, r) == CellEmpty &&
         Playfield(c + 1, r + 1) == CellEmpty && !UnderEnergyField(c, r);
}

// Whether some moon has room to move: a free cell below it, or free cells beside it and below
// that. Every move of a tick needs such a moon, and nothing but a move changes the cells of a
// tick that never yields, so such a tick skips the scan when there is none: at rest it costs
// about one read of the cells. The test runs over the grid in memory order without a branch,
// so that the compiler makes vector steps of it; the ring holds no moon.
template <class Host>
bool BasicGameEngine<Host>::AnyMoonMayMove() const {
  using Grid = PlayfieldGrid;
  constexpr int below = Grid::Index(0, 1) - Grid::Index(0, 0);
  constexpr int beside = Grid::Index(1, 0) - Grid::Index(0, 0);
  const Grid::Cells& cells = Playfield.AllCells();
  const auto freeAt = [&cells](int i) {
    return std::uint32_t{cells[static_cast<std::size_t>(i)] == CellEmpty};
  };
  std::uint32_t any = 0;
  for (int i = Grid::Index(0, 0); i <= Grid::Index(PlayfieldColumns - 1, PlayfieldRows - 1); ++i) {
    const std::uint32_t room = freeAt(i + below) |
                               (freeAt(i - beside) & freeAt(i - beside + below)) |
                               (freeAt(i + beside) & freeAt(i + beside + below));
    any |= std::uint32_t{cells[static_cast<std::size_t>(i)] == CellMoon} & room;
  }
  return any != 0;
}

template <class Host>
bool BasicGameEngine<Host>::getroffen(int c, int r) const {
  return Playfield(c, r + 1) == CellPlayer && !UnderEnergyField(c, r);
}

// A key press handled during one of the yields may switch the timer on again; its event must
// not start a second scan while this one runs, so a nested call returns at once.
template <class Host>
void BasicGameEngine<Host>::Steinefallen() {
  if (inTick_) return;
  const rules::TickGuard guard(inTick_);
  MoonMoved = false;
  SetTimer1(false);
  if constexpr (!Host::Yields) {
    if (!AnyMoonMayMove()) {
      host_.PresentPlayfield();
      return;
    }
  }
  for (int r = PlayfieldRows - 1; r >= 0; --r) {
    for (int c = PlayfieldColumns - 1; c >= 0; --c) {
      host_.ProcessMessages();
      // Only a moon moves; every test below asks this first.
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

template <class Host>
void BasicGameEngine<Host>::MoveMoon(int c, int r, int tc, int tr) {
  Playfield(tc, tr) = CellMoon;
  Playfield(c, r) = CellEmpty;
  host_.FillBlack(TileSize * c, TileSize * r);
  host_.DrawTile(CellMoon, TileSize * tc, TileSize * tr);
  if (getroffen(tc, tr)) LoseAttempt(TileSize * tc, TileSize * (tr + 1), Outcome::HitByMoon);
  MoonMoved = true;
}

// The hit player is drawn and shown, then the message box, then the same level again. The
// moon's hit sound cuts any sound; a blast has already started its own.
template <class Host>
void BasicGameEngine<Host>::LoseAttempt(int playerX, int playerY, Outcome why) {
  host_.DrawTile(PictureHitPlayer, playerX, playerY);
  host_.PresentPlayfield();
  if (why == Outcome::HitByMoon) host_.PlaySound(SoundId::Hit);
  host_.AttemptEnded(why);
  host_.ShowMessage(Text(TextId::LostText), Text(TextId::LostCaption));
  Restart();
}

}  // namespace quorbel

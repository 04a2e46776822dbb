// The player's control: one key press moves at most one cell, then the common steps run.
// Part of the engine's rules; GameEngine.cpp alone includes it and instantiates the rules
// for both hosts.
#pragma once

#include <cstdlib>

#include "engine/GameEngine.h"
#include "texts/Text.h"

namespace quorbel {

// Handles one key press by changing the cell grid and the player's pixel position, then redrawing
// what changed. FormKeyDown blacks out the player's cell while PlayerX and PlayerY still give the
// old place, and then runs the key's action. TryPush gets its turn only when a sideways TryStep
// was refused. The position is read anew afterwards, since the action may have changed it. The
// player is drawn after the marked cells, and the win check comes last, when the final step is
// already presented.
template <class Host>
void BasicGameEngine<Host>::FormKeyDown(std::uint16_t key) {
  host_.FillBlack(PlayerX, PlayerY);
  switch (key) {
    case Key::Left:
      if (!TryStep(-1, 0)) TryPush(-1);
      break;
    case Key::Right:
      if (!TryStep(1, 0)) TryPush(1);
      break;
    case Key::Up:
      TryStep(0, -1);
      break;
    case Key::Down:
      TryStep(0, 1);
      break;
    case Key::Space:
      PlaceCharge();
      break;
    case Key::Return:
      RaiseEnergyField();
      break;
    case Key::Escape:
      Restart();
      break;
    default:
      break;
  }
  RedrawMarkedCells();
  const auto [c, r] = PlayerCellNow();
  // A charge at column 5 stays quiet while the player is in columns 4 to 6 and within one row of
  // it; column 7 sets it off. A ChargeCol of -1 means no charge lies.
  if (ChargeCol > -1 && (std::abs(c - ChargeCol) >= 2 || std::abs(r - ChargeRow) >= 2)) {
    sprengung();
  }
  DrawPlayer(key);
  host_.PresentPlayfield();
  // The key may have left a moon without support. A running timer is left alone, because starting
  // a QTimer again restarts its interval and held keys would delay the fall.
  if (!timer1_) SetTimer1(true);
  host_.SetPanel(0, CountPanel(SunsLeft));
  CheckLevelWon();
}

template <class Host>
bool BasicGameEngine<Host>::TryStep(int dc, int dr) {
  const auto [c, r] = PlayerCellNow();
  const int tc = c + dc;
  const int tr = r + dr;
  if (tc < 0 || tc >= PlayfieldColumns || tr < 0 || tr >= PlayfieldRows) return false;
  const CellKind target = Playfield(tc, tr);
  if (!EnterableKinds.Has(target)) return false;
  if (CollectedKinds.Has(target)) {
    --SunsLeft;
    PlaySunSound();
  }
  // A charge or field placed under the player has replaced CellPlayer here, so it stays in the
  // grid when the player walks off.
  if (Playfield(c, r) == CellPlayer) Playfield(c, r) = CellEmpty;
  if (!KeptKinds.Has(target)) Playfield(tc, tr) = CellPlayer;
  PlayerX += TileSize * dc;
  PlayerY += TileSize * dr;
  PlayStepSound();
  return true;
}

template <class Host>
void BasicGameEngine<Host>::TryPush(int dc) {
  const auto [c, r] = PlayerCellNow();
  // With the player in column 5 pushing left, the moon is in column 4 and must land in column 3.
  // Checking this farther cell also keeps the nearer one inside the grid.
  const int beyond = c + 2 * dc;
  if (beyond < 0 || beyond >= PlayfieldColumns) return;
  if (Playfield(c + dc, r) != CellMoon || Playfield(beyond, r) != CellEmpty) return;
  Playfield(beyond, r) = CellMoon;
  Playfield(c + dc, r) = CellPlayer;
  if (Playfield(c, r) == CellPlayer) Playfield(c, r) = CellEmpty;
  host_.DrawTile(CellMoon, TileSize * beyond, PlayerY);
  PlayerX += TileSize * dc;
  // Rank 3 cuts a step, a sun or an equal moon sound, but not a field sound of rank 8 that still
  // plays.
  PlayMoonSound(3);
}

template <class Host>
void BasicGameEngine<Host>::PlaceCharge() {
  if (ChargesLeft <= 0 || ChargeCol != -1) return;
  const auto [c, r] = PlayerCellNow();
  ChargeCol = c;
  ChargeRow = r;
  Playfield(c, r) = CellCharge;
  --ChargesLeft;
  host_.SetPanel(1, CountPanel(ChargesLeft));
}

template <class Host>
void BasicGameEngine<Host>::RaiseEnergyField() {
  const auto [c, r] = PlayerCellNow();
  if (FieldCol > -1 && (c != FieldCol || r != FieldRow)) {
    host_.DrawTile(CellEmpty, TileSize * FieldCol, TileSize * FieldRow);
    Playfield(FieldCol, FieldRow) = CellEmpty;
  }
  if (FieldsLeft > 0) {
    FieldCol = c;
    FieldRow = r;
    Playfield(c, r) = CellEnergyField;
    --FieldsLeft;
    host_.SetPanel(2, CountPanel(FieldsLeft));
    PlayAlwaysSound(SoundId::Field, 8);
  } else {
    // With no fields left, Return still removes one raised elsewhere, and -1 keeps
    // RedrawMarkedCells from drawing it again.
    FieldCol = FieldRow = -1;
  }
}

// The charge, the field and the earth are drawn from their positions, whatever the grid holds
// there, unless the player stands on them.
template <class Host>
void BasicGameEngine<Host>::RedrawMarkedCells() {
  const auto [c, r] = PlayerCellNow();
  if (ChargeCol > -1 && (c != ChargeCol || r != ChargeRow)) {
    host_.DrawTile(CellCharge, TileSize * ChargeCol, TileSize * ChargeRow);
  }
  if (FieldCol > -1 && (c != FieldCol || r != FieldRow)) {
    host_.DrawTile(CellEnergyField, TileSize * FieldCol, TileSize * FieldRow);
  }
  if (c != EarthCol || r != EarthRow) {
    host_.DrawTile(CellEarth, TileSize * EarthCol, TileSize * EarthRow);
  }
}

// The facing follows the key, also when the step failed.
template <class Host>
void BasicGameEngine<Host>::DrawPlayer(std::uint16_t key) {
  if (key == Key::Right) {
    host_.DrawSideView(SideViewRight, PlayerX, PlayerY);
  } else if (key == Key::Left) {
    host_.DrawSideView(SideViewLeft, PlayerX, PlayerY);
  } else {
    host_.DrawTile(CellPlayer, PlayerX, PlayerY);
  }
}

template <class Host>
void BasicGameEngine<Host>::CheckLevelWon() {
  const auto [c, r] = PlayerCellNow();
  if (SunsLeft != 0 || c != EarthCol || r != EarthRow) return;
  host_.AttemptEnded(LevelNo < LevelCount ? Outcome::LevelWon : Outcome::LastLevelWon);
  host_.ShowMessage(Text(TextId::WonText), Text(TextId::WonCaption));
  if (LevelNo < LevelCount) {
    NextLevel();
  } else {
    host_.ShowMessage(Text(TextId::LastLevelText), Text(TextId::LastLevelCaption));
  }
}

template <class Host>
void BasicGameEngine<Host>::SetTimer1(bool enabled) {
  timer1_ = enabled;
  host_.SetTimer(enabled);
}

}  // namespace quorbel

// The blast of a charge: the 3 x 3 area around it becomes free, whatever it held.
// Part of the engine's rules; GameEngine.cpp alone includes it and instantiates the rules
// for both hosts.
#pragma once

#include "engine/GameEngine.h"

namespace quorbel {

template <class Host>
void BasicGameEngine<Host>::sprengung() {
  const int cc = ChargeCol;
  const int cr = ChargeRow;
  PlayAlwaysSound(SoundId::Blast, 7);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy)
      host_.DrawTile(CellEmpty, (cc + dx) * TileSize, (cr + dy) * TileSize);
  }
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int c = cc + dx;
      const int r = cr + dy;
      if (c >= 0 && c < PlayfieldColumns && r >= 0 && r < PlayfieldRows &&
          BlastClearedKinds.Has(Playfield(c, r))) {
        Playfield(c, r) = CellEmpty;
      }
    }
  }
  // A level without an earth has EarthCol -1 from the start: only a blast that clears the
  // earth's cell destroys it.
  bool earthDestroyed = false;
  if (EarthCol >= 0 && Playfield(EarthCol, EarthRow) == CellEmpty) {
    EarthCol = -1;
    earthDestroyed = true;
  }
  int sunsOnField = 0;
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) sunsOnField += CollectedKinds.Has(Playfield(c, r));
  }
  ChargeCol = ChargeRow = -1;
  if (sunsOnField < SunsLeft) {
    LoseAttempt(PlayerX, PlayerY, Outcome::SunDestroyed);
  } else if (earthDestroyed) {
    LoseAttempt(PlayerX, PlayerY, Outcome::EarthDestroyed);
  }
}

}  // namespace quorbel

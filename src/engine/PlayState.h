#pragma once

#include "levels/PlayfieldGrid.h"

namespace quorbel {

// The position of the level being played: the cells and every value the rules read and change
// from one key press to the next, under the game's names. The engine holds one (as its base);
// the solver packs it into its states and unpacks it again (solver/PackedState.cpp), and the
// state JSON writes it (engine/StateJson.cpp). Both name every field, so a field added here
// does not compile until they keep it. NextLevel sets every field from the map.
struct PlayState {
  PlayfieldGrid Playfield;
  int PlayerX = 320;  // pixels: 32 * column
  int PlayerY = 224;  // pixels: 32 * row
  int SunsLeft = 0;
  int ChargesLeft = 0;
  int FieldsLeft = 0;
  int EarthCol = -1;  // -1 once a blast destroyed the earth
  int EarthRow = -1;
  int ChargeCol = -1;  // the placed charge that has not gone off; -1, -1 = none
  int ChargeRow = -1;
  int FieldCol = -1;  // the energy field in force; -1, -1 = none
  int FieldRow = -1;

  friend bool operator==(const PlayState&, const PlayState&) = default;
};

}  // namespace quorbel

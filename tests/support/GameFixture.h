#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameEngine.h"
#include "levels/LevelCollection.h"
#include "support/LegendMap.h"
#include "support/RecordingHost.h"

namespace quorbel {

// Everything NextLevel lays or resets, as text: the playfield, the counters and the panels.
std::string State(const GameEngine& engine, const RecordingHost& host);

// An engine on a recording host.
class GameTest : public testing::Test {
 protected:
  // Makes `levels` the level set and lays its first level, as loading a collection does.
  void Play(const LevelCollection& levels);
  void PlayMap(const Rows& rows, const LevelSetup& setup = {}) {
    Play(LevelCollection{Level(rows, setup)});
  }
  void Keys(std::initializer_list<std::uint16_t> keys);
  void Ticks(int n);
  Cell PlayerCell() const { return {engine.PlayerX / TileSize, engine.PlayerY / TileSize}; }
  // Every cell shows the picture of its kind, except the player's cell.
  void ExpectScreenShowsPlayfield() const;

  RecordingHost host;
  GameEngine engine{host};
};

}  // namespace quorbel

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameEngine.h"
#include "levels/LevelCollection.h"
#include "support/RecordingHost.h"

namespace quorbel {

// Tiny maps written as rows of text. Legend: '@' player, ':' stardust, 'o' moon, '*' sun,
// '#' wall, '.' free cell, 'E' earth, 'x' charge, '|' energy field; digits stand for
// themselves. Rows shorter than 20 and missing rows are filled up, so a fixture of a few
// cells can sit in the top-left or the bottom-right corner of the playfield.
enum class Anchor { TopLeft, BottomRight };
struct MapLayout {
  Anchor anchor = Anchor::TopLeft;
  char fill = '#';
};
using Rows = std::vector<std::string_view>;

// The 240 digits of the map.
std::string MapFromRows(const Rows& rows, MapLayout layout = {});
// The visible cell where the fixture's first character lies.
struct Cell {
  int c, r;
  friend bool operator==(const Cell&, const Cell&) = default;
};
Cell FixtureOrigin(const Rows& rows, MapLayout layout = {});

// Twelve lines of legend characters, for readable comparisons.
std::string ShowMap(std::string_view digits);
std::string Show(const PlayfieldGrid& grid);
inline std::string Expected(const Rows& rows, MapLayout layout = {}) {
  return ShowMap(MapFromRows(rows, layout));
}
bool BorderIntact(const PlayfieldGrid& grid);

struct LevelSpec {
  int charges = 0;
  int fields = 0;
  std::string password = "Abc";
  MapLayout layout = {};
};
LevelEntry Level(const Rows& rows, const LevelSpec& spec = {});

// Everything NextLevel lays or resets, as text: the playfield, the counters and the panels.
std::string State(const GameEngine& engine, const RecordingHost& host);

// An engine on a recording host.
class GameTest : public testing::Test {
 protected:
  // Makes `levels` the level set and lays its first level, as loading a collection does.
  void Play(const LevelCollection& levels);
  void PlayMap(const Rows& rows, const LevelSpec& spec = {}) {
    Play(LevelCollection{Level(rows, spec)});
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

/*
 * Turns small maps drawn as text into levels for a GameEngine and turns its playfield back into
 * text, so that tests compare pictures instead of digits. Rows become a 240-digit map, which is
 * wrapped with its password and counters and handed to the engine as a level set. Keys and ticks
 * are then fed to the engine by direct calls, without waiting for a timer. Text snapshots of
 * playfield, counters and panels make two states comparable as strings.
 */
#include "engine/GameFixture.h"

#include <algorithm>
#include <stdexcept>

namespace quorbel {

namespace {

// A character's position is the digit of its cell kind: '@' is 0, 'E' is 6, '|' is 8. Both
// directions of the conversion rely on this order.
constexpr std::string_view Legend = "@:o*#.Ex|";

// Digits pass through unchanged, even 9, which has no legend character. Any other unknown
// character throws, so a typing mistake in a fixture does not become a cell.
char Digit(char ch) {
  if (ch >= '0' && ch <= '9') return ch;
  const auto at = Legend.find(ch);
  if (at == std::string_view::npos) throw std::invalid_argument("not a map character");
  return static_cast<char>('0' + at);
}

std::size_t Width(const Rows& rows) {
  std::size_t width = 0;
  for (const auto row : rows) width = std::max(width, row.size());
  return width;
}

}  // namespace

Cell FixtureOrigin(const Rows& rows, MapLayout layout) {
  if (layout.anchor == Anchor::TopLeft) return {0, 0};
  // The longest row sets the width: three rows of at most five cells start at (15, 9).
  return {20 - static_cast<int>(Width(rows)), 12 - static_cast<int>(rows.size())};
}

std::string MapFromRows(const Rows& rows, MapLayout layout) {
  // Checked before anything is written, since a larger fixture would give a negative origin or run
  // past its row.
  if (rows.size() > 12 || Width(rows) > 20) throw std::invalid_argument("map too large");
  std::string map(240, Digit(layout.fill));
  const Cell origin = FixtureOrigin(rows, layout);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // Row by row, 20 cells each: with the origin at (15, 9), character 2 of row 2 goes to 11 *
      // 20 + 17 = 237.
      map[(origin.r + r) * 20 + origin.c + c] = Digit(rows[r][c]);
    }
  }
  return map;
}

std::string ShowMap(std::string_view digits) {
  std::string text;
  for (std::size_t i = 0; i < 240; ++i) {
    const int kind = digits[i] - '0';
    text += kind >= 0 && kind <= 8 ? Legend[static_cast<std::size_t>(kind)] : '?';
    if (i % 20 == 19) text += '\n';
  }
  return text;
}

std::string Show(const PlayfieldGrid& grid) {
  return ShowMap(MapOfGrid(grid));
}

// The border is the ring just outside the visible cells: columns -1 and 20, rows -1 and 12.
bool BorderIntact(const PlayfieldGrid& grid) {
  for (int c = -1; c <= 20; ++c) {
    if (grid(c, -1) != CellWall || grid(c, 12) != CellWall) return false;
  }
  for (int r = -1; r <= 12; ++r) {
    if (grid(-1, r) != CellWall || grid(20, r) != CellWall) return false;
  }
  return true;
}

LevelEntry Level(const Rows& rows, const LevelSpec& spec) {
  return {.Map = MapFromRows(rows, spec.layout),
          .Password = spec.password,
          .Fields = static_cast<std::uint8_t>(spec.fields),
          .Charges = static_cast<std::uint8_t>(spec.charges)};
}

std::string State(const GameEngine& e, const RecordingHost& host) {
  std::string text = Show(e.Playfield);
  for (const auto& [name, value] : {std::pair{"LevelNo", e.LevelNo},
                                    {"PlayerX", e.PlayerX},
                                    {"PlayerY", e.PlayerY},
                                    {"SunsLeft", e.SunsLeft},
                                    {"ChargesLeft", e.ChargesLeft},
                                    {"FieldsLeft", e.FieldsLeft},
                                    {"EarthCol", e.EarthCol},
                                    {"EarthRow", e.EarthRow},
                                    {"ChargeCol", e.ChargeCol},
                                    {"ChargeRow", e.ChargeRow},
                                    {"FieldCol", e.FieldCol},
                                    {"FieldRow", e.FieldRow},
                                    {"PictureNo", e.PictureNo}}) {
    text += std::string(name) + "=" + std::to_string(value) + "\n";
  }
  for (const auto& panel : host.panels) text += "[" + panel + "]\n";
  return text;
}

void GameTest::Play(const LevelCollection& levels) {
  engine.SetLevelSet(levels);
  engine.LevelNo = 0;
  engine.NextLevel();
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
}

void GameTest::Keys(std::initializer_list<std::uint16_t> keys) {
  for (const auto key : keys) engine.FormKeyDown(key);
}

void GameTest::Ticks(int n) {
  for (int i = 0; i < n; ++i) engine.Steinefallen();
}

void GameTest::ExpectScreenShowsPlayfield() const {
  const Cell player = PlayerCell();
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 20; ++c) {
      // The player can stand on a cell of another kind, such as a waiting charge, so his picture
      // need not match the playfield there.
      if (Cell{c, r} == player) continue;
      EXPECT_EQ(host.Screen(c, r), engine.Playfield(c, r)) << "cell " << c << ", " << r;
    }
  }
}

}  // namespace quorbel

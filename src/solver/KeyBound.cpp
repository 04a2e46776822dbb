/*
 * Computes a lower bound on the key presses left from distances between cells. GoalsOf gathers the
 * suns and the earth with a row of distances from each, and Keys adds the player's steps to the
 * nearest of them to the tree joining them. The breadth-first rows are filled on first request and
 * cached per set of walls. Goals hold plain pointers into that cache, so they must not outlive the
 * KeyBound that made them.
 */
#include "solver/KeyBound.h"

#include <algorithm>
#include <cstdlib>

namespace quorbel::solver {

namespace {

constexpr int CellCount = PlayfieldColumns * PlayfieldRows;
constexpr int Far = CellCount * CellCount;  // more steps than any walk takes
// Row entries have 16 bits and From fills them with Far: 240 * 240 = 57600 fits, while a truncated
// Far would pass for a real distance.
static_assert(Far <= 0xFFFF);

constexpr int Number(int c, int r) {
  return c * PlayfieldRows + r;
}

bool ChargeAtHand(const QuietEngine& engine) {
  return engine.ChargesLeft > 0 || engine.ChargeCol > -1;
}

// One bit per cell: cell 70 is bit 6 of word 1.
bool IsWall(const std::array<std::uint64_t, 4>& walls, int cell) {
  return (walls[static_cast<std::size_t>(cell / 64)] >> (cell % 64) & 1) != 0;
}

// Prim's tree over the goal cells; Far when one cannot be joined.
int TreeSteps(const KeyBound::Goals& goals) {
  const std::vector<int>& cells = goals.cells;
  std::vector<int> join(cells.size(), Far);
  std::vector<bool> inTree(cells.size(), false);
  int total = 0;
  std::size_t added = 0;
  for (std::size_t count = 0; count < cells.size(); ++count) {
    inTree[added] = true;
    total = std::min(Far, total + (count == 0 ? 0 : join[added]));
    std::size_t nearest = added;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (inTree[i]) continue;
      join[i] = std::min<int>(join[i], (*goals.steps[added])[static_cast<std::size_t>(cells[i])]);
      // `nearest == added` means no cell outside the tree has been picked yet. With distances AB
      // 3, AC 5 and BC 2, B joins for 3, then C's join drops from 5 to 2, giving 5 in total.
      if (nearest == added || join[i] < join[nearest]) nearest = i;
    }
    added = nearest;
  }
  return total;
}

}  // namespace

// Breadth-first from `cell` around the walls.
const KeyBound::Row& KeyBound::StepsAround::From(int cell) {
  auto& row = from[static_cast<std::size_t>(cell)];
  if (row) return *row;
  row = std::make_unique<Row>();
  row->fill(Far);
  std::vector<int> queue{cell};
  (*row)[static_cast<std::size_t>(cell)] = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int at = queue[next];
    const int c = at / PlayfieldRows, r = at % PlayfieldRows;
    for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const int tc = c + dc, tr = r + dr;
      if (tc < 0 || tc >= PlayfieldColumns || tr < 0 || tr >= PlayfieldRows) continue;
      const int to = Number(tc, tr);
      // Far also marks a cell as not yet reached, so the first and therefore shortest distance
      // stays.
      if (IsWall(walls, to) || (*row)[static_cast<std::size_t>(to)] != Far) continue;
      (*row)[static_cast<std::size_t>(to)] =
          static_cast<std::uint16_t>((*row)[static_cast<std::size_t>(at)] + 1);
      queue.push_back(to);
    }
  }
  ++rows;
  return *row;
}

KeyBound::StepsAround& KeyBound::AroundWalls(const QuietEngine& engine) {
  WallSet walls{};
  for (int cell = 0; cell < CellCount; ++cell) {
    if (engine.Playfield(cell / PlayfieldRows, cell % PlayfieldRows) == CellWall) {
      walls[static_cast<std::size_t>(cell / 64)] |= std::uint64_t{1} << (cell % 64);
    }
  }
  auto found = aroundWalls_.find(walls);
  if (found != aroundWalls_.end()) return *found->second;
  // Straight steps are never more than steps around walls, so past the limit the bound gets weaker
  // but stays a lower bound.
  if (aroundWalls_.size() >= MaxWallSets) return straight_;
  auto steps = std::make_unique<StepsAround>();
  steps->walls = walls;
  return *aroundWalls_.emplace(walls, std::move(steps)).first->second;
}

KeyBound::Goals KeyBound::GoalsOf(const QuietEngine& engine, const Goals* before) {
  Goals goals;
  goals.chargeAtHand = ChargeAtHand(engine);
  if (goals.chargeAtHand) {
    goals.around = &straight_;
  } else if (before != nullptr && !before->chargeAtHand) {
    goals.around = before->around;  // no blast since, so the same walls
  } else {
    goals.around = &AroundWalls(engine);
  }
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      if (engine.Playfield(c, r) == CellSun) goals.cells.push_back(Number(c, r));
    }
  }
  // The earth is added even when no sun is left, so the tree always has a cell to start from.
  goals.cells.push_back(Number(engine.EarthCol, engine.EarthRow));
  for (const int cell : goals.cells) goals.steps.push_back(&goals.around->From(cell));
  goals.treeSteps = TreeSteps(goals);
  goals.suns = engine.SunsLeft;
  return goals;
}

// Compares the number of suns, not their cells, so `goals` must come from a state on the way to
// this one.
bool KeyBound::Shared(const QuietEngine& engine, const Goals& goals) {
  return engine.SunsLeft == goals.suns && ChargeAtHand(engine) == goals.chargeAtHand;
}

int KeyBound::Keys(const QuietEngine& engine, const Goals& goals) const {
  const auto player =
      static_cast<std::size_t>(Number(engine.PlayerX / TileSize, engine.PlayerY / TileSize));
  int nearest = Far;
  for (const Row* steps : goals.steps) nearest = std::min<int>(nearest, (*steps)[player]);
  // One unreachable goal makes either part Far, and so the sum at least Far.
  return nearest + goals.treeSteps >= Far ? Hopeless : nearest + goals.treeSteps;
}

// Counts the rows filled so far, without the map's own nodes.
std::uint64_t KeyBound::Bytes() const {
  std::uint64_t bytes = sizeof(straight_) + straight_.rows * sizeof(Row);
  for (const auto& [walls, steps] : aroundWalls_)
    bytes += sizeof(*steps) + steps->rows * sizeof(Row);
  return bytes;
}

}  // namespace quorbel::solver

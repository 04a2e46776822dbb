#include "solver/KeyBound.h"

#include <algorithm>
#include <cstdlib>

namespace quorbel::solver {

namespace {

constexpr int CellCount = PlayfieldColumns * PlayfieldRows;
constexpr int Far = CellCount * CellCount;  // more steps than any walk takes
static_assert(Far <= 0xFFFF);

constexpr int Number(int c, int r) {
  return c * PlayfieldRows + r;
}

std::size_t Index(int from, int to) {
  return static_cast<std::size_t>(from * CellCount + to);
}

bool ChargeAtHand(const QuietEngine& engine) {
  return engine.ChargesLeft > 0 || engine.ChargeCol > -1;
}

// Breadth-first from every cell that is not a wall.
void WalkAroundWalls(const QuietEngine& engine, KeyBound::Steps& steps) {
  std::vector<int> queue;
  for (int from = 0; from < CellCount; ++from) {
    if (engine.Playfield(from / PlayfieldRows, from % PlayfieldRows) == CellWall) continue;
    queue.assign(1, from);
    steps[Index(from, from)] = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const int cell = queue[next];
      const int c = cell / PlayfieldRows, r = cell % PlayfieldRows;
      for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int tc = c + dc, tr = r + dr;
        if (tc < 0 || tc >= PlayfieldColumns || tr < 0 || tr >= PlayfieldRows) continue;
        const int to = Number(tc, tr);
        if (engine.Playfield(tc, tr) == CellWall || steps[Index(from, to)] != Far) continue;
        steps[Index(from, to)] = static_cast<std::uint16_t>(steps[Index(from, cell)] + 1);
        queue.push_back(to);
      }
    }
  }
}

// Prim's tree over the goal cells; Far when one cannot be joined.
int TreeSteps(const std::vector<int>& cells, const KeyBound::Steps& steps) {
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
      join[i] = std::min<int>(join[i], steps[Index(cells[added], cells[i])]);
      if (nearest == added || join[i] < join[nearest]) nearest = i;
    }
    added = nearest;
  }
  return total;
}

}  // namespace

KeyBound::KeyBound() : straight_(Index(CellCount, 0)) {
  for (int from = 0; from < CellCount; ++from) {
    for (int to = 0; to < CellCount; ++to) {
      straight_[Index(from, to)] =
          static_cast<std::uint16_t>(std::abs(from / PlayfieldRows - to / PlayfieldRows) +
                                     std::abs(from % PlayfieldRows - to % PlayfieldRows));
    }
  }
}

const KeyBound::Steps& KeyBound::AroundWalls(const QuietEngine& engine) {
  WallSet walls{};
  for (int cell = 0; cell < CellCount; ++cell) {
    if (engine.Playfield(cell / PlayfieldRows, cell % PlayfieldRows) == CellWall) {
      walls[static_cast<std::size_t>(cell / 64)] |= std::uint64_t{1} << (cell % 64);
    }
  }
  auto found = aroundWalls_.find(walls);
  if (found != aroundWalls_.end()) return *found->second;
  if (aroundWalls_.size() >= MaxWallSets) return straight_;
  auto steps = std::make_unique<Steps>(Index(CellCount, 0), Far);
  WalkAroundWalls(engine, *steps);
  return *aroundWalls_.emplace(walls, std::move(steps)).first->second;
}

KeyBound::Goals KeyBound::GoalsOf(const QuietEngine& engine, const Goals* before) {
  Goals goals;
  goals.chargeAtHand = ChargeAtHand(engine);
  if (goals.chargeAtHand) {
    goals.steps = &straight_;
  } else if (before != nullptr && !before->chargeAtHand) {
    goals.steps = before->steps;  // no blast since, so the same walls
  } else {
    goals.steps = &AroundWalls(engine);
  }
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      if (engine.Playfield(c, r) == CellSun) goals.cells.push_back(Number(c, r));
    }
  }
  goals.cells.push_back(Number(engine.EarthCol, engine.EarthRow));
  goals.treeSteps = TreeSteps(goals.cells, *goals.steps);
  goals.suns = engine.SunsLeft;
  return goals;
}

bool KeyBound::Shared(const QuietEngine& engine, const Goals& goals) {
  return engine.SunsLeft == goals.suns && ChargeAtHand(engine) == goals.chargeAtHand;
}

int KeyBound::Keys(const QuietEngine& engine, const Goals& goals) const {
  const int player = Number(engine.PlayerX / TileSize, engine.PlayerY / TileSize);
  int nearest = Far;
  for (const int cell : goals.cells) {
    nearest = std::min<int>(nearest, (*goals.steps)[Index(player, cell)]);
  }
  return nearest + goals.treeSteps >= Far ? Hopeless : nearest + goals.treeSteps;
}

std::uint64_t KeyBound::Bytes() const {
  return (aroundWalls_.size() + 1) * straight_.size() * sizeof(straight_[0]);
}

}  // namespace quorbel::solver

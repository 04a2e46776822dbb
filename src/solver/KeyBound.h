#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/GameEngine.h"

namespace quorbel::solver {

// A lower bound of the key presses that still win a state, for the shortest search (A*).
// Every key moves the player by at most one cell, he must step onto each sun left and then
// onto the earth, and nothing but a blast changes a wall. So the keys left are at least the
// steps from the player to the nearest of those cells plus the steps of a tree that joins them
// all (a way through them is such a tree). While a charge is at hand (in the hand or placed),
// a blast may still open any wall and the steps are counted straight; after the last blast
// they are counted around the walls that are left. The bound is consistent: a key lowers it by one
// at most, so every state is expanded at its fewest key presses.
class KeyBound {
 public:
  static constexpr int Hopeless = 1 << 20;  // a sun or the earth no way can reach

  // The steps from one cell to every visible cell, by cell number (column * rows + row).
  using Row = std::array<std::uint16_t, PlayfieldColumns * PlayfieldRows>;
  struct StepsAround;

  // What a state shares with the states after it until it collects a sun or spends its
  // last charge: the cells of the suns left and of the earth, the steps from each of them,
  // and the tree that joins them.
  struct Goals {
    std::vector<int> cells;
    std::vector<const Row*> steps;  // from each of `cells`
    int treeSteps = 0;
    int suns = 0;  // SunsLeft of the state they were found in
    bool chargeAtHand = false;
    StepsAround* around = nullptr;  // the walls the steps go around
  };

  // The goals of `engine`'s state; `before`, when given, are those of a state that led to it.
  Goals GoalsOf(const QuietEngine& engine, const Goals* before = nullptr);
  // True when `goals` are also those of `engine`'s state.
  static bool Shared(const QuietEngine& engine, const Goals& goals);
  int Keys(const QuietEngine& engine, const Goals& goals) const;

  std::uint64_t Bytes() const;

 private:
  // Sets of walls kept at most; later ones count straight, as if there were none.
  static constexpr std::size_t MaxWallSets = 256;
  using WallSet = std::array<std::uint64_t, 4>;

  // The steps around one set of walls, from the cells asked for so far (the goals: a few
  // rows of 480 bytes, not all 240).
 public:
  struct StepsAround {
    WallSet walls{};
    std::array<std::unique_ptr<Row>, PlayfieldColumns * PlayfieldRows> from;
    std::size_t rows = 0;
    const Row& From(int cell);
  };

 private:
  StepsAround& AroundWalls(const QuietEngine& engine);

  StepsAround straight_{};  // no walls
  std::map<WallSet, std::unique_ptr<StepsAround>> aroundWalls_;
};

}  // namespace quorbel::solver

#pragma once

#include <cstdint>
#include <optional>

#include "levels/LevelCollection.h"
#include "solver/Analysis.h"
#include "solver/NaivePlayer.h"
#include "solver/Solver.h"

namespace quorbel {

// The level generator: a starting point for a designer, not a replacement for design. It
// draws candidate levels from a seed, keeps those the solver wins, that need every charge and
// field they have (with one fewer the solver proves them unsolvable) and that are puzzles
// rather than walks (at least half of their positions are dead ends, and the naive player ends
// stuck in at least LeastNaiveDefeats of his runs), and picks among them by the
// analysis: the larger share of dead ends first, then the longer shortest tape.
//
// Its budget is counted in candidates and states, not in seconds, so that one seed gives the
// same level on every machine.

// What the level is about: moons pushed aside, moons that roll, energy fields, charges, or all.
enum class Mechanic { Push, Roll, Field, Charge, All };
// A room of 10 x 7 cells in the middle of the playfield, or the whole playfield.
enum class LevelSize { Small, Large };

struct GeneratorRequest {
  std::uint64_t seed = 1;
  Mechanic mechanic = Mechanic::All;
  LevelSize size = LevelSize::Small;
  int candidates = 0;  // to draw; 0: DefaultCandidates of the size
};

// About a minute's worth on one core.
constexpr int DefaultCandidates(LevelSize size) {
  return size == LevelSize::Small ? 24 : 12;
}

// A kept candidate defeats the naive player in at least this many of his runs.
constexpr int LeastNaiveDefeats = 7;

struct GeneratedLevel {
  LevelEntry level;
  SolveOutcome solved;     // the solver's tape that wins it
  LevelAnalysis analysis;  // complete
  LevelNeeds needs;
  NaivePlay naive;
};

struct Generation {
  int candidates = 0;                  // drawn
  int kept = 0;                        // won, needing all they have, and puzzles
  std::optional<GeneratedLevel> best;  // nothing when none was kept
};

Generation GenerateLevel(const GeneratorRequest& request);

}  // namespace quorbel

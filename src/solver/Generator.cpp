#include "solver/Generator.h"

#include <array>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "levels/CellKinds.h"
#include "levels/PlayfieldGeometry.h"

namespace quorbel {

namespace {

// How much one request may spend: candidates drawn, and the states of each search.
struct GeneratorBudget {
  int candidates;
  std::uint64_t solveStates;    // the solver's, also with one charge or field fewer
  std::uint64_t analyseStates;  // the analysis's
};

GeneratorBudget BudgetFor(const GeneratorRequest& request) {
  GeneratorBudget budget =
      request.size == LevelSize::Small
          ? GeneratorBudget{DefaultCandidates(LevelSize::Small), 300'000, 300'000}
          : GeneratorBudget{DefaultCandidates(LevelSize::Large), 300'000, 600'000};
  if (request.candidates > 0) budget.candidates = request.candidates;
  return budget;
}

// What a candidate of a mechanic holds, in per mille of the room's cells and in counts.
struct Recipe {
  int wallPerMille, dustPerMille;
  int moons, suns;  // at least; up to half as many more
  int charges, fields;
};

Recipe RecipeFor(Mechanic mechanic, LevelSize size) {
  Recipe recipe{};
  switch (mechanic) {
    case Mechanic::Push:
      recipe = {140, 80, 3, 3, 0, 0};
      break;
    case Mechanic::Roll:
      recipe = {100, 80, 4, 3, 0, 0};
      break;
    case Mechanic::Field:
      recipe = {80, 80, 2, 2, 0, 1};
      break;
    case Mechanic::Charge:
      recipe = {220, 80, 2, 3, 1, 0};
      break;
    case Mechanic::All:
      recipe = {150, 80, 2, 2, 1, 1};
      break;
  }
  if (size == LevelSize::Large) {
    recipe.moons *= 3;
    recipe.suns *= 2;
  }
  return recipe;
}

// The room candidates are drawn in: columns and rows, first and past the last.
struct Room {
  int c0, r0, c1, r1;
  int Width() const { return c1 - c0; }
  int Height() const { return r1 - r0; }
};

Room RoomFor(LevelSize size) {
  return size == LevelSize::Small ? Room{5, 2, 15, 9} : Room{0, 0, PlayfieldColumns, PlayfieldRows};
}

// One candidate's cells, drawn from the seed's random numbers. Only the generator's own
// arithmetic on the Mersenne twister's numbers (whose sequence the language fixes) decides,
// so that a seed gives the same level with every standard library.
class Sketch {
 public:
  Sketch(std::mt19937_64& random, Mechanic mechanic, LevelSize size)
      : random_(random), mechanic_(mechanic), room_(RoomFor(size)) {
    cells_.fill(CellWall);
    const Recipe recipe = RecipeFor(mechanic, size);
    for (int c = room_.c0; c < room_.c1; ++c) {
      for (int r = room_.r0; r < room_.r1; ++r) {
        const int roll = Below(1000);
        At(c, r) = roll < recipe.wallPerMille                         ? CellWall
                   : roll < recipe.wallPerMille + recipe.dustPerMille ? CellStardust
                                                                      : CellEmpty;
      }
    }
    for (int n = recipe.moons + Below(recipe.moons / 2 + 1); n > 0; --n) PlaceMoon();
    for (int n = 0; n < recipe.fields; ++n) HangingMoon();
    for (int n = 0; n < 2; ++n) TrapSun();
    const auto earth = PlaceOnOpenCell(CellEarth);
    PlaceOnOpenCell(CellPlayer);
    std::vector<std::pair<int, int>> suns;
    for (int n = recipe.suns + Below(recipe.suns / 2 + 1); n > 0; --n) {
      suns.push_back(PlaceOnOpenCell(CellSun));
    }
    // Each charge opens a vault of wall around the earth or a sun: without it, shut in.
    for (int n = 0; n < recipe.charges; ++n) {
      const auto [c, r] = n == 0 ? earth : suns[static_cast<std::size_t>(n - 1) % suns.size()];
      Vault(c, r);
    }
    charges_ = recipe.charges;
    fields_ = recipe.fields;
  }

  // False when the room had no open cell left for the player, the earth or a sun.
  bool Complete() const { return complete_; }

  LevelEntry Level(const std::string& password) const {
    std::string map;
    for (int r = 0; r < PlayfieldRows; ++r) {
      for (int c = 0; c < PlayfieldColumns; ++c) {
        map += static_cast<char>('0' + cells_[Index(c, r)]);
      }
    }
    return {map, password, static_cast<std::uint8_t>(fields_), static_cast<std::uint8_t>(charges_)};
  }

 private:
  int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint64_t>(bound)); }

  static std::size_t Index(int c, int r) {
    return static_cast<std::size_t>(r * PlayfieldColumns + c);
  }
  CellKind& At(int c, int r) { return cells_[Index(c, r)]; }
  bool InRoom(int c, int r) const {
    return c >= room_.c0 && c < room_.c1 && r >= room_.r0 && r < room_.r1;
  }

  // Puts `kind` on one of the room's cells that are stardust or free, drawn alike.
  std::pair<int, int> PlaceOnOpenCell(CellKind kind) {
    std::vector<std::pair<int, int>> open;
    for (int c = room_.c0; c < room_.c1; ++c) {
      for (int r = room_.r0; r < room_.r1; ++r) {
        const bool free = At(c, r) == CellStardust || At(c, r) == CellEmpty;
        if (free && !reserved_[Index(c, r)]) open.emplace_back(c, r);
      }
    }
    if (open.empty()) {
      complete_ = false;
      return {room_.c0, room_.r0};
    }
    const auto cell = open[static_cast<std::size_t>(Below(static_cast<int>(open.size())))];
    At(cell.first, cell.second) = kind;
    return cell;
  }

  // A moon where the mechanic wants it: for pushes on a floor it can slide along, for fields
  // over stardust the player must dig, else anywhere (it falls and rolls at the first key).
  void PlaceMoon() {
    const auto [c, r] = PlaceOnOpenCell(CellMoon);
    if (r + 1 >= room_.r1) return;
    if (mechanic_ == Mechanic::Push) At(c, r + 1) = CellWall;
    if (mechanic_ == Mechanic::Field || mechanic_ == Mechanic::All) At(c, r + 1) = CellStardust;
  }

  // A sun in a pocket under a moon that rests on stardust, entered from the left: a player who
  // digs in and steps down to the sun brings the moon down onto himself, and one who steps
  // back drops it onto the sun, where it sticks against the wall on the right. A field raised
  // under the moon holds it. The pocket is drawn over the terrain and kept free of the player,
  // the earth and the other suns.
  void HangingMoon() {
    if (room_.Width() < 4 || room_.Height() < 3) return;
    const int c = room_.c0 + 1 + Below(room_.Width() - 2);
    const int r = room_.r0 + Below(room_.Height() - 2);
    const std::array<std::tuple<int, int, CellKind>, 9> pocket = {{{0, 0, CellMoon},
                                                                   {-1, 0, CellWall},
                                                                   {1, 0, CellWall},
                                                                   {0, 1, CellStardust},
                                                                   {1, 1, CellWall},
                                                                   {0, 2, CellSun},
                                                                   {-1, 2, CellWall},
                                                                   {1, 2, CellWall},
                                                                   {0, 3, CellWall}}};
    for (const auto& [dc, dr, kind] : pocket) {
      if (!InRoom(c + dc, r + dr)) continue;
      At(c + dc, r + dr) = kind;
      reserved_[Index(c + dc, r + dr)] = true;
    }
  }

  // A sun under a moon that rests on it between two walls, over a wall: the player takes it
  // from the side, and the moon drops into its cell behind him and shuts that way. Taken at the
  // wrong time, it shuts him off from what lies beyond.
  void TrapSun() {
    if (room_.Width() < 3 || room_.Height() < 3) return;
    const int c = room_.c0 + 1 + Below(room_.Width() - 2);
    const int r = room_.r0 + 1 + Below(room_.Height() - 2);
    const std::array<std::tuple<int, int, CellKind>, 6> trap = {{{0, -1, CellMoon},
                                                                 {-1, -1, CellWall},
                                                                 {1, -1, CellWall},
                                                                 {0, 0, CellSun},
                                                                 {0, 1, CellWall},
                                                                 {-1, 0, CellStardust}}};
    for (const auto& [dc, dr, kind] : trap) {
      if (!InRoom(c + dc, r + dr)) continue;
      At(c + dc, r + dr) = kind;
      reserved_[Index(c + dc, r + dr)] = true;
    }
  }

  // Walls around the cell, except where the player, the earth or a sun lies: such a vault
  // leaks, and the level will not need its charge.
  void Vault(int c, int r) {
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        if (!InRoom(c + dc, r + dr)) continue;
        CellKind& cell = At(c + dc, r + dr);
        if (cell != CellPlayer && cell != CellEarth && cell != CellSun) cell = CellWall;
      }
    }
  }

  std::mt19937_64& random_;
  Mechanic mechanic_;
  Room room_;
  std::array<CellKind, PlayfieldColumns * PlayfieldRows> cells_;
  int charges_ = 0, fields_ = 0;
  bool complete_ = true;
  std::array<bool, PlayfieldColumns * PlayfieldRows> reserved_{};  // no sun, player or earth
};

// A word to type: consonants and vowels by turns, the first letter capital.
std::string Password(std::mt19937_64& random) {
  static constexpr std::string_view Consonants = "bdfghklmnprstvz", Vowels = "aeiou";
  std::string word;
  for (int n = 0; n < 6; ++n) {
    const std::string_view letters = n % 2 == 0 ? Consonants : Vowels;
    word += letters[random() % letters.size()];
  }
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

bool NeedsAll(const LevelNeeds& needs) {
  const auto needed = [](const std::optional<SolveResult>& result) {
    return !result || *result == SolveResult::Unsolvable;
  };
  return needed(needs.oneChargeFewer) && needed(needs.oneFieldFewer);
}

// A careless step ruins the level more often than not: half of its positions or more are dead.
bool MostlyDead(const LevelAnalysis& analysis) {
  return analysis.complete && 2 * analysis.dead >= analysis.states;
}

// Higher is better: the share of dead ends in per mille first, then the shortest tape.
std::int64_t Score(const GeneratedLevel& candidate) {
  const LevelAnalysis& analysis = candidate.analysis;
  const auto deadPerMille = static_cast<std::int64_t>(analysis.dead * 1000 / analysis.states);
  return deadPerMille * 10'000 + analysis.shortestKeys.value_or(candidate.solved.keys);
}

}  // namespace

Generation GenerateLevel(const GeneratorRequest& request) {
  const GeneratorBudget budget = BudgetFor(request);
  std::mt19937_64 random(request.seed);
  const std::string password = Password(random);
  SolveBudget solve;
  solve.seconds = std::numeric_limits<double>::infinity();  // the states bound it
  solve.states = budget.solveStates;
  const AnalysisBudget analyse{std::numeric_limits<double>::infinity(), budget.analyseStates};
  Generation generation;
  std::optional<GeneratedLevel>& best = generation.best;
  for (; generation.candidates < budget.candidates; ++generation.candidates) {
    GeneratedLevel candidate;
    const Sketch sketch(random, request.mechanic, request.size);
    if (!sketch.Complete()) continue;
    candidate.level = sketch.Level(password);
    candidate.solved = SolveLevel(candidate.level, solve);
    if (candidate.solved.result != SolveResult::Solved) continue;
    candidate.needs = FindNeeds(candidate.level, solve);
    if (!NeedsAll(candidate.needs)) continue;
    candidate.analysis = AnalyseLevel(candidate.level, analyse);
    if (!MostlyDead(candidate.analysis)) continue;
    // The naive player, who takes the nearest sun next, must end stuck in most of his runs.
    candidate.naive = PlayNaively(candidate.level, analyse);
    if (candidate.naive.stuck < LeastNaiveDefeats) continue;
    ++generation.kept;
    if (!best || Score(candidate) > Score(*best)) best = std::move(candidate);
  }
  return generation;
}

}  // namespace quorbel

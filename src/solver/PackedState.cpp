#include "solver/PackedState.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace quorbel::solver {

namespace {

// Has the high bit set, which no real code has (there are at most 9), so that it still shows in
// CheckCodes after many codes are ORed together.
constexpr std::uint8_t NoCode = 0xFF;
constexpr int NoCell = 0xFF;
constexpr int CellCount = PlayfieldColumns * PlayfieldRows;

int CellNumber(int c, int r) {
  return c < 0 ? NoCell : c * PlayfieldRows + r;
}

void SetCellOf(std::uint64_t number, int& c, int& r) {
  if (number == NoCell) {
    c = r = -1;
  } else {
    c = static_cast<int>(number) / PlayfieldRows;
    r = static_cast<int>(number) % PlayfieldRows;
  }
}

int BitsFor(int most) {
  return static_cast<int>(std::bit_width(static_cast<unsigned>(most)));
}

constexpr std::size_t GridCells = std::tuple_size_v<PlayfieldGrid::Cells>;

// The cell number of grid index `at`, a visible cell.
std::uint8_t CellNumberAt(std::size_t at) {
  const int c = static_cast<int>(at) / PlayfieldGrid::GridRows - BorderCells;
  const int r = static_cast<int>(at) % PlayfieldGrid::GridRows - BorderCells;
  return static_cast<std::uint8_t>(CellNumber(c, r));
}

std::size_t GridIndexOf(std::uint64_t number) {
  const int n = static_cast<int>(number);
  return static_cast<std::size_t>(PlayfieldGrid::Index(n / PlayfieldRows, n % PlayfieldRows));
}

// Four cells side by side, compared in one step (on x86-64 an SSE2 register).
using FourCells = std::uint32_t __attribute__((vector_size(16)));
static_assert(sizeof(CellKind) == sizeof(std::uint32_t));

FourCells FourAt(const PlayfieldGrid::Cells& cells, std::size_t at) {
  FourCells four;
  std::memcpy(&four, &cells[at], sizeof four);
  return four;
}

// Calls `changed` with the grid index of each visible cell in which `after` differs from
// `before`, in grid order. A key changes a few cells: blocks of cells are compared four at a
// time without a branch, and only the cells of a block that differs are looked at one by one.
template <class Changed>
void ForEachChangedCell(const PlayfieldGrid::Cells& before, const PlayfieldGrid::Cells& after,
                        Changed changed) {
  constexpr std::size_t Block = 32;
  constexpr auto first = static_cast<std::size_t>(PlayfieldGrid::Index(0, 0));
  constexpr auto end =
      static_cast<std::size_t>(PlayfieldGrid::Index(PlayfieldColumns - 1, PlayfieldRows - 1)) + 1;
  // Whole blocks from the first visible cell past the last; the cells of the ring they take in
  // never change.
  constexpr std::size_t Blocks = (end - first + Block - 1) / Block;
  // Rounding up to whole blocks reads past the last visible cell; this keeps the reading inside
  // the grid.
  static_assert(first + Blocks * Block <= GridCells);
  const auto differ = [&](std::size_t at, std::size_t cells) {
    FourCells differs{};
    for (std::size_t four = at; four < at + cells; four += 4) {
      differs |= FourAt(before, four) ^ FourAt(after, four);
    }
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), &differs, sizeof differs);
    return (halves[0] | halves[1]) != 0;
  };
  for (std::size_t at = first; at < first + Blocks * Block; at += Block) {
    if (!differ(at, Block)) continue;
    for (std::size_t four = at; four < at + Block; four += 4) {
      if (!differ(four, 4)) continue;
      for (std::size_t cell = four; cell < four + 4; ++cell) {
        if (before[cell] != after[cell]) changed(cell);
      }
    }
  }
}

// A kind the layout did not foresee would merge different states: a fault, never a guess.
void CheckCodes(std::uint8_t codes) {
  if (codes >= 0x80) throw std::logic_error("a cell holds a kind its layout does not allow");
}

// A kind no step and no moon ever changes: only a blast opens it.
constexpr bool IsClosed(CellKind kind) {
  return !EnterableKinds.Has(kind) && kind != CellMoon && kind != CellPlayer;
}

// The cells a moon can ever get to from the moons at the start (see StateLayout).
std::array<bool, CellCount> MoonReach(const QuietEngine& engine, bool wallsMayOpen) {
  std::array<bool, CellCount> reach{};
  std::vector<std::pair<int, int>> todo;
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      if (engine.Playfield(c, r) != CellMoon) continue;
      reach[static_cast<std::size_t>(CellNumber(c, r))] = true;
      todo.emplace_back(c, r);
    }
  }
  while (!todo.empty()) {
    const auto [c, r] = todo.back();
    todo.pop_back();
    for (const auto& [dc, dr] : {std::pair{0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}}) {
      const int tc = c + dc, tr = r + dr;
      if (tc < 0 || tc >= PlayfieldColumns || tr >= PlayfieldRows) continue;
      const CellKind kind = engine.Playfield(tc, tr);
      if (IsClosed(kind) && !(wallsMayOpen && BlastClearedKinds.Has(kind))) continue;
      auto& reached = reach[static_cast<std::size_t>(CellNumber(tc, tr))];
      if (reached) continue;
      reached = true;
      todo.emplace_back(tc, tr);
    }
  }
  return reach;
}

}  // namespace

StateLayout::StateLayout(const QuietEngine& engine, Moons moons)
    : StateLayout(Chosen(engine, moons)) {}

StateLayout StateLayout::Chosen(const QuietEngine& engine, Moons moons) {
  // Either way can be asked for outright; otherwise both layouts are built and measured, and a tie
  // goes to the moons in cells.
  if (moons != Moons::Smaller) return StateLayout(engine, moons == Moons::Listed);
  StateLayout inCells(engine, false), listed(engine, true);
  return listed.Bytes() < inCells.Bytes() ? std::move(listed) : std::move(inCells);
}

StateLayout::StateLayout(const QuietEngine& engine, bool listMoons) : base_(PlayStateOf(engine)) {
  const bool charges = engine.ChargesLeft > 0, fields = engine.FieldsLeft > 0;
  values_[PlayerCell] = PlaceNext(BitsFor(CellCount));
  if (charges) values_[ChargeCell] = PlaceNext(BitsFor(NoCell));
  if (fields) values_[FieldCell] = PlaceNext(BitsFor(NoCell));
  values_[ChargesLeft] = PlaceNext(BitsFor(engine.ChargesLeft));
  values_[FieldsLeft] = PlaceNext(BitsFor(engine.FieldsLeft));
  values_[SunsLeft] = PlaceNext(BitsFor(engine.SunsLeft));
  // Each takes at most 8 bits (a cell number or a count of 255 at most).
  for (const Place place : values_) {
    if (place.word != 0) throw std::logic_error("the values of a state do not fit one word");
    valueMask_ |= BitsOf(place);
  }
  if (listMoons) {
    const auto& grid = engine.Playfield.AllCells();
    const auto moons = std::count(grid.begin(), grid.end(), CellMoon);
    for (auto moon = moons; moon > 0; --moon) moons_.push_back(PlaceNext(BitsFor(NoCell)));
  }
  const bool listed = !moons_.empty();
  const std::array<bool, CellCount> reach = MoonReach(engine, charges);
  storedAt_.fill(NotStored);
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      const CellKind start =
          engine.Playfield(c, r) == CellPlayer ? CellEmpty : engine.Playfield(c, r);
      const bool reached = reach[static_cast<std::size_t>(CellNumber(c, r))];
      std::array<bool, Kinds> may{};
      may[start] = true;
      if (reached) may[CellMoon] = may[CellEmpty] = true;
      if (charges && BlastClearedKinds.Has(start)) may[CellEmpty] = true;  // a blast
      const bool standable = may[CellEmpty] || EnterableKinds.Has(start);
      if (standable) {
        // The player leaves a free cell where he dug or collected, or took a charge or a field
        // away again.
        if (!KeptKinds.Has(start) || charges || fields) may[CellEmpty] = true;
        may[CellCharge] = may[CellCharge] || charges;
        may[CellEnergyField] = may[CellEnergyField] || fields;
      }
      if (listed) may[CellMoon] = false;  // the list holds it; the cell packs as free
      // Outside the reach only the player's step reads these, and he enters them all.
      const bool fold = !reached && !(c == engine.EarthCol && r == engine.EarthRow);
      StoredCell cell{static_cast<std::uint16_t>(PlayfieldGrid::Index(c, r)),
                      static_cast<std::uint8_t>(c),
                      static_cast<std::uint8_t>(r),
                      {},
                      {},
                      {}};
      cell.codeOf.fill(NoCode);
      int codes = 0;
      for (int kind = 0; kind < Kinds; ++kind) {
        if (!may[static_cast<std::size_t>(kind)]) continue;
        const bool open = PlainFloorKinds.Has(static_cast<CellKind>(kind));
        if (fold && open && cell.codeOf[CellEmpty] != NoCode) {
          cell.codeOf[static_cast<std::size_t>(kind)] = cell.codeOf[CellEmpty];
          continue;
        }
        const auto code = static_cast<std::uint8_t>(codes++);
        const auto shown = fold && open ? CellEmpty : static_cast<CellKind>(kind);
        cell.codeOf[static_cast<std::size_t>(kind)] = code;
        cell.codeOf[shown] = code;
        cell.kindOf[code] = static_cast<std::uint8_t>(shown);
      }
      cell.codeOf[CellPlayer] = cell.codeOf[CellEmpty];
      if (listed && reached) cell.codeOf[CellMoon] = cell.codeOf[CellEmpty];
      if (codes == 1) {
        base_.Playfield(c, r) = static_cast<CellKind>(cell.kindOf[0]);
        continue;
      }
      cell.place = PlaceNext(BitsFor(codes - 1));
      storedAt_[cell.grid] = static_cast<std::uint16_t>(cells_.size());
      cells_.push_back(cell);
    }
  }
  firstCellWord_ = cells_.empty() ? words_ : cells_.front().place.word;
  cellsBefore_.assign(words_ - firstCellWord_ + 1, static_cast<std::uint32_t>(cells_.size()));
  for (std::size_t i = cells_.size(); i-- > 0;) {
    cellsBefore_[cells_[i].place.word - firstCellWord_] = static_cast<std::uint32_t>(i);
  }
}

StateLayout::Place StateLayout::PlaceNext(int bits) {
  // A value that never changes takes no bits; at the end of a full word its shift would be 64,
  // which no shift of a 64-bit word may be.
  if (bits == 0) return Place{};
  // A value that does not fit opens a new word: after 62 bits, one of 3 bits starts at bit 0 of
  // the next and 2 bits stay unused. `used_` starts at 64, so the first value opens word 0.
  if (used_ + bits > 64) {
    ++words_;
    used_ = 0;
  }
  const Place place{static_cast<std::uint16_t>(words_ - 1), static_cast<std::uint8_t>(used_),
                    static_cast<std::uint8_t>(bits)};
  used_ += bits;
  return place;
}

std::uint64_t StateLayout::ValueBits(const PlayState& state) const {
  // Every field of the position by name, so that one added to PlayState does not compile until
  // the packing keeps it. The cells are packed apart (Pack, PackChild). The earth's place is
  // the start's: only a blast that clears the earth changes it, and that ends the attempt.
  [[maybe_unused]] const auto& [playfield, playerX, playerY, sunsLeft, chargesLeft, fieldsLeft,
                                earthCol, earthRow, chargeCol, chargeRow, fieldCol, fieldRow] =
      state;
  std::uint64_t bits = 0;
  const auto put = [&](Value value, int number) {
    bits |= static_cast<std::uint64_t>(number) << values_[value].shift;
  };
  put(PlayerCell, CellNumber(playerX / TileSize, playerY / TileSize));
  put(ChargeCell, values_[ChargeCell].bits == 0 ? 0 : CellNumber(chargeCol, chargeRow));
  put(FieldCell, values_[FieldCell].bits == 0 ? 0 : CellNumber(fieldCol, fieldRow));
  put(ChargesLeft, chargesLeft);
  put(FieldsLeft, fieldsLeft);
  put(SunsLeft, sunsLeft);
  return bits;
}

void StateLayout::PutMoons(const std::uint8_t* kept, std::size_t keptCount,
                           const std::uint8_t* arrived, std::size_t arrivedCount,
                           std::uint64_t* words) const {
  // No rule makes a moon: more than the level started with would not fit the list.
  if (keptCount + arrivedCount > moons_.size()) {
    throw std::logic_error("more moons than the level started with");
  }
  const std::uint8_t* const keptEnd = kept + keptCount;
  const std::uint8_t* const arrivedEnd = arrived + arrivedCount;
  // Merges two ascending lists that have no cell in common and fills the rest with NoCell, so that
  // the same set of moons gives the same words whichever moon went where. Kept 12 and 40 with
  // arrived 13 in four places give 12, 13, 40, 255.
  for (const Place place : moons_) {
    std::uint64_t number = NoCell;
    if (kept != keptEnd && (arrived == arrivedEnd || *kept < *arrived)) {
      number = *kept++;
    } else if (arrived != arrivedEnd) {
      number = *arrived++;
    }
    PutAt(place, number, words);
  }
}

void StateLayout::Pack(const QuietEngine& engine, std::uint64_t* words) const {
  const PlayfieldGrid::Cells& grid = engine.Playfield.AllCells();
  std::fill(words, words + words_, 0);
  words[0] = ValueBits(engine);
  if (!moons_.empty()) {
    std::array<std::uint8_t, CellCount> moons;
    std::size_t count = 0;
    for (int c = 0; c < PlayfieldColumns; ++c) {
      for (int r = 0; r < PlayfieldRows; ++r) {
        if (engine.Playfield(c, r) != CellMoon) continue;
        moons[count++] = static_cast<std::uint8_t>(CellNumber(c, r));
      }
    }
    PutMoons(moons.data(), count, nullptr, 0, words);
  }
  // Codes are checked once, after the loop, which keeps it free of branches on them; when the
  // check throws, the words are already written and must not be used.
  std::uint8_t unknown = 0;
  for (std::size_t word = firstCellWord_; word < words_; ++word) {
    std::uint64_t bits = 0;
    for (std::uint32_t i = cellsBefore_[word - firstCellWord_];
         i < cellsBefore_[word - firstCellWord_ + 1]; ++i) {
      const StoredCell& cell = cells_[i];
      const std::uint8_t code = cell.codeOf[grid[cell.grid]];
      unknown |= code;
      bits |= std::uint64_t{code} << cell.place.shift;
    }
    words[word] |= bits;
  }
  CheckCodes(unknown);
}

bool StateLayout::PackChild(const QuietEngine& engine, const PlayState& parent,
                            const std::uint64_t* parentWords, std::uint64_t* words) const {
  const PlayfieldGrid::Cells& grid = engine.Playfield.AllCells();
  const PlayfieldGrid::Cells& before = parent.Playfield.AllCells();
  std::copy_n(parentWords, words_, words);
  // Just the value bits are replaced: moons and cells that share the first word keep the parent's
  // bits until they are recoded below.
  words[0] = (words[0] & ~valueMask_) | ValueBits(engine);
  std::uint8_t unknown = 0;
  bool moonsMoved = false;
  std::array<std::uint8_t, GridCells> arrived;
  std::size_t arrivals = 0;
  ForEachChangedCell(before, grid, [&](std::size_t at) {
    const CellKind kind = grid[at];
    moonsMoved = moonsMoved || kind == CellMoon || before[at] == CellMoon;
    // Noted before the test for a stored cell: when the moons are listed, one may come to a cell
    // that has a single code and so no place. Grid order gives the ascending numbers PutMoons
    // needs.
    if (kind == CellMoon) arrived[arrivals++] = CellNumberAt(at);
    const std::uint16_t stored = storedAt_[at];
    if (stored == NotStored) return;
    const StoredCell& cell = cells_[stored];
    const std::uint8_t code = cell.codeOf[kind];
    unknown |= code;
    PutAt(cell.place, code, words);
  });
  CheckCodes(unknown);
  if (moonsMoved && !moons_.empty()) {
    // The parent's moons that stayed, in the order of the list, and those that came.
    std::array<std::uint8_t, CellCount> kept;
    std::size_t stayed = 0;
    for (const Place place : moons_) {
      const std::uint64_t number = Take(place, parentWords);
      if (number == NoCell) break;
      // A cell that one moon left and another entered holds a moon before and after, so it counts
      // as kept and is not among the arrivals: no number comes twice.
      if (grid[GridIndexOf(number)] == CellMoon) {
        kept[stayed++] = static_cast<std::uint8_t>(number);
      }
    }
    PutMoons(kept.data(), stayed, arrived.data(), arrivals, words);
  }
  return !std::equal(words, words + words_, parentWords);
}

PlayState StateLayout::Unpack(const std::uint64_t* words) const {
  PlayState state = base_;
  for (const StoredCell& cell : cells_) {
    state.Playfield(cell.column, cell.row) =
        static_cast<CellKind>(cell.kindOf[Take(cell.place, words)]);
  }
  for (const Place place : moons_) {
    const std::uint64_t number = Take(place, words);
    if (number == NoCell) break;
    int c = 0, r = 0;
    SetCellOf(number, c, r);
    state.Playfield(c, r) = CellMoon;
  }
  int pc = 0, pr = 0;
  SetCellOf(Take(values_[PlayerCell], words), pc, pr);
  state.PlayerX = pc * TileSize;
  state.PlayerY = pr * TileSize;
  if (values_[ChargeCell].bits > 0) {
    SetCellOf(Take(values_[ChargeCell], words), state.ChargeCol, state.ChargeRow);
  }
  if (values_[FieldCell].bits > 0) {
    SetCellOf(Take(values_[FieldCell], words), state.FieldCol, state.FieldRow);
  }
  state.ChargesLeft = static_cast<int>(Take(values_[ChargesLeft], words));
  state.FieldsLeft = static_cast<int>(Take(values_[FieldsLeft], words));
  state.SunsLeft = static_cast<int>(Take(values_[SunsLeft], words));
  CellKind& under = state.Playfield(pc, pr);
  if (!KeptKinds.Has(under)) under = CellPlayer;
  return state;
}

// Each word, offset by its place, mixed on its own by a multiply (so that the words are mixed
// side by side, not one after the other), the mixed words added up, and the sum mixed again.
std::uint64_t Hash(const std::uint64_t* words, std::size_t count) {
  std::uint64_t hash = 0x243F6A8885A308D3u ^ count;
  for (std::size_t i = 0; i < count; ++i) {
    // The offset ties a word to its place: the mixed words are summed, so without it the same
    // words in another order would give the same hash.
    std::uint64_t word = (words[i] + i * 0x9E3779B97F4A7C15u) * 0xBF58476D1CE4E5B9u;
    hash += word ^ word >> 31;
  }
  hash = (hash ^ hash >> 30) * 0x94D049BB133111EBu;
  return hash ^ hash >> 31;
}

}  // namespace quorbel::solver

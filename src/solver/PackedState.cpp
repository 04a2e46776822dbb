#include "solver/PackedState.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace quorbel::solver {

namespace {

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

bool KeptUnderPlayer(CellKind kind) {
  return kind == CellEarth || kind == CellCharge || kind == CellEnergyField;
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
      if (engine.Playfield(tc, tr) == CellWall && !wallsMayOpen) continue;
      auto& reached = reach[static_cast<std::size_t>(CellNumber(tc, tr))];
      if (reached) continue;
      reached = true;
      todo.emplace_back(tc, tr);
    }
  }
  return reach;
}

}  // namespace

PlayState PlayStateOf(const QuietEngine& engine) {
  return {engine.Playfield,   engine.PlayerX,    engine.PlayerY,   engine.SunsLeft,
          engine.ChargesLeft, engine.FieldsLeft, engine.ChargeCol, engine.ChargeRow,
          engine.FieldCol,    engine.FieldRow};
}

void Apply(const PlayState& state, QuietEngine& engine) {
  engine.Playfield = state.Playfield;
  engine.PlayerX = state.PlayerX;
  engine.PlayerY = state.PlayerY;
  engine.SunsLeft = state.SunsLeft;
  engine.ChargesLeft = state.ChargesLeft;
  engine.FieldsLeft = state.FieldsLeft;
  engine.ChargeCol = state.ChargeCol;
  engine.ChargeRow = state.ChargeRow;
  engine.FieldCol = state.FieldCol;
  engine.FieldRow = state.FieldRow;
}

StateLayout::StateLayout(const QuietEngine& engine) : base_(PlayStateOf(engine)) {
  const bool charges = engine.ChargesLeft > 0, fields = engine.FieldsLeft > 0;
  const std::array<bool, CellCount> reach = MoonReach(engine, charges);
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      const CellKind start =
          engine.Playfield(c, r) == CellPlayer ? CellEmpty : engine.Playfield(c, r);
      const bool reached = reach[static_cast<std::size_t>(CellNumber(c, r))];
      std::array<bool, Kinds> may{};
      may[start] = true;
      if (reached) may[CellMoon] = may[CellEmpty] = true;
      if (charges) may[CellEmpty] = true;  // a blast
      const bool standable = may[CellEmpty] || (start != CellWall && start != CellMoon);
      if (standable) {
        if (start == CellStardust || start == CellSun || charges || fields) {
          may[CellEmpty] = true;
        }
        may[CellCharge] = may[CellCharge] || charges;
        may[CellEnergyField] = may[CellEnergyField] || fields;
      }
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
        const bool open = kind == CellStardust || kind == CellEmpty || kind == CellCharge ||
                          kind == CellEnergyField;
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
      if (codes == 1) {
        base_.Playfield(c, r) = static_cast<CellKind>(cell.kindOf[0]);
        continue;
      }
      cell.place = PlaceNext(BitsFor(codes - 1));
      cells_.push_back(cell);
    }
  }
  cellWords_ = words_;
  cellsBefore_.assign(cellWords_ + 1, static_cast<std::uint32_t>(cells_.size()));
  for (std::size_t i = cells_.size(); i-- > 0;) {
    cellsBefore_[cells_[i].place.word] = static_cast<std::uint32_t>(i);
  }
  values_[PlayerCell] = PlaceNext(BitsFor(CellCount));
  if (charges) values_[ChargeCell] = PlaceNext(BitsFor(NoCell));
  if (fields) values_[FieldCell] = PlaceNext(BitsFor(NoCell));
  values_[ChargesLeft] = PlaceNext(BitsFor(engine.ChargesLeft));
  values_[FieldsLeft] = PlaceNext(BitsFor(engine.FieldsLeft));
  values_[SunsLeft] = PlaceNext(BitsFor(engine.SunsLeft));
}

StateLayout::Place StateLayout::PlaceNext(int bits) {
  // A value that never changes takes no bits; at the end of a full word its shift would be 64,
  // which no shift of a 64-bit word may be.
  if (bits == 0) return Place{};
  if (used_ + bits > 64) {
    ++words_;
    used_ = 0;
  }
  const Place place{static_cast<std::uint16_t>(words_ - 1), static_cast<std::uint8_t>(used_),
                    static_cast<std::uint8_t>(bits)};
  used_ += bits;
  return place;
}

void StateLayout::Pack(const QuietEngine& engine, std::uint64_t* words) const {
  const PlayfieldGrid::Cells& grid = engine.Playfield.AllCells();
  std::uint8_t unknown = 0;
  for (std::size_t word = 0; word < cellWords_; ++word) {
    std::uint64_t bits = 0;
    for (std::uint32_t i = cellsBefore_[word]; i < cellsBefore_[word + 1]; ++i) {
      const StoredCell& cell = cells_[i];
      const std::uint8_t code = cell.codeOf[grid[cell.grid]];
      unknown |= code;
      bits |= std::uint64_t{code} << cell.place.shift;
    }
    words[word] = bits;
  }
  std::fill(words + cellWords_, words + words_, 0);
  // A kind the layout did not foresee would merge different states: a fault, never a guess.
  if (unknown >= 0x80) throw std::logic_error("a cell holds a kind its layout does not allow");
  const auto put = [&](Value value, int number) {
    const Place place = values_[value];
    words[place.word] |= static_cast<std::uint64_t>(number) << place.shift;
  };
  put(PlayerCell, CellNumber(engine.PlayerX / TileSize, engine.PlayerY / TileSize));
  put(ChargeCell,
      values_[ChargeCell].bits == 0 ? 0 : CellNumber(engine.ChargeCol, engine.ChargeRow));
  put(FieldCell, values_[FieldCell].bits == 0 ? 0 : CellNumber(engine.FieldCol, engine.FieldRow));
  put(ChargesLeft, engine.ChargesLeft);
  put(FieldsLeft, engine.FieldsLeft);
  put(SunsLeft, engine.SunsLeft);
}

PlayState StateLayout::Unpack(const std::uint64_t* words) const {
  PlayState state = base_;
  const auto take = [words](Place place) {
    return (words[place.word] >> place.shift) & ((std::uint64_t{1} << place.bits) - 1);
  };
  for (const StoredCell& cell : cells_) {
    state.Playfield(cell.column, cell.row) = static_cast<CellKind>(cell.kindOf[take(cell.place)]);
  }
  int pc = 0, pr = 0;
  SetCellOf(take(values_[PlayerCell]), pc, pr);
  state.PlayerX = pc * TileSize;
  state.PlayerY = pr * TileSize;
  if (values_[ChargeCell].bits > 0) {
    SetCellOf(take(values_[ChargeCell]), state.ChargeCol, state.ChargeRow);
  }
  if (values_[FieldCell].bits > 0) {
    SetCellOf(take(values_[FieldCell]), state.FieldCol, state.FieldRow);
  }
  state.ChargesLeft = static_cast<int>(take(values_[ChargesLeft]));
  state.FieldsLeft = static_cast<int>(take(values_[FieldsLeft]));
  state.SunsLeft = static_cast<int>(take(values_[SunsLeft]));
  CellKind& under = state.Playfield(pc, pr);
  if (!KeptUnderPlayer(under)) under = CellPlayer;
  return state;
}

// Each word mixed in by a multiply, then the bits folded down.
std::uint64_t Hash(const std::uint64_t* words, std::size_t count) {
  std::uint64_t hash = 0x243F6A8885A308D3u ^ count;
  for (std::size_t i = 0; i < count; ++i) {
    hash = (hash ^ words[i]) * 0x9E3779B97F4A7C15u;
    hash ^= hash >> 29;
  }
  hash *= 0xBF58476D1CE4E5B9u;
  return hash ^ hash >> 31;
}

}  // namespace quorbel::solver

#include "solver/PackedState.h"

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

// Writes values of a few bits each into consecutive words, the first value lowest.
class BitWriter {
 public:
  explicit BitWriter(std::uint64_t* words) : words_(words) {}
  void Put(std::uint64_t value, int bits) {
    if (bits == 0) return;
    current_ |= value << used_;
    used_ += bits;
    if (used_ >= 64) {
      *words_++ = current_;
      used_ -= 64;
      current_ = used_ == 0 ? 0 : value >> (bits - used_);
    }
  }
  void Finish() {
    if (used_ > 0) *words_ = current_;
  }

 private:
  std::uint64_t* words_;
  std::uint64_t current_ = 0;
  int used_ = 0;
};

class BitReader {
 public:
  explicit BitReader(const std::uint64_t* words) : words_(words), current_(*words) {}
  std::uint64_t Take(int bits) {
    if (bits == 0) return 0;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    std::uint64_t value = current_ >> used_;
    used_ += bits;
    if (used_ >= 64) {
      used_ -= 64;
      current_ = *++words_;
      if (used_ > 0) value |= current_ << (bits - used_);
    }
    return value & mask;
  }

 private:
  const std::uint64_t* words_;
  std::uint64_t current_;
  int used_ = 0;
};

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

StateLayout::StateLayout(const QuietEngine& engine)
    : base_(PlayStateOf(engine)),
      chargeBits_(BitsFor(engine.ChargesLeft)),
      fieldBits_(BitsFor(engine.FieldsLeft)),
      sunBits_(BitsFor(engine.SunsLeft)),
      charges_(engine.ChargesLeft > 0),
      fields_(engine.FieldsLeft > 0) {
  const std::array<bool, CellCount> reach = MoonReach(engine, charges_);
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      const CellKind start =
          engine.Playfield(c, r) == CellPlayer ? CellEmpty : engine.Playfield(c, r);
      const bool reached = reach[static_cast<std::size_t>(CellNumber(c, r))];
      std::array<bool, Kinds> may{};
      may[start] = true;
      if (reached) may[CellMoon] = may[CellEmpty] = true;
      if (charges_) may[CellEmpty] = true;  // a blast
      const bool standable = may[CellEmpty] || (start != CellWall && start != CellMoon);
      if (standable) {
        if (start == CellStardust || start == CellSun || charges_ || fields_) {
          may[CellEmpty] = true;
        }
        may[CellCharge] = may[CellCharge] || charges_;
        may[CellEnergyField] = may[CellEnergyField] || fields_;
      }
      // Outside the reach only the player's step reads these, and he enters them all.
      const bool fold = !reached && !(c == engine.EarthCol && r == engine.EarthRow);
      StoredCell cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r), 0, {}, {}};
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
      cell.bits = static_cast<std::uint8_t>(BitsFor(codes - 1));
      cells_.push_back(cell);
    }
  }
  int bits = BitsFor(CellCount) + (charges_ ? BitsFor(NoCell) : 0) +
             (fields_ ? BitsFor(NoCell) : 0) + chargeBits_ + fieldBits_ + sunBits_;
  for (const StoredCell& cell : cells_) bits += cell.bits;
  words_ = static_cast<std::size_t>((bits + 63) / 64);
}

void StateLayout::Pack(const QuietEngine& engine, std::uint64_t* words) const {
  BitWriter out(words);
  for (const StoredCell& cell : cells_) {
    const std::uint8_t code = cell.codeOf[engine.Playfield(cell.column, cell.row)];
    if (code == NoCode) throw std::logic_error("a cell holds a kind its layout does not allow");
    out.Put(code, cell.bits);
  }
  out.Put(
      static_cast<std::uint64_t>(CellNumber(engine.PlayerX / TileSize, engine.PlayerY / TileSize)),
      BitsFor(CellCount));
  if (charges_)
    out.Put(static_cast<std::uint64_t>(CellNumber(engine.ChargeCol, engine.ChargeRow)),
            BitsFor(NoCell));
  if (fields_)
    out.Put(static_cast<std::uint64_t>(CellNumber(engine.FieldCol, engine.FieldRow)),
            BitsFor(NoCell));
  out.Put(static_cast<std::uint64_t>(engine.ChargesLeft), chargeBits_);
  out.Put(static_cast<std::uint64_t>(engine.FieldsLeft), fieldBits_);
  out.Put(static_cast<std::uint64_t>(engine.SunsLeft), sunBits_);
  out.Finish();
}

PlayState StateLayout::Unpack(const std::uint64_t* words) const {
  PlayState state = base_;
  BitReader in(words);
  for (const StoredCell& cell : cells_) {
    state.Playfield(cell.column, cell.row) = static_cast<CellKind>(cell.kindOf[in.Take(cell.bits)]);
  }
  int pc = 0, pr = 0;
  SetCellOf(in.Take(BitsFor(CellCount)), pc, pr);
  state.PlayerX = pc * TileSize;
  state.PlayerY = pr * TileSize;
  if (charges_) SetCellOf(in.Take(BitsFor(NoCell)), state.ChargeCol, state.ChargeRow);
  if (fields_) SetCellOf(in.Take(BitsFor(NoCell)), state.FieldCol, state.FieldRow);
  state.ChargesLeft = static_cast<int>(in.Take(chargeBits_));
  state.FieldsLeft = static_cast<int>(in.Take(fieldBits_));
  state.SunsLeft = static_cast<int>(in.Take(sunBits_));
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

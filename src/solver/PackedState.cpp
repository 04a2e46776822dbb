#include "solver/PackedState.h"

namespace quorbel::solver {

namespace {

constexpr int CellNumber(int c, int r) {
  return c * PlayfieldRows + r;
}

std::uint8_t CellOf(int c, int r) {
  return c < 0 ? PackedState::NoCell : static_cast<std::uint8_t>(CellNumber(c, r));
}

void SetCellOf(std::uint8_t number, int& c, int& r) {
  if (number == PackedState::NoCell) {
    c = r = -1;
  } else {
    c = number / PlayfieldRows;
    r = number % PlayfieldRows;
  }
}

}  // namespace

// A column's 12 visible cells lie next to each other in the grid, so packing and unpacking
// run over memory in order, two cells a byte.
PackedState Pack(const QuietEngine& engine) {
  PackedState state;
  const auto& cells = engine.Playfield.AllCells();
  for (int c = 0; c < PlayfieldColumns; ++c) {
    const auto top = static_cast<std::size_t>(PlayfieldGrid::Index(c, 0));
    for (int r = 0; r < PlayfieldRows; r += 2) {
      const auto i = top + static_cast<std::size_t>(r);
      state.cells[static_cast<std::size_t>(CellNumber(c, r) / 2)] =
          static_cast<std::uint8_t>(cells[i] | cells[i + 1] << 4);
    }
  }
  state.player = CellOf(engine.PlayerX / TileSize, engine.PlayerY / TileSize);
  state.charge = CellOf(engine.ChargeCol, engine.ChargeRow);
  state.field = CellOf(engine.FieldCol, engine.FieldRow);
  state.suns = static_cast<std::uint8_t>(engine.SunsLeft);
  state.charges = static_cast<std::uint8_t>(engine.ChargesLeft);
  state.fields = static_cast<std::uint8_t>(engine.FieldsLeft);
  return state;
}

void Unpack(const PackedState& state, PlayState& into) {
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; r += 2) {
      const std::uint8_t pair = state.cells[static_cast<std::size_t>(CellNumber(c, r) / 2)];
      into.Playfield(c, r) = static_cast<CellKind>(pair & 0x0F);
      into.Playfield(c, r + 1) = static_cast<CellKind>(pair >> 4);
    }
  }
  int pc = 0, pr = 0;
  SetCellOf(state.player, pc, pr);
  into.PlayerX = pc * TileSize;
  into.PlayerY = pr * TileSize;
  SetCellOf(state.charge, into.ChargeCol, into.ChargeRow);
  SetCellOf(state.field, into.FieldCol, into.FieldRow);
  into.SunsLeft = state.suns;
  into.ChargesLeft = state.charges;
  into.FieldsLeft = state.fields;
}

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

// Sixteen words of eight bytes (the last one padded), each mixed in by a multiply.
std::uint64_t Hash(const PackedState& state) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&state);
  std::uint64_t hash = 0x243F6A8885A308D3u;
  for (std::size_t offset = 0; offset < sizeof(PackedState); offset += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + offset, std::min<std::size_t>(8, sizeof(PackedState) - offset));
    hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    hash ^= hash >> 29;
  }
  return hash ^ hash >> 32;
}

}  // namespace quorbel::solver

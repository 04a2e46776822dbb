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

// A column's 12 visible cells lie next to each other in the grid: byte j of a column holds
// row j in its low half and row j + 6 in its high half, so that packing and unpacking read and
// write memory in order and the compiler makes vector steps of them.
constexpr int HalfColumn = PlayfieldRows / 2;

PackedState Pack(const QuietEngine& engine) {
  PackedState state;
  const auto& cells = engine.Playfield.AllCells();
  for (int c = 0; c < PlayfieldColumns; ++c) {
    const CellKind* column = &cells[static_cast<std::size_t>(PlayfieldGrid::Index(c, 0))];
    std::uint8_t* bytes = &state.cells[static_cast<std::size_t>(c * HalfColumn)];
    for (int j = 0; j < HalfColumn; ++j) {
      bytes[j] = static_cast<std::uint8_t>(column[j] | column[j + HalfColumn] << 4);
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
    const std::uint8_t* bytes = &state.cells[static_cast<std::size_t>(c * HalfColumn)];
    for (int j = 0; j < HalfColumn; ++j) {
      into.Playfield(c, j) = static_cast<CellKind>(bytes[j] & 0x0F);
      into.Playfield(c, j + HalfColumn) = static_cast<CellKind>(bytes[j] >> 4);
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

// Sixteen words of eight bytes (the last one padded), mixed in by multiplies in four
// independent lanes, so that the multiplies overlap.
std::uint64_t Hash(const PackedState& state) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&state);
  std::array<std::uint64_t, 16> words{};
  std::memcpy(words.data(), bytes, sizeof(PackedState));
  std::array<std::uint64_t, 4> lanes = {0x243F6A8885A308D3u, 0x13198A2E03707344u,
                                        0xA4093822299F31D0u, 0x082EFA98EC4E6C89u};
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::uint64_t& lane = lanes[i % lanes.size()];
    lane = (lane ^ words[i]) * 0x9E3779B97F4A7C15u;
    lane ^= lane >> 29;
  }
  std::uint64_t hash = lanes[0];
  for (std::size_t i = 1; i < lanes.size(); ++i) hash = (hash ^ lanes[i]) * 0xBF58476D1CE4E5B9u;
  return hash ^ hash >> 32;
}

}  // namespace quorbel::solver

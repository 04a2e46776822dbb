// Random play on every built-in level: a seeded mix of all keys, timer ticks, restarts and
// password jumps, with the playfield's invariants checked after every step. A failure
// prints the seed and a tape that replays the run with `quorbel-levels play`.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "engine/GameScrambler.h"
#include "engine/HeadlessHost.h"

using namespace quorbel;

namespace {

constexpr int StepsPerLevel = 200'000;

// Keeps the run as a tape, folding repeats into counts.
class TapeRecorder {
 public:
  // Only counts while the same token comes again; a different one writes out the run before it.
  // Three ticks and a step to the left become "3. L ".
  void Add(const std::string& token) {
    if (token == last_) {
      ++repeats_;
      return;
    }
    Flush();
    last_ = token;
    repeats_ = 1;
  }
  // Writes the pending run first, or the last token would be missing. Flush sets the count to 0,
  // so a second call adds nothing.
  std::string Text() {
    Flush();
    return text_.str();
  }

 private:
  void Flush() {
    if (repeats_ == 0) return;
    if (repeats_ > 1) text_ << repeats_;
    text_ << last_ << ' ';
    repeats_ = 0;
  }
  std::ostringstream text_;
  std::string last_;
  int repeats_ = 0;
};

// The kinds that stay in a cell while the player stands on it, so his cell need not hold
// CellPlayer.
bool IsKept(CellKind kind) {
  return kind == CellEarth || kind == CellCharge || kind == CellEnergyField;
}

bool AnyMoonCanMove(const GameEngine& game) {
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      if (game.runterfallen(c, r) || game.linksrunterfallen(c, r) ||
          game.rechtsrunterfallen(c, r)) {
        return true;
      }
    }
  }
  return false;
}

// Both parts must be -1, or both must lie in the playfield; (-1, 5) is neither and means that one
// part was changed without the other.
bool PairIsConsistent(int col, int row) {
  const bool absent = col == -1 && row == -1;
  const bool valid = col >= 0 && col < PlayfieldColumns && row >= 0 && row < PlayfieldRows;
  return absent || valid;
}

// The first invariant that does not hold, or an empty text.
std::string BrokenInvariant(const GameEngine& game) {
  // The loops run from -1 up to and including the size, because the playfield carries a border of
  // cells around it.
  for (int c = -1; c <= PlayfieldColumns; ++c) {
    for (int r = -1; r <= PlayfieldRows; ++r) {
      const bool border = c == -1 || r == -1 || c == PlayfieldColumns || r == PlayfieldRows;
      const CellKind kind = game.Playfield(c, r);
      if (border && kind != CellWall) return "border cell not a wall";
      if (!border && (kind < CellPlayer || kind > CellEnergyField)) return "cell kind out of range";
    }
  }
  // PlayerX and PlayerY are pixels; dividing by TileSize gives the cell.
  const CellKind under = game.Playfield(game.PlayerX / TileSize, game.PlayerY / TileSize);
  if (under != CellPlayer && !IsKept(under))
    return "player's cell holds kind " + std::to_string(under);
  if (!PairIsConsistent(game.ChargeCol, game.ChargeRow)) return "charge position half set";
  if (!PairIsConsistent(game.FieldCol, game.FieldRow)) return "field position half set";
  const std::string& map = game.LevelMaps[static_cast<std::size_t>(game.LevelNo - 1)];
  int sunsOnField = 0;
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) sunsOnField += game.Playfield(c, r) == CellSun;
  }
  // The first 240 characters of a map are its 20 by 12 cells, with '3' for a sun. Suns are only
  // taken away, so there can never be more than at the start.
  const auto sunsAtStart = std::count(map.begin(), map.begin() + 240, '3');
  if (game.SunsLeft != sunsOnField || game.SunsLeft > sunsAtStart)
    return "SunsLeft does not match the suns collected";
  // Checked in one direction only: the timer may run while no moon can move, but a movable moon
  // with the timer off would hang in place.
  if (!game.Timer1() && AnyMoonCanMove(game)) return "timer off while a moon can move";
  return {};
}

// A host whose message loop now and then delivers a key press, as a real one does while a
// tick lets messages through.
class InterruptingHost : public HeadlessHost {
 public:
  // The host has a random generator of its own, so its key presses do not shift the sequence of
  // steps drawn in Soak.
  InterruptingHost(std::uint32_t seed, bool interrupt) : random_(seed), interrupt_(interrupt) {}
  void ProcessMessages() override {
    // The pointer is null until the engine exists. On average one call in 500 presses a key, which
    // then runs inside the tick that let the messages through.
    if (!interrupt_ || game == nullptr || random_() % 500 != 0) return;
    static constexpr std::uint16_t Keys[] = {Key::Left,  Key::Right,  Key::Up,    Key::Down,
                                             Key::Space, Key::Return, Key::Escape};
    game->FormKeyDown(Keys[random_() % std::size(Keys)]);
  }
  GameEngine* game = nullptr;

 private:
  std::mt19937 random_;
  bool interrupt_;
};

// Plays one level and stops at the first broken invariant. The host is declared before the engine
// that refers to it, so it is destroyed after it; the pointer back can only be set once both
// exist.
void Soak(int level, std::uint32_t seed, bool interruptTicks) {
  InterruptingHost host(seed ^ 0x5EEDu, interruptTicks);
  GameEngine game(host);
  host.game = &game;
  game.SetUpBuiltinLevels();
  game.LevelNo = level - 1;
  game.NextLevel();
  std::mt19937 random(seed);
  TapeRecorder tape;
  // Each key with its tape token; the arrows come three times as often as the others.
  static constexpr std::pair<char, std::uint16_t> Keys[] = {
      {'L', Key::Left},  {'R', Key::Right},  {'U', Key::Up}, {'D', Key::Down},
      {'L', Key::Left},  {'R', Key::Right},  {'U', Key::Up}, {'D', Key::Down},
      {'L', Key::Left},  {'R', Key::Right},  {'U', Key::Up}, {'D', Key::Down},
      {'S', Key::Space}, {'E', Key::Return}, {'K', Key::A}};
  for (int step = 0; step < StepsPerLevel; ++step) {
    // Of 1000 rolls, 450 are keys, 545 ticks, 3 restarts and 2 password jumps, so that most runs
    // last long enough between restarts for moons to fall.
    const auto roll = random() % 1000;
    if (roll < 450) {
      const auto& [token, key] = Keys[random() % std::size(Keys)];
      tape.Add(std::string(1, token));
      game.FormKeyDown(key);
    } else if (roll < 995) {
      tape.Add(".");
      // The tick goes on the tape even when the timer is off, but the engine is called only while
      // it is on.
      if (game.Timer1()) game.Steinefallen();
    } else if (roll < 998) {
      tape.Add("X");
      game.FormKeyDown(Key::Escape);
    } else {
      // Jump to a random built-in level by its password.
      const auto& target = BuiltinLevels[random() % BuiltinLevels.size()];
      // The levels keep their passwords scrambled; both the jump and the tape need the plain text.
      const std::string plain = GameScrambler::dekodieren(target.ScrambledPassword);
      tape.Add("P\"" + plain + "\"");
      game.JumpToPassword(plain);
    }
    // Keeps the record of messages from growing through 200'000 steps.
    if (host.messages.size() > 64) host.messages.clear();
    const std::string broken = BrokenInvariant(game);
    if (!broken.empty()) {
      // Keys pressed by the host inside a tick are not on the tape, so only the seed can repeat
      // such a run.
      if (interruptTicks) {
        FAIL() << broken << " after step " << step << " (level " << level << ", seed " << seed
               << ", key presses inside ticks: replay with this seed)";
      }
      FAIL() << broken << " after step " << step << " (level " << level << ", seed " << seed
             << ")\nreplay: quorbel-levels play builtin " << level << " '" << tape.Text() << "'";
    }
  }
}

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomPlayKeepsTheInvariants) {
  const int level = GetParam();
  // Adding the level gives each one its own sequence, the same in every run.
  Soak(level, 20261220u + static_cast<std::uint32_t>(level), false);
}

TEST_P(SoakTest, KeyPressesInsideTicksKeepTheInvariants) {
  const int level = GetParam();
  Soak(level, 20261120u + static_cast<std::uint32_t>(level), true);
}

// The end of Range is exclusive: levels 1 to 9.
INSTANTIATE_TEST_SUITE_P(BuiltinLevels, SoakTest, ::testing::Range(1, 10));

}  // namespace

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/GameEngine.h"
#include "engine/KeyCodes.h"
#include "engine/QuietHost.h"
#include "engine/Tape.h"
#include "levels/LevelCollection.h"
#include "solver/PackedState.h"

namespace quorbel::solver {

// The keys of patient play, by number. Escape is never pressed. A found way is written with
// the tape's tokens (TapeTokenOfKey).
constexpr std::array<std::uint16_t, 6> SearchKeys = {Key::Left, Key::Right, Key::Up,
                                                     Key::Down, Key::Space, Key::Return};
// (std::all_of rather than its ranges form, which the page's C++ library lacks.)
static_assert(std::all_of(SearchKeys.begin(), SearchKeys.end(),
                          [](std::uint16_t key) { return TapeTokenOfKey(key).has_value(); }));

// How one key press of patient play ended.
enum class PressResult {
  Won,    // the level is won: no state follows
  Lost,   // a moon hit the player or a blast destroyed a sun or the earth: the branch ends
  Moved,  // the moons have stopped; the engine holds the state that follows
};

// One level played by patient play on the engine's own rules: every search (the solver's,
// the analysis's) steps through its states with Press and packs them with Layout(). Lays the
// level when constructed; Engine() then holds its start.
class PatientPlay {
 public:
  explicit PatientPlay(const LevelEntry& level);
  PatientPlay(const PatientPlay&) = delete;
  PatientPlay& operator=(const PatientPlay&) = delete;

  QuietEngine& Engine() { return engine_; }
  const StateLayout& Layout() const { return layout_; }

  // Sets the engine to `from`, presses key number `key` of SearchKeys and lets the moons
  // move until the fall timer goes off. After Moved, Engine() holds the state that follows.
  PressResult Press(const PlayState& from, unsigned key);

 private:
  static const QuietEngine& Laid(QuietEngine& engine, const LevelEntry& level);

  QuietHost host_;
  QuietEngine engine_;
  StateLayout layout_;
};

}  // namespace quorbel::solver

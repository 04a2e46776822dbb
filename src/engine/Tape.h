#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameEngineFwd.h"
#include "engine/KeyCodes.h"

namespace quorbel {

// A recorded sequence of key presses, timer intervals and password jumps.
//
// Grammar: white space is ignored; '#' starts a comment to the end of the line; an optional
// decimal count repeats the token after it. Tokens: L R U D (arrow keys), S (Space),
// E (Return), X (Escape), K (a key without an action), '.' (one timer interval), '*' (timer
// intervals until the timer is off), P"text" ("Gehe zu Level" with that text and OK).
struct TapeStep {
  enum class Kind { Key, Interval, UntilTimerOff, Password };
  Kind kind;
  std::uint16_t key = 0;    // Kind::Key: the virtual key code
  std::string password;     // Kind::Password: the text as typed (UTF-8)
  std::uint32_t count = 1;  // how often the step repeats
  int line = 1;             // where the token starts in the tape, for messages
  int column = 1;
};

// The tape's letter for each key it can press; every tape reader and writer uses this table.
struct TapeKeyToken {
  char token;
  std::uint16_t key;
};
inline constexpr std::array<TapeKeyToken, 8> TapeKeyTokens = {{
    {'L', Key::Left},
    {'R', Key::Right},
    {'U', Key::Up},
    {'D', Key::Down},
    {'S', Key::Space},
    {'E', Key::Return},
    {'X', Key::Escape},
    {'K', Key::A},  // a key without an action of its own
}};

// The letter that presses `key` on a tape; none for a key the table does not hold.
constexpr std::optional<char> TapeTokenOfKey(std::uint16_t key) {
  for (const TapeKeyToken& entry : TapeKeyTokens) {
    if (entry.key == key) return entry.token;
  }
  return std::nullopt;
}

// A tape that cannot be read or played; the message names the place in the tape.
class TapeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TapeError for a character that is no token, a count without a token, a count above
// MaxTapeCount, or an unterminated password.
std::vector<TapeStep> ParseTape(std::string_view text);

inline constexpr std::uint32_t MaxTapeCount = 10'000'000;
// '*' gives up after this many intervals with the timer still on.
inline constexpr int MaxIntervalsUntilTimerOff = 100'000;

// Plays a tape on an engine one repetition of a step at a time. The tool plays a whole tape
// at once (PlayTape); the game window's replay plays one step a tick of its own timer, and
// only while the moons stand still, so that there an interval finds the timer off and is a
// tick of waiting.
class TapePlayer {
 public:
  TapePlayer() = default;
  explicit TapePlayer(std::vector<TapeStep> steps);

  bool AtEnd() const { return step_ >= steps_.size(); }
  // The step whose next repetition PlayNext plays. Only when !AtEnd().
  const TapeStep& Next() const { return steps_[step_]; }

  // Plays the next repetition on `engine`: a key press, a password jump, one interval (a tick
  // when the timer is on) or '*' (ticks until the timer is off). The player moves past it
  // first, so that a message loop run inside it (a message box) finds the player at the next
  // one. Only when !AtEnd(). Throws TapeError when '*' finds the timer still on after
  // MaxIntervalsUntilTimerOff intervals.
  void PlayNext(GameEngine& engine);

 private:
  std::vector<TapeStep> steps_;
  std::size_t step_ = 0;
  std::uint32_t repeats_ = 0;  // repetitions of steps_[step_] played already
};

// Plays every step on the engine, as TapePlayer does one at a time.
void PlayTape(GameEngine& engine, std::vector<TapeStep> steps);

// The steps of `tape` for a replay in a window; a tape that cannot be read gives its message
// box through `host`, and nothing.
std::optional<std::vector<TapeStep>> ReplaySteps(GameHost& host, const std::string& tape);

// One turn of a replay in a window, as a patient player plays: while the moons move nothing
// (or, `atOnce`, the tick that is due, at once), once they stand still the next repetition of
// the tape. False when nothing could be played now: the moons move, or the tape is at its end
// with the moons at rest, when the replay is over.
bool PlayReplayStep(GameEngine& engine, TapePlayer& tape, bool atOnce);

}  // namespace quorbel

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameEngineFwd.h"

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

// Plays the steps on the engine: an interval runs one tick while the timer is on. Throws
// TapeError when '*' finds the timer still on after MaxIntervalsUntilTimerOff intervals.
void PlayTape(GameEngine& engine, const std::vector<TapeStep>& steps);

}  // namespace quorbel

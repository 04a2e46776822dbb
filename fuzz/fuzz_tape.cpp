// The tape parser on arbitrary bytes: a tape it accepts has steps with counts and places in
// range, and a short one plays on a built-in level without failing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "engine/Tape.h"

using namespace quorbel;

namespace {

// Tapes up to this many key presses and intervals are played; '*' steps are never played,
// since one may tick for long.
constexpr std::uint64_t PlayedSteps = 200;

bool Playable(const std::vector<TapeStep>& steps) {
  std::uint64_t total = 0;
  for (const TapeStep& step : steps) {
    if (step.kind == TapeStep::Kind::UntilTimerOff) return false;
    total += step.count;
  }
  return total <= PlayedSteps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TapeStep> steps;
  try {
    steps = ParseTape(text);
  } catch (const TapeError&) {
    return 0;
  }
  for (const TapeStep& step : steps) {
    if (step.count > MaxTapeCount || step.line < 1 || step.column < 1) {
      std::abort();
    }
  }
  if (!Playable(steps)) return 0;
  HeadlessHost host;
  GameEngine engine(host);
  engine.SetUpBuiltinLevels();
  engine.LevelNo = 0;
  engine.NextLevel();
  PlayTape(engine, steps);
  if (engine.LevelNo < 1 || engine.LevelNo > engine.LevelCount) std::abort();
  return 0;
}

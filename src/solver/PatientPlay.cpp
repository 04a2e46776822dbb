/*
 * Lays a level in an engine and plays single key presses on it, each from a given state.
 */
#include "solver/PatientPlay.h"

namespace quorbel::solver {

// The layout reads the laid level, so `engine_` must stay declared before `layout_`.
PatientPlay::PatientPlay(const LevelEntry& level) : engine_(host_), layout_(Laid(engine_, level)) {}

const QuietEngine& PatientPlay::Laid(QuietEngine& engine, const LevelEntry& level) {
  engine.SetLevelSet({level});
  engine.LevelNo = 0;
  engine.NextLevel();
  return engine;
}

PressResult PatientPlay::Press(const PlayState& from, unsigned key) {
  Apply(from, engine_);
  host_.lost = host_.won = false;
  engine_.FormKeyDown(SearchKeys[key]);
  if (!host_.lost && host_.won) return PressResult::Won;
  while (engine_.Timer1() && !host_.lost) engine_.Steinefallen();
  return host_.lost ? PressResult::Lost : PressResult::Moved;
}

}  // namespace quorbel::solver

#pragma once

namespace quorbel {

// How an attempt ended. The rules tell it to the host (AttemptEnded) just before the message
// box that tells the player, so that a host without a window, a search or a test learns it
// from this value and never from the box's text.
enum class Outcome {
  LevelWon,        // all suns collected and the earth reached; the next level follows
  LastLevelWon,    // the same on the last level of the set: no level follows
  HitByMoon,       // a moon came to rest directly above the player
  SunDestroyed,    // a blast cleared a sun that was still to be collected
  EarthDestroyed,  // a blast cleared the earth's cell (and no sun)
};

inline constexpr bool IsWon(Outcome outcome) {
  return outcome == Outcome::LevelWon || outcome == Outcome::LastLevelWon;
}

}  // namespace quorbel

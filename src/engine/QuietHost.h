#pragma once

#include <string>
#include <string_view>

#include "engine/GameHost.h"

namespace quorbel {

// A host for playing the rules at full speed (QuietEngine): it never yields to a message
// loop, draws, shows or sounds nothing, and every call is inline. It only notes how the
// attempt ended; whoever plays through it clears the two flags before the next move.
class QuietHost final {
 public:
  // Nothing runs between two cells of a tick, so the tick may skip the rows where nothing can
  // move.
  static constexpr bool Yields = false;

  void DrawTile(int, int, int) {}
  void DrawSideView(int, int, int) {}
  void FillBlack(int, int) {}
  void PresentPlayfield() {}
  void SetPanel(int, const std::string&) {}
  void ShowMessage(std::string_view, std::string_view) {}
  void ShowError(const std::string&) {}
  void AttemptEnded(Outcome outcome) {
    won = won || IsWon(outcome);
    lost = lost || !IsWon(outcome);
  }
  void ProcessMessages() {}
  void SetTimer(bool) {}
  void PlaySound(SoundId) {}
  bool PlaySoundIfSilent(SoundId) { return false; }
  bool SoundPlaying() { return true; }

  bool lost = false;  // a moon hit the player, or a blast destroyed a sun or the earth
  bool won = false;   // the level was won
};

}  // namespace quorbel

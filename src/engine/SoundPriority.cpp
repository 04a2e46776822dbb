// Which sound may cut which: a sound only cuts one of lower or equal rank, and the step
// sound never cuts anything. SoundPriority is the rank of the sound started last; it is not
// reset when a sound ends, so whether a sound plays is asked of the output itself.
#include "engine/GameEngine.h"

namespace quorbel {

void GameEngine::PlayStepSound() {
  if (host_.PlaySoundIfSilent(SoundId::Step)) SoundPriority = 0;
}

// A collected sun only cuts a step sound.
void GameEngine::PlaySunSound() {
  if (!host_.SoundPlaying() || SoundPriority == 0) {
    SoundPriority = 1;
    host_.PlaySound(SoundId::Sun);
  }
}

void GameEngine::PlayRankedSound(int priority) {
  if (!host_.SoundPlaying() || SoundPriority <= priority) {
    SoundPriority = priority;
    host_.PlaySound(SoundId::Moon);
  }
}

void GameEngine::PlayAlwaysSound(SoundId sound, int priority) {
  host_.PlaySound(sound);
  SoundPriority = priority;
}

}  // namespace quorbel

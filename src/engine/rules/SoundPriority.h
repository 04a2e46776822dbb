// Which sound may cut which. A sound starts in one of three forms:
// - only if silent: the step sound starts only when nothing plays, so it never cuts anything;
// - ranked: the sun and moon sounds start when nothing plays, or cut the sound that plays
//   when it was started with a low enough rank (the sun only cuts the step sound, rank 0; a
//   moon cuts one of its own rank or lower);
// - always: the blast and field sounds (which set their rank) and the hit sound (which leaves
//   it) start at once, cutting whatever plays.
// SoundPriority is the rank of the sound started last; it is not reset when a sound ends, so
// whether a sound plays is asked of the output itself.
// Part of the engine's rules; GameEngine.cpp alone includes it and instantiates the rules
// for both hosts.
#pragma once

#include "engine/GameEngine.h"

namespace quorbel {

template <class Host>
void BasicGameEngine<Host>::PlayStepSound() {
  if (host_.PlaySoundIfSilent(SoundId::Step)) SoundPriority = 0;
}

// A collected sun only cuts a step sound.
template <class Host>
void BasicGameEngine<Host>::PlaySunSound() {
  if (!host_.SoundPlaying() || SoundPriority == 0) {
    SoundPriority = 1;
    host_.PlaySound(SoundId::Sun);
  }
}

template <class Host>
void BasicGameEngine<Host>::PlayMoonSound(int priority) {
  if (!host_.SoundPlaying() || SoundPriority <= priority) {
    SoundPriority = priority;
    host_.PlaySound(SoundId::Moon);
  }
}

template <class Host>
void BasicGameEngine<Host>::PlayAlwaysSound(SoundId sound, int priority) {
  host_.PlaySound(sound);
  SoundPriority = priority;
}

}  // namespace quorbel

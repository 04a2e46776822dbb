#pragma once

#include <array>

#include "engine/GameHost.h"

namespace quorbel {

// The file under sounds/ that holds each sound, keyed by the sound's id.
struct SoundFile {
  SoundId id;
  const char* name;
};

// Written by the build from resources/sounds/sounds.list.
inline constexpr std::array<SoundFile, SoundIdCount> SoundFiles = {{
#include "game/SoundFileList.inc"
}};

namespace detail {
constexpr bool EverySoundHasItsFile() {
  for (std::size_t i = 0; i < SoundFiles.size(); ++i) {
    if (SoundFiles[i].id != static_cast<SoundId>(i) || SoundFiles[i].name == nullptr) return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::EverySoundHasItsFile(),
              "resources/sounds/sounds.list names one file for every sound id, in id order");

}  // namespace quorbel

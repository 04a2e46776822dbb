/*
 * Builds the shared generator from the clock at its first use; SeedProgramRandom restarts that
 * same generator from a given seed.
 */
#include "levels/ProgramRandom.h"

#include <chrono>

namespace quorbel {

std::mt19937& ProgramRandom() {
  static std::mt19937 generator(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

void SeedProgramRandom(std::mt19937::result_type seed) {
  ProgramRandom().seed(seed);
}

}  // namespace quorbel

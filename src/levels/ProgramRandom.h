#pragma once

#include <random>

namespace quorbel {

// The program's one pseudo-random generator, seeded once at start from the clock. The
// scrambled save draws its filler lines from it; tests seed it to get fixed files.
std::mt19937& ProgramRandom();
void SeedProgramRandom(std::mt19937::result_type seed);

}  // namespace quorbel

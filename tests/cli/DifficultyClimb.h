#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quorbel {

// The figures `quorbel-levels analyse SOURCE N` gives for each level N from `first` to `last`,
// in level order; the analyses run side by side, a few at a time, each with ten minutes, so
// that only the states end one. A run that fails or prints no JSON fails the calling test and
// leaves an empty object in its place.
std::vector<nlohmann::json> AnalyseLevels(const std::string& source, int first, int last);

// Checks that the difficulty score of the levels `first` to `last` of `source` (the word
// builtin or a level file) is known for each and climbs strictly from each level to the next.
// The analyses take seconds to minutes a level: call it from tests that run in the optimised
// build only.
void ExpectDifficultyClimbs(const std::string& source, int first, int last);

}  // namespace quorbel

#pragma once

#include <optional>

#include "solver/Analysis.h"
#include "solver/NaivePlayer.h"

namespace quorbel {

// How hard a level is, from 0 to 10, by the figures of its analysis and of the naive player:
//   4 x the share of naive runs that end stuck: the level asks for thinking beyond the next
//       sun (a walk scores 0 here however long it is);
//   3 x the share of dead ends: how easily a careless step ruins it;
//   3 x the shortest win's keys, up to LongestKeys: how much has to be done and kept in mind.
// Known only when the analysis is complete, found a win, and no naive run was cut off.
std::optional<double> Difficulty(const LevelAnalysis& analysis, const NaivePlay& naive);

// Shortest wins from this many keys on count as long alike: beyond it a level grows longer,
// not harder.
constexpr int LongestKeys = 120;

}  // namespace quorbel

#pragma once

#include <string>

namespace quorbel {

// `quorbel-levels play SOURCE LEVEL TAPE`: the final state as one line of JSON.
// Throws UsageError or TapeError.
std::string RunPlay(const std::string& source, const std::string& level, const std::string& tape);

}  // namespace quorbel

#pragma once

#include <string>

namespace quorbel {

// The path of a tape in the test data (tests/data/tapes).
inline std::string TapePath(const std::string& name) {
  return std::string(QUORBEL_TAPES_DIR) + "/" + name;
}

}  // namespace quorbel

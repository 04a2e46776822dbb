#pragma once

#include <string>
#include <vector>

namespace quorbel {

// What one run of quorbel-levels gave back.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the quorbel-levels binary of this build with `args` and waits for it; stdout and stderr
// are caught whole.
ToolRun RunTool(const std::vector<std::string>& args);

// The path of a tape in the test data.
std::string TapePath(const std::string& name);

}  // namespace quorbel

#pragma once

#include <string>
#include <vector>

namespace quorbel {

// What one run of quorbel-levels gave back.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  long peakKilobytes = 0;  // the most memory the program held at once (resident)
};

// Runs `argv` (the program first, found through PATH when it names no folder) and waits for it;
// stdout and stderr are caught whole. The program speaks German, whatever the language of
// the one running the tests: it gets the environment of this process without the variables
// of the language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and `language`'s "NAME=value" in
// their place.
ToolRun RunProgram(std::vector<std::string> argv, std::vector<std::string> language = {});

// Runs the quorbel-levels binary of this build with `args` and waits for it, as RunProgram.
ToolRun RunTool(const std::vector<std::string>& args, std::vector<std::string> language = {});

// The exit code of tests/support/run-as-user when it cannot run a command as an ordinary user
// (its stderr says why): the test is then skipped.
inline constexpr int OrdinaryUserUnavailable = 77;

// RunTool as an ordinary user whose home folder is `home` (tests/support/run-as-user, which
// hands `home` and all in it to that user), for tests that need permissions to hold: root
// passes every permission check.
ToolRun RunToolAsOrdinaryUser(const std::string& home, const std::vector<std::string>& args);

}  // namespace quorbel

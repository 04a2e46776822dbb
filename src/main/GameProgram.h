#pragma once

#include <functional>

namespace quorbel {

class TForm1;

// The whole run of the game: the command line, the application, the four windows in their
// order, the message loop; returns the program's exit code. `firstFrame`, when given, is
// called once the game window's playfield has been painted for the first time (a benchmark
// ends the run there).
int RunGame(int argc, char* argv[], const std::function<void()>& firstFrame = {});

}  // namespace quorbel

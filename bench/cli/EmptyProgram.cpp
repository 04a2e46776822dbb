// A C++ program that does nothing but what every C++ program linked like the tool does at its
// start: load the shared C++ runtime and set up its streams. The start benchmark's baseline.
#include <iostream>

int main() {
  std::cout.flush();
  return 0;
}

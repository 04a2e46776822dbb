// The game's reader on arbitrary bytes, and the scrambled save of what it read read back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "levels/LevelFile.h"

using namespace quorbel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LevelFileContents read = ReadScrambledLevelFile(bytes);
  if (read.levels.size() > size) std::abort();
  const LevelFileContents again = ReadScrambledLevelFile(WriteScrambledLevelFile(read.levels));
  if (again.levels.size() != read.levels.size()) std::abort();
  return 0;
}

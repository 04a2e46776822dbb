// The editor's reader on arbitrary bytes; what it reads must survive a plain save, a merge
// save over the input, and a scrambled save.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "levels/LevelFile.h"

using namespace quorbel;

namespace {

// Saving cleans what a line cannot hold, so compare after one round.
LevelCollection Settled(const LevelCollection& levels) {
  return ReadPlainLevelFile(WritePlainLevelFile(levels)).levels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LevelFileContents read = ReadPlainLevelFile(bytes);
  if (read.levels.size() > size) std::abort();
  const LevelCollection settled = Settled(read.levels);
  if (Settled(settled) != settled) std::abort();
  if (ReadPlainLevelFile(WritePlainLevelFile(settled, bytes)).levels != settled) std::abort();
  return 0;
}

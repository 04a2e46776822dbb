// The game's reader on arbitrary bytes, and the scrambled save of what it read read back: the
// same levels, each with its content where the scrambled form can carry it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "levels/LevelFile.h"

using namespace quorbel;

namespace {

// The scrambled form gives a line back exactly when its characters lie in the file
// scrambler's range (codes 40 to 125) and it has at most 344 of them; other lines come back
// changed, as in every copy of the program.
bool Carried(std::string_view key, std::string_view value) {
  if (key.size() + value.size() > 344) return false;
  for (const char ch : value) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 40 || code > 125) return false;
  }
  return true;
}

bool FitsTheScrambledForm(const LevelEntry& level) {
  return Carried("Level=", level.Map) && Carried("Passwort=", level.Password);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LevelFileContents read = ReadScrambledLevelFile(bytes);
  if (read.levels.size() > size) std::abort();
  const LevelCollection again = ReadScrambledLevelFile(WriteScrambledLevelFile(read.levels)).levels;
  if (again.size() != read.levels.size()) std::abort();
  for (std::size_t i = 0; i < again.size(); ++i) {
    if (FitsTheScrambledForm(read.levels[i]) && again[i] != read.levels[i]) std::abort();
  }
  return 0;
}

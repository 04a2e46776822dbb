// The INI reader on arbitrary bytes: parsing, every lookup on the names it found, and a
// merge write whose text must parse back to the written values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "levels/IniText.h"

using namespace quorbel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  IniText ini(bytes);
  ini.ReadInteger("Anzahlen", "Level", 0);
  ini.ReadString("Level1", "Passwort", "");

  // Text() keeps everything a reader sees: parsing it again gives the same text.
  const std::string text = ini.Text();
  if (IniText(text).Text() != text) std::abort();

  // A written value reads back without its control characters and its blanks at both ends.
  const std::string value = bytes.substr(0, 64);
  ini.WriteString("Level1", "Passwort", value);
  std::string expected = value;
  for (char& ch : expected) {
    if (static_cast<unsigned char>(ch) < ' ') ch = '?';
  }
  expected.erase(expected.find_last_not_of(' ') + 1);
  expected.erase(0, expected.find_first_not_of(' '));
  if (IniText(ini.Text()).Find("Level1", "Passwort") != expected) std::abort();
  return 0;
}

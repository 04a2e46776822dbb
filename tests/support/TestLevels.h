#pragma once

#include <sys/resource.h>

#include <string>

#include "levels/LevelCollection.h"

namespace quorbel {

// Small level collections for the tests of level files.
namespace TestLevels {

// The map of the one-level example file: player at (1, 1), earth at (17, 9), three suns,
// five moons, a wall ring.
inline const std::string ExampleMap =
    "44444444444444444444"
    "40111111111111111114"
    "41111111311111111114"
    "41111122222111111114"
    "41111111111111111114"
    "41113111111111311114"
    "41111111111111111114"
    "41111111155511111114"
    "41111111111111111114"
    "41111111111111111614"
    "41111111111111111114"
    "44444444444444444444";

// The example file: the collection {ExampleMap, "KometZ", 1 field, 2 charges}, saved plainly.
inline const std::string ExampleFile =
    "[Anzahlen]\r\nLevel=1\r\n\r\n[Level1]\r\nLevel=" + ExampleMap +
    "\r\nPasswort=KometZ\r\nEnergie=1\r\nSprengung=2\r\n\r\n";

inline LevelEntry ExampleLevel() {
  return {ExampleMap, "KometZ", 1, 2};
}

// Level `number` of a made-up collection: the example map with the player moved along the
// top row, so every level differs, a password of letters, and counts from the number.
inline LevelEntry MadeUpLevel(int number) {
  LevelEntry level = ExampleLevel();
  level.Map[21] = '1';
  level.Map[static_cast<std::size_t>(21 + number % 17)] = '0';
  level.Password = "Pass" + std::string(1, static_cast<char>('A' + number % 26)) + "w";
  level.Fields = static_cast<std::uint8_t>(number % 10);
  level.Charges = static_cast<std::uint8_t>(number * 7 % 100);
  return level;
}

inline LevelCollection MadeUpLevels(int count) {
  LevelCollection levels;
  for (int number = 1; number <= count; ++number) levels.push_back(MadeUpLevel(number));
  return levels;
}

// Whether the address space is limited (the test runs under prlimit): a test of running out of
// memory skips itself otherwise.
inline bool AddressSpaceLimited() {
  rlimit limit{};
  return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// 60 MB of sections of one line each, within the size limit of level files: reading them
// needs more memory than the tests that run out of memory are given (see
// quorbel_add_memory_limited_test).
inline std::string ManyShortSections() {
  std::string bytes = "[Anzahlen]\r\nLevel=1\r\n";
  bytes.reserve(60'000'000);
  while (bytes.size() < 60'000'000 - 4) bytes += "[a]\n";
  return bytes;
}

}  // namespace TestLevels

}  // namespace quorbel

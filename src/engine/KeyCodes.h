#pragma once

#include <cstdint>

namespace quorbel {

// The virtual key codes that the game's key handler receives. The game acts on Return,
// Escape, Space and the arrows; every other key still runs the checks at the end of a key
// press. Letters and digits have the code of their upper-case character ('A' is A, 'Z' is
// A + 25), function key Fn has F1 + n - 1, and a key the game does not know has NoKey.
namespace Key {
inline constexpr std::uint16_t NoKey = 0;
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Shift = 16;
inline constexpr std::uint16_t Control = 17;
inline constexpr std::uint16_t Alt = 18;
inline constexpr std::uint16_t Escape = 27;
inline constexpr std::uint16_t Space = 32;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
inline constexpr std::uint16_t A = 65;
inline constexpr std::uint16_t F1 = 112;
}  // namespace Key

}  // namespace quorbel

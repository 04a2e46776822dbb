/*
 * Converts text between single Windows-1252 bytes and UTF-8, with a Unicode code point as the step
 * between. Bytes pass through CharacterOf and AppendUtf8; UTF-8 passes through NextCharacter and
 * ByteOf, driven by ConvertUtf8, whose flag separates the strict conversion from the lossy one.
 * Both directions read the same table, which keeps them inverse to each other.
 */
#include "levels/CodePage.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace quorbel {

namespace {

// The characters of the bytes 0x80 to 0x9F; the undefined ones stand for themselves.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80 to 0x9F need the table: 0x80 gives 0x20AC, while 0xE4 stays 0xE4.
char32_t CharacterOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : byte;
}

std::optional<unsigned char> ByteOf(char32_t character) {
  // Code points 0x80 to 0x9F are left to the table search: 0x81 is found there and maps to itself,
  // 0x80 is not and has no byte.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  for (std::size_t i = 0; i < HighControls.size(); ++i) {
    if (HighControls[i] == character) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Three bytes are enough, since CharacterOf yields nothing above 0x2122. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// The next character of `utf8` from `at`, or nothing for a malformed sequence (also an
// overlong one or a surrogate); `at` moves past it.
std::optional<char32_t> NextCharacter(std::string_view utf8, std::size_t& at) {
  // The caller must ensure that `at` is inside the text. At least one byte is consumed even on
  // failure, so a loop over the text always ends.
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  if (lead < 0x80) return lead;
  const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A continuation byte in the lead's place has `more` 0. The length check keeps the loop below
  // from reading past the end.
  if (more == 0 || lead > 0xF4 || at + more > utf8.size()) return std::nullopt;
  // The mask drops the length bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three further
  // bytes.
  char32_t character = lead & (0x3F >> more);
  for (std::size_t k = 0; k < more; ++k) {
    const auto next = static_cast<unsigned char>(utf8[at++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  // Indexed by the number of further bytes: C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
  if (character < Smallest[more] || character > 0x10FFFF ||
      (character >= 0xD800 && character <= 0xDFFF)) {
    return std::nullopt;
  }
  return character;
}

// The code page text of `utf8`; false at the first character it cannot hold when `stop`,
// else such characters become "?".
bool ConvertUtf8(std::string_view utf8, bool stop, std::string& out) {
  // Each pass takes one or more bytes and adds at most one, so the result never outgrows this.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto character = NextCharacter(utf8, at);
    const auto byte = character ? ByteOf(*character) : std::nullopt;
    if (!byte && stop) return false;
    out += static_cast<char>(byte.value_or('?'));
  }
  return true;
}

}  // namespace

std::string CodePageToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Without the cast, a signed char would turn bytes from 0x80 up into huge code points.
  for (const char ch : bytes) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(ch)));
  return out;
}

std::optional<std::string> Utf8ToCodePage(std::string_view utf8) {
  std::string out;
  // On failure `out` holds the part converted so far, which is dropped here.
  if (!ConvertUtf8(utf8, true, out)) return std::nullopt;
  return out;
}

std::string Utf8ToCodePageLossy(std::string_view utf8) {
  std::string out;
  // Without `stop` the conversion cannot fail, so the result is not looked at.
  ConvertUtf8(utf8, false, out);
  return out;
}

bool IsPrintableInCodePage(unsigned char byte) {
  if (byte < 0x20 || byte == 0x7F) return false;
  // Within 0x80 to 0x9F, only the undefined bytes stand for themselves.
  return !(byte >= 0x80 && byte < 0xA0 && CharacterOf(byte) == byte);
}

std::string CodePageToShownUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (IsPrintableInCodePage(byte)) {
      AppendUtf8(out, CharacterOf(byte));
    } else {
      // Room for the backslash, the x, two digits and the closing zero: byte 0x0A gives \x0A. A
      // backslash in the text itself is not escaped, so the output cannot be reliably converted
      // back.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

}  // namespace quorbel

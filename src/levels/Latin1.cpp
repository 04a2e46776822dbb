/*
 * Converts text between Latin-1, where each byte is its own code point, and UTF-8, by shifting
 * bits.
 */
#include "levels/Latin1.h"

namespace quorbel {

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (const char ch : latin1) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 0x80) {
      out += ch;
    } else {
      // 0xE4 becomes 0xC3 0xA4: the top two bits, then the low six.
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    // Keeps the reads of utf8[i + k] in bounds when a sequence is cut off.
    if (i + length > utf8.size()) length = utf8.size() - i;
    bool wellFormed = length == 1 ? lead < 0x80 : true;
    for (std::size_t k = 1; k < length; ++k) {
      wellFormed = wellFormed && (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    }
    // 0xC0 and 0xC1 would be overlong forms of ASCII, and leads from 0xC4 on start beyond U+00FF.
    if (wellFormed && length == 2 && lead >= 0xC2 && lead <= 0xC3) {
      out += static_cast<char>(((lead & 0x1F) << 6) |
                               (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
    } else {
      out += wellFormed && length == 1 ? static_cast<char>(lead) : '?';
    }
    // After a malformed lead only one byte is skipped, so 0xE4 followed by "b" gives "?b".
    i += wellFormed ? length : 1;
  }
  return out;
}

}  // namespace quorbel

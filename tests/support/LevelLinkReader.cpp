/*
 * Turns the fragment of a level link back into the bytes it was made from. ReadLevelLink checks
 * the prefix, lets FromBase64Url decode what follows, and hands the result to Inflate. A failure
 * at any step comes out as an empty optional.
 */
#include "support/LevelLinkReader.h"

#include <zlib.h>

#include <cstdint>

#include "levels/LevelLink.h"

namespace quorbel {

namespace {

std::optional<std::string> FromBase64Url(std::string_view text) {
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char digit : text) {
    int value = -1;
    if (digit >= 'A' && digit <= 'Z') value = digit - 'A';
    if (digit >= 'a' && digit <= 'z') value = digit - 'a' + 26;
    if (digit >= '0' && digit <= '9') value = digit - '0' + 52;
    if (digit == '-') value = 62;
    if (digit == '_') value = 63;
    if (value < 0) return std::nullopt;
    // Only the low `count` bits are still waiting; older ones drift out of the top. For "TQ", 19
    // and 16 give 1232 with 12 bits; shifting right by 4 yields 77, 'M', and the last 4 bits are
    // dropped.
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFFu));
    }
  }
  return out;
}

std::optional<std::string> Inflate(const std::string& packed) {
  z_stream stream{};
  // Negative window bits select raw deflate, without zlib header or checksum.
  if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  char buffer[4096];
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> ReadLevelLink(std::string_view fragment) {
  const std::string_view prefix = LevelLinkPrefix;
  if (fragment.substr(0, prefix.size()) != prefix) return std::nullopt;
  const auto packed = FromBase64Url(fragment.substr(prefix.size()));
  if (!packed) return std::nullopt;
  return Inflate(*packed);
}

}  // namespace quorbel

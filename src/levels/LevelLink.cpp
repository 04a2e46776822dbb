/*
 * Turns a level collection into link text and back. Writing runs the plain level file through
 * deflate and then base64url and puts the prefix in front. Reading finds the prefix, decodes what
 * follows it and inflates the result, and a failure at any of these steps becomes an empty
 * optional. Both directions must agree on the raw deflate window bits and on the digit table.
 */
#include "levels/LevelLink.h"

#include <zlib.h>

#include <cstdint>
#include <new>
#include <stdexcept>

#include "levels/FileAccess.h"
#include "levels/LevelFile.h"

namespace quorbel {

namespace {

// Raw deflate at the best compression: a level is a few hundred bytes, so speed does not count.
std::string Deflate(const std::string& bytes) {
  z_stream stream{};
  constexpr int RawDeflateWindowBits = -15;
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawDeflateWindowBits, 9,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // The bound is the most that deflate can write for this input, so a single call with Z_FINISH
  // has room to complete. It needs the initialised stream, since the bound depends on its
  // settings.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

// Bits enter at the low end of `bits`, and `count` says how many of them are still unwritten;
// older bits may run off the top unharmed. The byte 0x41 gives 16 ("Q") and leaves the two bits
// 01.
std::string Base64Url(const std::string& bytes) {
  static constexpr char Digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    bits = (bits << 8) | static_cast<unsigned char>(byte);
    count += 8;
    while (count >= 6) {
      count -= 6;
      out.push_back(Digits[(bits >> count) & 0x3Fu]);
    }
  }
  // The left-over bits are padded with zeros on the right: 01 becomes 010000, again "Q", so 0x41
  // is written as "QQ".
  if (count > 0) out.push_back(Digits[(bits << (6 - count)) & 0x3Fu]);
  return out;
}

// The reverse of Base64Url: "QQ" gathers 12 bits, the upper 8 give 0x41 and the last 4 are
// dropped. A character outside the table, "=" included, refuses the whole text.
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
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFFu));
    }
  }
  return out;
}

// Raw inflate, stopped once the output would outgrow what a level file may hold: a link of a
// few kilobytes can inflate to gigabytes.
std::optional<std::string> Inflate(const std::string& packed) {
  z_stream stream{};
  constexpr int RawDeflateWindowBits = -15;
  if (inflateInit2(&stream, RawDeflateWindowBits) != Z_OK) throw std::bad_alloc();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  char buffer[4096];
  int result = Z_OK;
  // Input that breaks off early ends the loop too: inflate can make no progress then and returns
  // Z_BUF_ERROR. The size is tested between chunks, so `out` passes the limit by one buffer at
  // most.
  while (result == Z_OK && out.size() <= MaxReadFileSize) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END || out.size() > MaxReadFileSize) return std::nullopt;
  return out;
}

// Where the fragment begins in a link that IsLevelLink accepts; npos in anything else.
std::size_t FragmentStart(std::string_view text) {
  if (text.starts_with(LevelLinkPrefix)) return 0;
  const std::size_t scheme = text.find("://");
  const std::size_t fragment = text.find(LevelLinkPrefix);
  // A missing prefix needs no test of its own: npos is not below `scheme` and is returned as it
  // is. Text such as "dir/#level=x" has no scheme and stays a file name.
  if (scheme == std::string_view::npos || scheme == 0 || fragment < scheme) {
    return std::string_view::npos;
  }
  return fragment;
}

}  // namespace

bool IsLevelLink(std::string_view text) {
  return FragmentStart(text) != std::string_view::npos;
}

std::optional<std::string> ReadLevelLink(std::string_view link) {
  const std::size_t start = FragmentStart(link);
  if (start == std::string_view::npos) return std::nullopt;
  const auto packed = FromBase64Url(link.substr(start + std::string_view(LevelLinkPrefix).size()));
  if (!packed) return std::nullopt;
  return Inflate(*packed);
}

std::string LevelLinkFragment(const LevelCollection& levels) {
  return LevelLinkPrefix + Base64Url(Deflate(WritePlainLevelFile(levels)));
}

}  // namespace quorbel

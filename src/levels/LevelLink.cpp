/*
 * Packs a level collection into link text: the plain level file is written in memory, compressed,
 * and spelled in characters a URL fragment can carry unescaped.
 */
#include "levels/LevelLink.h"

#include <zlib.h>

#include <cstdint>
#include <new>
#include <stdexcept>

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
  // deflateBound gives the largest size the output can reach, so the single deflate call with
  // Z_FINISH has room to complete.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // Released before the result is checked, so the throw below does not leak the stream's state.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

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
  // Two or four bits are left when the length is no multiple of three; zeros fill them up to a
  // digit. The byte 0x61 gives "YQ".
  if (count > 0) out.push_back(Digits[(bits << (6 - count)) & 0x3Fu]);
  return out;
}

}  // namespace

std::string LevelLinkFragment(const LevelCollection& levels) {
  return LevelLinkPrefix + Base64Url(Deflate(WritePlainLevelFile(levels)));
}

}  // namespace quorbel

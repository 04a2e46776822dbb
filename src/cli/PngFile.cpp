/*
 * Builds a PNG file in memory from the playfield's pixels. PngFileBytes writes the signature and
 * then the chunks IHDR, IDAT and IEND in that order; the pixels pass through RawRows and Deflated
 * on their way into IDAT. The strings serve as byte buffers, so zero bytes in them are data.
 */
#include "cli/PngFile.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

#include "levels/PlayfieldGeometry.h"

namespace quorbel {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

// A chunk: its length, type, data and the CRC of type and data.
void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = type + data;
  out += typed;
  AppendBigEndian(out,
                  static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                   static_cast<uInt>(typed.size()))));
}

// Each row: the filter byte 0 (none), then red, green, blue of each pixel.
std::string RawRows(PixelRows rows) {
  std::string raw;
  // 384 rows of 1 + 640 * 3 = 1921 bytes, 737664 in all.
  raw.reserve(std::size_t{PlayfieldHeight} * (1 + std::size_t{PlayfieldWidth} * 3));
  for (int y = 0; y < PlayfieldHeight; ++y) {
    raw += '\0';
    const Pixel* line = rows.first + rows.stride * static_cast<std::size_t>(y);
    for (int x = 0; x < PlayfieldWidth; ++x) {
      // Red lies in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 becomes FF 80 00.
      raw += static_cast<char>((line[x] >> 16) & 0xff);
      raw += static_cast<char>((line[x] >> 8) & 0xff);
      raw += static_cast<char>(line[x] & 0xff);
    }
  }
  return raw;
}

std::string Deflated(const std::string& raw) {
  // Goes in as the worst-case capacity and comes back from compress2 as the bytes written, hence
  // the resize below.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  packed.resize(size);
  return packed;
}

}  // namespace

std::string PngFileBytes(PixelRows rows) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(header, PlayfieldWidth);
  AppendBigEndian(header, PlayfieldHeight);
  // The length 5 is passed because the string would otherwise end at the first zero byte, after
  // two.
  header +=
      std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", Deflated(RawRows(rows)));
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace quorbel

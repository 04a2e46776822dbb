/*
 * Converts between a grid and its digit text; both loops go row by row, so that a map written by
 * MapOfGrid is laid back cell for cell by LayMap.
 */
#include "levels/PlayfieldGrid.h"

namespace quorbel {

std::string MapOfGrid(const PlayfieldGrid& grid) {
  std::string map;
  map.reserve(MapLength);
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) map += static_cast<char>('0' + grid(c, r));
  }
  return map;
}

void LayMap(std::string_view map, PlayfieldGrid& grid) {
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      grid(c, r) = KindOfDigit(map[MapIndex(c, r)]);
    }
  }
}

}  // namespace quorbel

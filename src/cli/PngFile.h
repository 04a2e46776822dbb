#pragma once

#include <string>

#include "resources/PlayfieldPixels.h"

namespace quorbel {

// The 640 x 384 pixels of `rows` as a PNG file (8-bit RGB, each row unfiltered, deflated at
// zlib's best): the web's own picture format, a twentieth of the bitmap's size for a level.
std::string PngFileBytes(PixelRows rows);

}  // namespace quorbel

#pragma once

#include <string>

#include "levels/LevelCollection.h"

namespace quorbel {

// A level collection as the fragment of a link to the browser edition: "#level=" followed by
// the collection's plain level file, deflated (raw deflate, RFC 1951) and written in base64url
// without padding. The page inflates it with the browser's DecompressionStream and reads it as
// the editor reads a plain file. The fragment stays in the browser: it is never sent to the
// server that serves the page.
std::string LevelLinkFragment(const LevelCollection& levels);

// The prefix of the fragment.
inline constexpr char LevelLinkPrefix[] = "#level=";

}  // namespace quorbel

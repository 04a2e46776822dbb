#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The plain level file a level link holds, read back as the page reads it: base64url back to
// bytes, then inflated. `link` is the fragment ("#level=...") or a whole address that ends in
// one ("https://.../#level=..."). Nothing when it holds no fragment of that form, or one that
// does not inflate, or inflates to more than a file may hold (MaxReadFileSize).
std::optional<std::string> ReadLevelLink(std::string_view link);

// Whether `text` names a level link rather than a file: the fragment itself, or an address
// ("scheme://...") with the fragment in it.
bool IsLevelLink(std::string_view text);

}  // namespace quorbel

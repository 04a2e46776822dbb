#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// What the page does with a level link's fragment ("#level=..."): base64url back to bytes,
// then inflated (raw deflate). Nothing when the fragment is not of that form.
std::optional<std::string> ReadLevelLink(std::string_view fragment);

}  // namespace quorbel

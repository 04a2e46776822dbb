#pragma once

#include <string>
#include <string_view>

namespace quorbel {

// Level files hold single-byte text; the windows and the JSON output speak UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);

// Characters beyond U+00FF, and malformed UTF-8, become '?'.
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace quorbel

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// Level files and typed passwords hold single-byte text in Windows-1252: the bytes 0x80 to
// 0x9F are that code page's characters ("€" is 0x80), the others those of Latin-1. The windows
// and the JSON output speak UTF-8.

// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the
// control characters of the same number, so every byte converts and converts back.
std::string CodePageToUtf8(std::string_view bytes);

// Nothing when `utf8` holds a character the code page cannot hold, or is malformed: such a
// text cannot stand in a level file, and a password typed with it matches no level.
std::optional<std::string> Utf8ToCodePage(std::string_view utf8);

// For a text field that can hold only what came from a level file or passed its filter: a
// character the code page cannot hold (which cannot happen there) becomes "?".
std::string Utf8ToCodePageLossy(std::string_view utf8);

// Whether the byte shows as a character: not a control character (0 to 31, 127) and not one
// of the bytes the code page leaves undefined.
bool IsPrintableInCodePage(unsigned char byte);

// The text for a terminal or a message: UTF-8, with every byte that does not show as a
// character written as "\xHH", so that no control byte reaches the terminal raw.
std::string CodePageToShownUtf8(std::string_view bytes);

}  // namespace quorbel

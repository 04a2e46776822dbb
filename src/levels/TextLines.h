#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text layer of level files: single-byte text split into lines.

// Splits at CR LF, at a lone CR and at a lone LF; a NUL byte ends the text. A line end at the
// very end of the text opens no further line, so "a\r\n" is one line and "" none. The views
// point into `bytes`.
std::vector<std::string_view> SplitTextLines(std::string_view bytes);

// Appends `line` and CR LF to `out`: every written line, the last one included, ends so.
void AppendTextLine(std::string& out, std::string_view line);

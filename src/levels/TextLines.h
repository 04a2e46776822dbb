#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text layer of level files: single-byte text split into lines.

// Calls `visit(line)` for each line of `bytes`, in order. Lines end at CR LF, at a lone CR and
// at a lone LF; a NUL byte ends the text. A line end at the very end of the text opens no
// further line, so "a\r\n" is one line and "" none. The views point into `bytes`.
template <typename Visit>
void ForEachTextLine(std::string_view bytes, Visit&& visit) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t stop = bytes.find_first_of("\r\n", at);
    if (stop == std::string_view::npos) stop = bytes.size();
    visit(bytes.substr(at, stop - at));
    const bool crLf = bytes.substr(stop, 2) == "\r\n";
    at = stop + (crLf ? 2 : 1);
  }
}

// The lines of `bytes` as ForEachTextLine finds them.
std::vector<std::string_view> SplitTextLines(std::string_view bytes);

// Appends `line` and CR LF to `out`: every written line, the last one included, ends so.
void AppendTextLine(std::string& out, std::string_view line);

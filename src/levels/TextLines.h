#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// The text layer of level files: single-byte text split into lines.

// Calls `visit(line)` for each line of `bytes`, in order. Lines end at CR LF, at a lone CR and
// at a lone LF; a NUL byte ends the text. A line end at the very end of the text opens no
// further line, so "a\r\n" is one line and "" none. The views point into `bytes`.
template <typename Visit>
void ForEachTextLine(std::string_view bytes, Visit&& visit) {
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end && *at != '\0') {
    const char* stop = at;
    while (stop < end && *stop != '\r' && *stop != '\n' && *stop != '\0') ++stop;
    visit(std::string_view(at, static_cast<std::size_t>(stop - at)));
    if (stop == end || *stop == '\0') return;
    at = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
  }
}

// The lines of `bytes` as ForEachTextLine finds them.
std::vector<std::string_view> SplitTextLines(std::string_view bytes);

// Appends `line` and CR LF to `out`: every written line, the last one included, ends so.
void AppendTextLine(std::string& out, std::string_view line);

}  // namespace quorbel

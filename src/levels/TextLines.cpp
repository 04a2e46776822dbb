#include "TextLines.h"

std::vector<std::string_view> SplitTextLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t stop = bytes.find_first_of("\r\n", at);
    if (stop == std::string_view::npos) stop = bytes.size();
    lines.push_back(bytes.substr(at, stop - at));
    const bool crLf = bytes.substr(stop, 2) == "\r\n";
    at = stop + (crLf ? 2 : 1);
  }
  return lines;
}

void AppendTextLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

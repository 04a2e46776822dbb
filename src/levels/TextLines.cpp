/*
 * Collects the lines ForEachTextLine visits as views, valid only while the bytes live, and appends
 * lines in the written form.
 */
#include "levels/TextLines.h"

namespace quorbel {

std::vector<std::string_view> SplitTextLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  ForEachTextLine(bytes, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

void AppendTextLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

}  // namespace quorbel

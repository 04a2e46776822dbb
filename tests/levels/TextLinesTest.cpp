/*
 * Checks the two line helpers: splitting yields views of the lines without their line ends, and
 * appending closes a line with CR LF, so appended lines split back into the same list.
 */
#include <gtest/gtest.h>

#include "levels/TextLines.h"

using namespace quorbel;

namespace {

using namespace std::string_literals;

TEST(SplitTextLinesTest, SplitsAtEveryKindOfLineEndAndStopsAtNul) {
  // CR directly followed by LF is one line end. In "a\r\r\nb" the first CR thus ends "a", and the
  // CR LF after it ends an empty line.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"empty text", "", {}},
      {"no line end", "a", {"a"}},
      {"CR LF at the end opens no line", "a\r\n", {"a"}},
      {"ends inside a line", "a\r\nbc", {"a", "bc"}},
      {"lone CR and lone LF", "a\rb\nc", {"a", "b", "c"}},
      {"empty lines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
      {"LF then CR are two line ends", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"NUL ends the text", "a\r\nb\0c\r\nd"s, {"a", "b"}},
      {"NUL first", "\0a"s, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SplitTextLines(c.bytes), c.lines);
  }
}

TEST(AppendTextLineTest, EndsEveryLineWithCrLf) {
  std::string out;
  for (const char* line : {"[Anzahlen]", "Level=1", ""}) AppendTextLine(out, line);
  EXPECT_EQ(out, "[Anzahlen]\r\nLevel=1\r\n\r\n");
  EXPECT_EQ(SplitTextLines(out), (std::vector<std::string_view>{"[Anzahlen]", "Level=1", ""}));
}

}  // namespace

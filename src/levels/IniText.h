#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// INI text held whole in memory, the way level files use it.
//
// Reading: every line is stripped of blanks and control characters at both ends; empty lines
// and lines that begin with ";" are skipped. "[name]" opens a section; lines before the first
// section are ignored. Inside a section a line with "=" is a key line (name before the first
// "=", value after it, both stripped), any other line is kept but matches no key. Section and
// key names compare without regard to ASCII letter case; when one occurs more than once, the
// last occurrence counts.
//
// Writing: a written key replaces the value of the key that counts, in place; a new key goes
// to the end of its section, a new section to the end of the text. Text() writes every
// section as "[name]", its lines ("name=value" for keys) and one empty line; comments, empty
// lines and lines before the first section of the parsed text are not kept.
class IniText {
 public:
  IniText() = default;
  // Parses `bytes` as text lines (CR LF, CR or LF; a NUL ends the text).
  explicit IniText(std::string bytes);
  // Parses lines given as one text and the length of each line, in order. Nothing inside a
  // line ends it, not even CR, LF or NUL.
  IniText(std::string joinedLines, const std::vector<std::uint32_t>& lineLengths);

  IniText(const IniText&) = delete;
  IniText& operator=(const IniText&) = delete;
  IniText(IniText&&) = default;
  IniText& operator=(IniText&&) = default;

  struct Section;
  // The section that counts, or null; valid until the next WriteString. The first call sorts
  // the sections by name, so a reader that takes the sections in file order never pays it.
  const Section* FindSection(std::string_view name) const;
  // Every section in file order, later ones of a name included; valid until the next
  // WriteString.
  std::span<const Section> Sections() const { return sections_; }
  std::string_view NameOf(const Section& section) const;
  // The value of the key that counts, or nothing when the section or the key is missing. The
  // view is valid until the next WriteString.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  std::optional<std::string_view> Find(const Section* section, std::string_view key) const;
  // Find for several keys of one section in one pass over its lines: values[i] is what
  // Find(section, keys[i]) gives. The two spans have the same size.
  void FindKeys(const Section* section, std::span<const std::string_view> keys,
                std::span<std::optional<std::string_view>> values) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$" (a sign may come
  // first). A missing key, any other text, or a number outside the 32-bit signed range gives
  // `fallback`.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;

  // Control characters in `value` cannot stand on a line; they are written as "?" (see
  // AppendLineSafe). Blanks at both ends of `value` are not kept, as no reader would see them.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Appends `value` to `out` with every control character (codes 0 to 31) replaced by "?".
  static void AppendLineSafe(std::string& out, std::string_view value);

  // The whole text, every line ending with CR LF.
  std::string Text() const;

  // A section: its name and its lines, a range of lines_. Positions are offsets into text_, so
  // a file of many short lines costs a few bytes per line beside its text.
  struct Section {
    std::uint32_t nameStart;
    std::uint32_t nameLength;
    std::uint32_t firstLine;
    std::uint32_t lineCount;
  };

 private:
  // A line inside a section, stripped: text_[start, start + length). A line that holds "="
  // is a key line: its name is the text before the first "=", its value the text after it,
  // both stripped.
  struct Line {
    std::uint32_t start;
    std::uint32_t length;
  };

  // `lineBound` is at least the number of lines, when the caller knows it; otherwise the lines
  // are counted first.
  template <typename ForEachLine>
  void Parse(ForEachLine forEachLine, std::optional<std::size_t> lineBound);
  void ParseLine(std::string_view raw);
  void BuildIndex() const;
  std::string_view View(std::uint32_t start, std::uint32_t length) const;
  std::string_view TextOf(const Line& line) const;
  const Line* FindLine(const Section& section, std::string_view key) const;
  // The position in index_ where a section named `name` is or would go.
  std::size_t IndexPosition(std::string_view name) const;
  Section& SectionForWriting(std::string_view name);
  std::uint32_t Append(std::string_view text);

  std::string text_;  // the parsed bytes, then every text written since
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  // Indices into sections_ of the sections that count (the last of each name), sorted by
  // name without regard to ASCII letter case; built at the first search.
  mutable std::vector<std::uint32_t> index_;
  mutable bool indexed_ = false;
};

// Compares section or key names as IniText does: without regard to ASCII letter case.
bool SameIniName(std::string_view a, std::string_view b);

// How the reading rules take one line: skipped (empty or a comment), a section header, a key
// line with its name, or a line inside a section that matches no key.
struct IniLine {
  enum class Kind { Skipped, Header, Key, Other };
  Kind kind;
  std::string_view name;  // the section's or the key's name
};
IniLine ClassifyIniLine(std::string_view raw);

// Reads `text` by the integer rule of IniText::ReadInteger.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace quorbel

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
  IniText(std::string joinedLines, const std::vector<std::size_t>& lineLengths);

  IniText(const IniText&) = delete;
  IniText& operator=(const IniText&) = delete;
  IniText(IniText&&) = default;
  IniText& operator=(IniText&&) = default;

  struct Section;
  // The section that counts, or null; valid until the next WriteString.
  const Section* FindSection(std::string_view name) const;
  // The value of the key that counts, or nothing when the section or the key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  std::optional<std::string_view> Find(const Section* section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$" (a sign may come
  // first). A missing key, any other text, or a number outside the 32-bit signed range gives
  // `fallback`.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;

  // Control characters in `value` cannot stand on a line; they are written as "?" (see
  // AppendLineSafe).
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Appends `value` to `out` with every control character (codes 0 to 31) replaced by "?".
  static void AppendLineSafe(std::string& out, std::string_view value);

  // The whole text, every line ending with CR LF.
  std::string Text() const;

  struct Line {
    std::string_view name;   // a key's name, or the whole line when it holds no "="
    std::string_view value;  // a key's value
    bool isKey = false;
  };
  struct Section {
    std::string_view name;
    std::vector<Line> lines;
  };

 private:
  struct NameHash {
    std::size_t operator()(std::string_view name) const;
  };
  struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const;
  };

  void ParseLine(std::string_view raw);
  Section& SectionForWriting(std::string_view name);
  std::string_view Keep(std::string text);

  // The parsed bytes and every text written since; names and values point into them. A deque
  // never moves its elements, not even when the IniText is moved.
  std::deque<std::string> texts_;
  std::vector<Section> sections_;
  std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual> index_;  // last wins
};

// Compares section or key names as IniText does: without regard to ASCII letter case.
bool SameIniName(std::string_view a, std::string_view b);

// Reads `text` by the integer rule of IniText::ReadInteger.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace quorbel

/*
 * Keeps a whole INI text in one string and describes it by 32-bit offsets, so parsing copies no
 * names or values. Both constructors feed their lines through Parse to ParseLine, which fills the
 * section and line tables. A lookup finds the section in a sorted index, built by the first search
 * even though the lookup is const, and then scans that section's lines. A write appends its text
 * to the string and redirects or adds table entries; replaced bytes stay behind unreferenced.
 * Text() therefore builds its output from the tables, not from the string.
 */
#include "levels/IniText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <stdexcept>

#include "levels/TextLines.h"

namespace quorbel {

namespace {

// The cast matters where char is signed: bytes from 128 up would otherwise be negative, count as
// blank and be stripped from the ends of names and values.
bool IsBlankOrControl(char ch) {
  return static_cast<unsigned char>(ch) <= ' ';
}

// The result is a part of `text`, not a copy. Even when nothing is left, its pointer stays within
// or at the end of `text`, which ParseLine needs to compute an offset for an empty name such as "[
// ]".
std::string_view Strip(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

// Independent of the locale; bytes outside A to Z, including those above 127, come back unchanged.
char LowerAscii(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool IsHexDigit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

}  // namespace

// Must fold letters as NameLess does: the index treats names as one section exactly when this
// function calls them equal.
bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// Works on the text as given, without stripping, so a blank at either end makes it fail. "-$10"
// loses its sign, then its prefix, and the magnitude 16 becomes -16.
std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  }
  // from_chars takes no sign or prefix of its own, so only plain digits reach it.
  if (text.empty() ||
      (base == 16 ? !IsHexDigit(text.front()) : !(text.front() >= '0' && text.front() <= '9'))) {
    return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // Refuses a number too large for 64 bits, and text after the digits: for "12a" the conversion
  // stops at "a", before the end.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
  // Hexadecimal follows the same limit, so "0xFFFFFFFF" is refused rather than read as -1.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude > limit) return std::nullopt;
  // Widened to 64 bits before the sign is applied, since 2147483648 has no positive 32-bit form to
  // negate.
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

namespace {

enum class LineKind { Skipped, Header, Body };

// What a line is by the reading rules, and its text stripped.
LineKind Classify(std::string_view raw, std::string_view& line) {
  line = Strip(raw);
  // Tested after stripping, so an indented ";" also starts a comment. A ";" further along is
  // ordinary text.
  if (line.empty() || line.front() == ';') return LineKind::Skipped;
  // The brackets must enclose the whole line: "[a=b]" is a header, while "[a]=b" is a body line
  // with the key "[a]".
  if (line.size() >= 2 && line.front() == '[' && line.back() == ']') return LineKind::Header;
  return LineKind::Body;
}

// Orders names without regard to ASCII letter case.
bool NameLess(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y;
  }
  // With an equal beginning the shorter name comes first, "Lev" before "Level1".
  return a.size() < b.size();
}

// Throws instead of letting an offset or count wrap around to a wrong place in the text.
std::uint32_t Size32(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("INI text larger than 4 GiB");
  }
  return static_cast<std::uint32_t>(size);
}

}  // namespace

IniText::IniText(std::string bytes) : text_(std::move(bytes)) {
  Parse([this](auto visit) { ForEachTextLine(text_, visit); }, std::nullopt);
}

IniText::IniText(std::string joinedLines, const std::vector<std::uint32_t>& lineLengths)
    : text_(std::move(joinedLines)) {
  Parse(
      [&](auto visit) {
        // A view, so that substr yields pieces that point into text_, as ParseLine requires. The
        // lengths should add up to the size of the text: a start beyond its end makes substr throw
        // std::out_of_range, and text after the last length is not parsed.
        const std::string_view text = text_;
        std::size_t at = 0;
        for (const std::uint32_t length : lineLengths) {
          visit(text.substr(at, length));
          at += length;
        }
      },
      lineLengths.size());
}

// Without a bound the lines are counted first, so the arrays are made in their final size: a
// file of short lines then costs no reserve for growth.
template <typename ForEachLine>
void IniText::Parse(ForEachLine forEachLine, std::optional<std::size_t> lineBound) {
  // One check up front covers the narrowing casts in ParseLine, since no offset or length there
  // exceeds the size of the text.
  Size32(text_.size());
  if (lineBound) {
    lines_.reserve(*lineBound);
  } else {
    std::size_t sections = 0, lines = 0;
    // The first of two passes, so `forEachLine` must deliver the same lines each time it is
    // called. Body lines count only after a header, matching what ParseLine stores.
    forEachLine([&](std::string_view raw) {
      std::string_view line;
      const LineKind kind = Classify(raw, line);
      sections += kind == LineKind::Header;
      lines += kind == LineKind::Body && sections > 0;
    });
    sections_.reserve(sections);
    lines_.reserve(lines);
  }
  forEachLine([this](std::string_view raw) { ParseLine(raw); });
}

// `raw` must point into text_, because positions come from pointer differences. For "[A]", CR LF,
// "x=1" the name is stored as offset 1, length 1 and the line as offset 5, length 3.
void IniText::ParseLine(std::string_view raw) {
  std::string_view line;
  const LineKind kind = Classify(raw, line);
  const auto offset = [this](std::string_view part) {
    return static_cast<std::uint32_t>(part.data() - text_.data());
  };
  if (kind == LineKind::Header) {
    const std::string_view name = Strip(line.substr(1, line.size() - 2));
    // The section starts at the current end of lines_. Lines are appended only to the latest
    // section while parsing, so each section's lines form one unbroken range.
    sections_.push_back({offset(name), static_cast<std::uint32_t>(name.size()),
                         static_cast<std::uint32_t>(lines_.size()), 0});
  } else if (kind == LineKind::Body && !sections_.empty()) {
    lines_.push_back({offset(line), static_cast<std::uint32_t>(line.size())});
    ++sections_.back().lineCount;
  }
}

void IniText::BuildIndex() const {
  if (indexed_) return;
  indexed_ = true;
  index_.resize(sections_.size());
  for (std::uint32_t i = 0; i < index_.size(); ++i) index_[i] = i;
  // Stable, so the last section of each name ends its run of equal names.
  std::stable_sort(index_.begin(), index_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return NameLess(NameOf(sections_[a]), NameOf(sections_[b]));
  });
  // Keeps the last entry of each run. Sections A, b, a (0, 1, 2) sort to 0, 2, 1; entry 0 is
  // dropped because 2 has the same name, leaving 2, 1. `kept` never passes `i`, so the entries
  // still to be compared are not overwritten.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < index_.size(); ++i) {
    const bool laterOfSameName =
        i + 1 < index_.size() &&
        SameIniName(NameOf(sections_[index_[i]]), NameOf(sections_[index_[i + 1]]));
    if (!laterOfSameName) index_[kept++] = index_[i];
  }
  index_.resize(kept);
}

std::string_view IniText::View(std::uint32_t start, std::uint32_t length) const {
  // Taking substr of the string itself would create a temporary and return a view of freed memory.
  return std::string_view(text_).substr(start, length);
}

std::string_view IniText::NameOf(const Section& section) const {
  return View(section.nameStart, section.nameLength);
}

namespace {

// The name and the value of a key line; false for a line without "=".
bool SplitKeyLine(std::string_view line, std::string_view& name, std::string_view& value) {
  // Only the first "=" separates: "a=b=c" has the name "a" and the value "b=c".
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  name = Strip(line.substr(0, equals));
  value = Strip(line.substr(equals + 1));
  return true;
}

}  // namespace

// Shares Classify and SplitKeyLine with the parser so both read a line alike. It sees one line
// without context: a key line before the first section is reported as Key, although IniText
// ignores it there.
IniLine ClassifyIniLine(std::string_view raw) {
  std::string_view line;
  switch (Classify(raw, line)) {
    case LineKind::Skipped:
      return {IniLine::Kind::Skipped, {}};
    case LineKind::Header:
      return {IniLine::Kind::Header, Strip(line.substr(1, line.size() - 2))};
    case LineKind::Body:
      break;
  }
  std::string_view name, value;
  if (SplitKeyLine(line, name, value)) return {IniLine::Kind::Key, name};
  return {IniLine::Kind::Other, {}};
}

std::string_view IniText::TextOf(const Line& line) const {
  return View(line.start, line.length);
}

std::size_t IniText::IndexPosition(std::string_view name) const {
  BuildIndex();
  const auto found = std::lower_bound(index_.begin(), index_.end(), name,
                                      [this](std::uint32_t section, std::string_view wanted) {
                                        return NameLess(NameOf(sections_[section]), wanted);
                                      });
  return static_cast<std::size_t>(found - index_.begin());
}

const IniText::Section* IniText::FindSection(std::string_view name) const {
  const std::size_t position = IndexPosition(name);
  if (position == index_.size()) return nullptr;
  const Section& section = sections_[index_[position]];
  // The position found may hold the next larger name: searching "B" among "A" and "C" gives "C",
  // which must not be returned.
  return SameIniName(NameOf(section), name) ? &section : nullptr;
}

const IniText::Line* IniText::FindLine(const Section& section, std::string_view key) const {
  // Backward, so the last line of a repeated key is met first. Testing before decrementing keeps
  // the unsigned counter correct for a section without lines.
  for (std::uint32_t i = section.lineCount; i-- > 0;) {
    const Line& line = lines_[section.firstLine + i];
    std::string_view name, value;
    if (SplitKeyLine(TextOf(line), name, value) && SameIniName(name, key)) return &line;
  }
  return nullptr;
}

std::optional<std::string_view> IniText::Find(std::string_view section,
                                              std::string_view key) const {
  return Find(FindSection(section), key);
}

std::optional<std::string_view> IniText::Find(const Section* section, std::string_view key) const {
  // Accepting null lets the result of FindSection be passed on unchecked.
  if (section == nullptr) return std::nullopt;
  const Line* line = FindLine(*section, key);
  std::string_view name, value;
  if (line == nullptr || !SplitKeyLine(TextOf(*line), name, value)) return std::nullopt;
  return value;
}

void IniText::FindKeys(const Section* section, std::span<const std::string_view> keys,
                       std::span<std::optional<std::string_view>> values) const {
  for (auto& value : values) value.reset();
  if (section == nullptr) return;
  // Forward, so that the last line of a key counts.
  for (std::uint32_t i = 0; i < section->lineCount; ++i) {
    std::string_view name, value;
    if (!SplitKeyLine(TextOf(lines_[section->firstLine + i]), name, value)) continue;
    // Runs through all keys without stopping at a match, so a key listed twice in `keys` gets its
    // value in both places.
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (SameIniName(name, keys[k])) values[k] = value;
    }
  }
}

std::string IniText::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  // The fallback stands in only for a missing key; a key with nothing after "=" gives an empty
  // string.
  return std::string(Find(section, key).value_or(fallback));
}

std::int32_t IniText::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
  const auto value = Find(section, key);
  if (!value) return fallback;
  return ParseIniInteger(*value).value_or(fallback);
}

std::uint32_t IniText::Append(std::string_view text) {
  const std::string copy(text);  // `text` may point into text_, which may move
  const std::uint32_t start = Size32(text_.size());
  // Checked before the text grows, so a refused append leaves text_ unchanged.
  Size32(text_.size() + copy.size());
  text_ += copy;
  return start;
}

IniText::Section& IniText::SectionForWriting(std::string_view name) {
  if (Section* found = const_cast<Section*>(FindSection(name))) return *found;
  // `name` may be a view into text_, which Append can move; the copy stays valid.
  const std::string kept(name);
  // FindSection has already built the index, so inserting at this position keeps it sorted and no
  // rebuild is needed. The returned reference holds only until sections_ grows again.
  const std::size_t position = IndexPosition(kept);
  const std::uint32_t start = Append(kept);
  sections_.push_back({start, static_cast<std::uint32_t>(kept.size()),
                       static_cast<std::uint32_t>(lines_.size()), 0});
  index_.insert(index_.begin() + static_cast<std::ptrdiff_t>(position),
                static_cast<std::uint32_t>(sections_.size() - 1));
  return sections_.back();
}

void IniText::AppendLineSafe(std::string& out, std::string_view value) {
  const std::size_t start = out.size();
  out.append(value);
  for (char& ch : std::span<char>(out.data() + start, value.size())) {
    // Unsigned for the same reason as in IsBlankOrControl: bytes above 127 must not turn into "?".
    // A tab does.
    ch = static_cast<unsigned char>(ch) < ' ' ? '?' : ch;
  }
}

void IniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string text(key);
  text += '=';
  AppendLineSafe(text, value);
  const std::string_view line = Strip(text);
  const Line written{Append(line), static_cast<std::uint32_t>(line.size())};
  Section& target = SectionForWriting(section);
  if (const Line* found = FindLine(target, key)) {
    *const_cast<Line*>(found) = written;
    return;
  }
  // A section grows at the end of lines_: one whose lines stand elsewhere moves there first.
  if (target.firstLine + target.lineCount != lines_.size()) {
    const std::uint32_t first = Size32(lines_.size());
    for (std::uint32_t i = 0; i < target.lineCount; ++i) {
      const Line moved = lines_[target.firstLine + i];
      lines_.push_back(moved);
    }
    target.firstLine = first;
  }
  lines_.push_back(written);
  ++target.lineCount;
}

std::string IniText::Text() const {
  std::string out;
  out.reserve(text_.size() + 4 * (lines_.size() + sections_.size()));
  // Goes by sections_, not the index, so earlier sections of a repeated name are written too, in
  // their original order.
  for (const Section& section : sections_) {
    out += '[';
    out.append(NameOf(section));
    AppendTextLine(out, "]");
    for (std::uint32_t i = 0; i < section.lineCount; ++i) {
      const std::string_view line = TextOf(lines_[section.firstLine + i]);
      std::string_view name, value;
      // Splitting again normalizes the blanks around "=": "a = b" is written as "a=b".
      if (SplitKeyLine(line, name, value)) {
        out.append(name);
        out += '=';
        AppendTextLine(out, value);
      } else {
        AppendTextLine(out, line);
      }
    }
    AppendTextLine(out, {});
  }
  return out;
}

}  // namespace quorbel

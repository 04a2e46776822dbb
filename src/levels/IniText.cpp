#include "levels/IniText.h"

#include <charconv>
#include <limits>
#include <span>

#include "levels/TextLines.h"

namespace quorbel {

namespace {

bool IsBlankOrControl(char ch) {
  return static_cast<unsigned char>(ch) <= ' ';
}

std::string_view Strip(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool IsHexDigit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

}  // namespace

bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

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
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude > limit) return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::size_t IniText::NameHash::operator()(std::string_view name) const {
  std::size_t hash = 14695981039346656037ull;
  for (const char ch : name) {
    hash = (hash ^ static_cast<unsigned char>(LowerAscii(ch))) * 1099511628211ull;
  }
  return hash;
}

bool IniText::NameEqual::operator()(std::string_view a, std::string_view b) const {
  return SameIniName(a, b);
}

IniText::IniText(std::string bytes) {
  ForEachTextLine(texts_.emplace_back(std::move(bytes)),
                  [this](std::string_view line) { ParseLine(line); });
}

IniText::IniText(std::string joinedLines, const std::vector<std::size_t>& lineLengths) {
  const std::string_view text = texts_.emplace_back(std::move(joinedLines));
  std::size_t at = 0;
  for (const std::size_t length : lineLengths) {
    ParseLine(text.substr(at, length));
    at += length;
  }
}

void IniText::ParseLine(std::string_view raw) {
  const std::string_view line = Strip(raw);
  if (line.empty() || line.front() == ';') return;
  if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
    const Section& opened =
        sections_.emplace_back(Section{Strip(line.substr(1, line.size() - 2)), {}});
    index_.insert_or_assign(opened.name, sections_.size() - 1);
  } else if (!sections_.empty()) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      sections_.back().lines.push_back({line, {}, false});
    } else {
      sections_.back().lines.push_back(
          {Strip(line.substr(0, equals)), Strip(line.substr(equals + 1)), true});
    }
  }
}

const IniText::Section* IniText::FindSection(std::string_view name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? nullptr : &sections_[found->second];
}

std::optional<std::string_view> IniText::Find(std::string_view section,
                                              std::string_view key) const {
  return Find(FindSection(section), key);
}

std::optional<std::string_view> IniText::Find(const Section* section, std::string_view key) const {
  if (section == nullptr) return std::nullopt;
  for (auto line = section->lines.rbegin(); line != section->lines.rend(); ++line) {
    if (line->isKey && SameIniName(line->name, key)) return line->value;
  }
  return std::nullopt;
}

std::string IniText::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return std::string(Find(section, key).value_or(fallback));
}

std::int32_t IniText::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
  const auto value = Find(section, key);
  if (!value) return fallback;
  return ParseIniInteger(*value).value_or(fallback);
}

std::string_view IniText::Keep(std::string text) {
  return texts_.emplace_back(std::move(text));
}

IniText::Section& IniText::SectionForWriting(std::string_view name) {
  if (const auto found = index_.find(name); found != index_.end()) return sections_[found->second];
  Section& added = sections_.emplace_back(Section{Keep(std::string(name)), {}});
  index_.emplace(added.name, sections_.size() - 1);
  return added;
}

void IniText::AppendLineSafe(std::string& out, std::string_view value) {
  const std::size_t start = out.size();
  out.append(value);
  for (char& ch : std::span<char>(out.data() + start, value.size())) {
    ch = static_cast<unsigned char>(ch) < ' ' ? '?' : ch;
  }
}

void IniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string clean;
  AppendLineSafe(clean, value);
  Section& target = SectionForWriting(section);
  const Line written{Keep(std::string(key)), Keep(std::move(clean)), true};
  for (auto line = target.lines.rbegin(); line != target.lines.rend(); ++line) {
    if (line->isKey && SameIniName(line->name, key)) {
      *line = written;
      return;
    }
  }
  target.lines.push_back(written);
}

std::string IniText::Text() const {
  std::string out;
  for (const Section& section : sections_) {
    out += '[';
    out.append(section.name);
    AppendTextLine(out, "]");
    for (const Line& line : section.lines) {
      if (line.isKey) {
        out.append(line.name);
        out += '=';
      }
      AppendTextLine(out, line.isKey ? line.value : line.name);
    }
    AppendTextLine(out, {});
  }
  return out;
}

}  // namespace quorbel

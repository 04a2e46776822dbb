#include "LevelFile.h"

#include <charconv>
#include <random>
#include <span>

#include "FileScrambler.h"
#include "IniText.h"
#include "ProgramRandom.h"
#include "TextLines.h"

namespace {

constexpr std::string_view CountSection = "Anzahlen";
constexpr std::string_view LevelPrefix = "Level";
constexpr std::string_view MapKey = "Level";
constexpr std::string_view CountKey = "Level";
constexpr std::string_view PasswordKey = "Passwort";
constexpr std::string_view FieldsKey = "Energie";
constexpr std::string_view ChargesKey = "Sprengung";

std::string LevelSection(std::size_t number) {
  return std::string(LevelPrefix) + std::to_string(number);
}

// The level number of a section named "Level" k (any letter case, k without leading zeros),
// or 0 for any other name.
std::int64_t LevelNumberOf(std::string_view name) {
  if (name.size() <= LevelPrefix.size() || name.size() > LevelPrefix.size() + 10) return 0;
  for (std::size_t i = 0; i < LevelPrefix.size(); ++i) {
    if ((name[i] | 0x20) != (LevelPrefix[i] | 0x20)) return 0;
  }
  const std::string_view digits = name.substr(LevelPrefix.size());
  if (digits.front() == '0') return 0;
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

// The highest level number up to `count` that has a section, so that a huge count over few
// sections costs nothing.
std::size_t LastLevelPresent(const IniText& ini, std::int32_t count) {
  std::int64_t last = 0;
  for (const std::string_view name : ini.SectionNames()) {
    const std::int64_t number = LevelNumberOf(name);
    if (number <= count && number > last) last = number;
  }
  return static_cast<std::size_t>(last);
}

LevelEntry ReadLevel(const IniText& ini, std::size_t number) {
  const std::string section = LevelSection(number);
  LevelEntry level;
  level.Map = ini.ReadString(section, MapKey, "");
  const auto password = ini.Find(section, PasswordKey);
  level.Password = password ? std::string(*password) : DefaultPassword(static_cast<int>(number));
  level.Fields = static_cast<std::uint8_t>(ini.ReadInteger(section, FieldsKey, 0));
  level.Charges = static_cast<std::uint8_t>(ini.ReadInteger(section, ChargesKey, 0));
  return level;
}

LevelFileContents ReadLevels(const IniText& ini) {
  LevelFileContents contents;
  const auto count = ini.Find(CountSection, CountKey);
  contents.countFound = count.has_value();
  contents.declaredCount = count ? ParseIniInteger(*count).value_or(0) : 0;
  const std::size_t last = LastLevelPresent(ini, contents.declaredCount);
  contents.levels.reserve(last);
  for (std::size_t number = 1; number <= last; ++number) {
    contents.levels.push_back(ReadLevel(ini, number));
  }
  return contents;
}

void AppendFillerLine(std::string& out) {
  std::uniform_int_distribution<int> extraLength(0, 99);
  std::uniform_int_distribution<int> code(40, 124);
  auto& random = ProgramRandom();
  const int length = 2 + extraLength(random);
  for (int i = 0; i < length; ++i) out += static_cast<char>(code(random));
  out += "\r\n";
}

}  // namespace

std::string DefaultPassword(int levelNumber) {
  return "Komet" + std::to_string(levelNumber);
}

LevelFileContents ReadPlainLevelFile(std::string_view bytes) {
  return ReadLevels(IniText(std::string(bytes)));
}

LevelFileContents ReadScrambledLevelFile(std::string_view bytes) {
  const auto lines = SplitTextLines(bytes);
  // Unscrambled lines may hold CR, LF or NUL, so they are handed on by length.
  std::string text;
  std::vector<std::size_t> lengths;
  text.reserve(bytes.size() / 2);
  lengths.reserve(lines.size() / 2);
  for (std::size_t i = 1; i < lines.size(); i += 2) {
    const std::size_t start = text.size();
    text += lines[i];
    const std::span<char> line(text.data() + start, lines[i].size());
    FileScrambler::dekodierenInPlace(FileScrambler::Chained, line);
    FileScrambler::dekodierenInPlace(FileScrambler::Positional, line);
    lengths.push_back(lines[i].size());
  }
  return ReadLevels(IniText(std::move(text), lengths));
}

std::string WritePlainLevelFile(const LevelCollection& levels, std::string_view existing) {
  IniText ini{std::string(existing)};
  ini.WriteString(CountSection, CountKey, std::to_string(levels.size()));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelEntry& level = levels[i];
    const std::string section = LevelSection(i + 1);
    ini.WriteString(section, MapKey, level.Map);
    ini.WriteString(section, PasswordKey, level.Password);
    ini.WriteString(section, FieldsKey, std::to_string(level.Fields));
    ini.WriteString(section, ChargesKey, std::to_string(level.Charges));
  }
  return ini.Text();
}

std::string WriteScrambledLevelFile(const LevelCollection& levels) {
  const std::string plain = WritePlainLevelFile(levels);
  std::string out;
  out.reserve(2 * plain.size() + 52 * plain.size() / 40);
  for (const std::string_view line : SplitTextLines(plain)) {
    AppendFillerLine(out);
    const std::size_t start = out.size();
    AppendTextLine(out, line);
    const std::span<char> written(out.data() + start, line.size());
    FileScrambler::kodierenInPlace(FileScrambler::Positional, written);
    FileScrambler::kodierenInPlace(FileScrambler::Chained, written);
  }
  return out;
}

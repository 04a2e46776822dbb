#include "LevelFile.h"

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

template <typename Number>
std::string LevelSection(Number number) {
  return std::string(LevelPrefix) + std::to_string(number);
}

LevelEntry ReadLevel(const IniText& ini, const std::string& section, std::int64_t number) {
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
  // Reading stops at the first level without a section, so that a few bytes with a huge count
  // cannot demand millions of levels: every level read stands on a section line of its own.
  for (std::int64_t number = 1; number <= contents.declaredCount; ++number) {
    const std::string section = LevelSection(number);
    if (!ini.HasSection(section)) break;
    contents.levels.push_back(ReadLevel(ini, section, number));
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
  // Unscrambled lines may hold CR, LF or NUL, so they are handed on by length.
  std::string text;
  std::vector<std::size_t> lengths;
  text.reserve(bytes.size() / 2);
  bool isFiller = false;
  ForEachTextLine(bytes, [&](std::string_view line) {
    isFiller = !isFiller;
    if (isFiller) return;
    const std::size_t start = text.size();
    text += line;
    const std::span<char> unscrambled(text.data() + start, line.size());
    FileScrambler::dekodierenInPlace(FileScrambler::Chained, unscrambled);
    FileScrambler::dekodierenInPlace(FileScrambler::Positional, unscrambled);
    lengths.push_back(line.size());
  });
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

#include "levels/LevelFile.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <random>
#include <span>

#include "levels/FileAccess.h"
#include "levels/FileScrambler.h"
#include "levels/IniText.h"
#include "levels/LevelMap.h"
#include "levels/ProgramRandom.h"
#include "levels/TextLines.h"

namespace quorbel {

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

// Missing or unreadable numbers read as 0, and all are cut to their low 8 bits.
std::uint8_t ReadCount(const IniText& ini, const IniText::Section* section, std::string_view key) {
  const auto value = ini.Find(section, key);
  return static_cast<std::uint8_t>(value ? ParseIniInteger(*value).value_or(0) : 0);
}

LevelEntry ReadLevel(const IniText& ini, const IniText::Section* section, std::int64_t number) {
  LevelEntry level;
  level.Map = ini.Find(section, MapKey).value_or("");
  const auto password = ini.Find(section, PasswordKey);
  level.Password = password ? std::string(*password) : DefaultPassword(static_cast<int>(number));
  level.Fields = ReadCount(ini, section, FieldsKey);
  level.Charges = ReadCount(ini, section, ChargesKey);
  return level;
}

LevelFileContents ReadLevels(const IniText& ini) {
  LevelFileContents contents;
  const auto count = ini.Find(CountSection, CountKey);
  contents.countFound = count.has_value();
  if (count) contents.countText = std::string(*count);
  contents.levelSectionsFound = ini.FindSection(LevelSection(1)) != nullptr;
  contents.declaredCount = count ? ParseIniInteger(*count).value_or(0) : 0;
  // Reading stops at the first level without a section, so that a few bytes with a huge count
  // cannot demand millions of levels: every level read stands on a section line of its own.
  for (std::int64_t number = 1; number <= contents.declaredCount; ++number) {
    const IniText::Section* section = ini.FindSection(LevelSection(number));
    if (section == nullptr) break;
    contents.levels.push_back(ReadLevel(ini, section, number));
  }
  return contents;
}

// Filler characters: the 85 codes 40 to 124. One 32-bit number of the generator gives four
// of them as two digits in base 85^2 (85^4 < 2^32), each digit looked up as a pair of codes.
// A number at or above the last whole multiple of 85^4 is drawn again (0.3 % of draws), so
// every character stays uniform.
constexpr std::uint32_t FillerCodes = 85;
constexpr std::uint32_t PairCount = FillerCodes * FillerCodes;
constexpr std::uint64_t FourCodes = std::uint64_t{PairCount} * PairCount;
constexpr std::uint64_t DrawLimit = ((std::uint64_t{1} << 32) / FourCodes) * FourCodes;

struct FillerPairs {
  char codes[PairCount][2];
};

constexpr FillerPairs MakeFillerPairs() {
  FillerPairs pairs{};
  for (std::uint32_t i = 0; i < PairCount; ++i) {
    pairs.codes[i][0] = static_cast<char>(40 + i % FillerCodes);
    pairs.codes[i][1] = static_cast<char>(40 + i / FillerCodes);
  }
  return pairs;
}

constexpr FillerPairs Pairs = MakeFillerPairs();

// The characters of a filler line of 2 to 101 characters.
void DrawFillerLine(std::string& out) {
  auto& random = ProgramRandom();
  const auto length =
      static_cast<std::size_t>(2 + std::uniform_int_distribution<int>(0, 99)(random));
  const std::size_t start = out.size();
  // Four characters at a time, the last group cut to the length afterwards.
  out.resize(start + length + 3);
  for (std::size_t i = 0; i < length; i += 4) {
    std::uint64_t draw = 0;
    do draw = random();
    while (draw >= DrawLimit);
    draw %= FourCodes;
    std::memcpy(out.data() + start + i, Pairs.codes[draw % PairCount], 2);
    std::memcpy(out.data() + start + i + 2, Pairs.codes[draw / PairCount], 2);
  }
  out.resize(start + length);
}

// Whether `line`, unscrambled as a reader that unscrambles every line does, would read as a
// section header or as a key of the format, and so change what that reader finds.
bool ReadsAsFormatLine(std::string_view filler) {
  std::string line(filler);
  FileScrambler::UnscrambleLine(line);
  const IniLine read = ClassifyIniLine(line);
  if (read.kind == IniLine::Kind::Header) return true;
  if (read.kind != IniLine::Kind::Key) return false;
  for (const std::string_view key : {MapKey, PasswordKey, FieldsKey, ChargesKey}) {
    if (SameIniName(read.name, key)) return true;
  }
  return false;
}

// A filler line of 2 to 101 characters, drawn again while it would read as a line of the
// format once unscrambled.
void AppendFillerLine(std::string& out) {
  const std::size_t start = out.size();
  do {
    out.resize(start);
    DrawFillerLine(out);
  } while (ReadsAsFormatLine(std::string_view(out).substr(start)));
  out += "\r\n";
}

// Calls write(section, key, value) for every key of the plain save, in the order written:
// the count first, then each level's section with its four keys.
template <typename Write>
void ForEachKeyWritten(const LevelCollection& levels, Write write) {
  write(CountSection, CountKey, std::to_string(levels.size()));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelEntry& level = levels[i];
    const std::string section = LevelSection(i + 1);
    write(section, MapKey, level.Map);
    write(section, PasswordKey, level.Password);
    write(section, FieldsKey, std::to_string(level.Fields));
    write(section, ChargesKey, std::to_string(level.Charges));
  }
}

// The lines that IniText would give after those writes into an empty text, made straight
// away and handed to `take(line)` one by one: every section once, its keys in order, then an
// empty line. Saving 10000 levels spends most of its time in IniText otherwise.
template <typename Take>
void ForEachNewLine(const LevelCollection& levels, Take take) {
  std::string open, line;
  ForEachKeyWritten(levels,
                    [&](std::string_view section, std::string_view key, std::string_view value) {
                      if (section != open) {
                        if (!open.empty()) take(std::string_view());
                        open = section;
                        take("[" + open + "]");
                      }
                      line.assign(key);
                      line += '=';
                      IniText::AppendLineSafe(line, value);
                      take(line);
                    });
  take(std::string_view());
}

std::size_t PlainSizeEstimate(const LevelCollection& levels) {
  return 32 + levels.size() * (MapLength + 64);
}

}  // namespace

std::string DefaultPassword(int levelNumber) {
  return "Komet" + std::to_string(levelNumber);
}

LevelFileContents ReadPlainLevelFile(std::string_view bytes) {
  return ReadLevels(IniText(std::string(bytes)));
}

namespace {

// The scrambled form read with the filler lines skipped by position, or with every line
// unscrambled.
LevelFileContents ReadScrambled(std::string_view bytes, bool skipFiller) {
  // Unscrambled lines may hold CR, LF or NUL, so they are handed on by length.
  std::string text;
  std::vector<std::uint32_t> lengths;
  text.reserve(bytes.size() / 2);
  bool isFiller = false;
  ForEachTextLine(bytes, [&](std::string_view line) {
    isFiller = !isFiller;
    if (isFiller && skipFiller) return;
    const std::size_t start = text.size();
    text += line;
    const std::span<char> unscrambled(text.data() + start, line.size());
    FileScrambler::UnscrambleLine(unscrambled);
    lengths.push_back(static_cast<std::uint32_t>(line.size()));
  });
  return ReadLevels(IniText(std::move(text), lengths));
}

}  // namespace

LevelFileContents ReadScrambledLevelFile(std::string_view bytes) {
  LevelFileContents byPosition = ReadScrambled(bytes, true);
  if (!byPosition.levels.empty() && !byPosition.MissingLevels()) return byPosition;
  // A line added or removed (a blank line from a text editor) puts the filler lines at the
  // other positions. Filler lines never read as lines of the format, so unscrambling every
  // line reads such a file too.
  LevelFileContents everyLine = ReadScrambled(bytes, false);
  return everyLine.levels.size() > byPosition.levels.size() ? std::move(everyLine)
                                                            : std::move(byPosition);
}

std::string WritePlainLevelFile(const LevelCollection& levels, std::string_view existing) {
  if (existing.empty()) {
    std::string out;
    out.reserve(PlainSizeEstimate(levels));
    ForEachNewLine(levels, [&](std::string_view line) { AppendTextLine(out, line); });
    return out;
  }
  IniText ini{std::string(existing)};
  ForEachKeyWritten(levels, [&](std::string_view section, std::string_view key,
                                std::string_view value) { ini.WriteString(section, key, value); });
  return ini.Text();
}

std::string WriteScrambledLevelFile(const LevelCollection& levels) {
  std::string out;
  out.reserve(PlainSizeEstimate(levels) * 2 + levels.size() * 6 * 54);
  ForEachNewLine(levels, [&](std::string_view line) {
    AppendFillerLine(out);
    const std::size_t start = out.size();
    AppendTextLine(out, line);
    FileScrambler::ScrambleLine(std::span<char>(out.data() + start, line.size()));
  });
  return out;
}

std::optional<LevelFileContents> ReadLevelFileAt(const std::string& path,
                                                 LevelFileContents (*read)(std::string_view),
                                                 std::string& error) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, error)) return std::nullopt;
  try {
    return read(bytes);
  } catch (const std::bad_alloc&) {
    error = FileError(path, "gelesen", FileErrorReason(ENOMEM));
    return std::nullopt;
  }
}

std::optional<std::string> FindMissingLevel(const LevelFileContents& contents) {
  if (!contents.MissingLevels()) return std::nullopt;
  return UnplayableMessage(static_cast<int>(contents.levels.size() + 1),
                           "Die Datei enthält keine Daten für dieses Level.");
}

std::optional<std::string> FindUnplayableLevel(const LevelFileContents& contents) {
  if (auto missing = FindMissingLevel(contents)) return missing;
  return FindUnplayableLevel(contents.levels);
}

}  // namespace quorbel

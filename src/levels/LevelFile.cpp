#include "levels/LevelFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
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
#include "texts/Text.h"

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
std::uint8_t ReadCount(const std::optional<std::string_view>& value) {
  return static_cast<std::uint8_t>(value ? ParseIniInteger(*value).value_or(0) : 0);
}

LevelEntry ReadLevel(const IniText& ini, const IniText::Section* section, std::int64_t number) {
  static constexpr std::string_view Keys[] = {MapKey, PasswordKey, FieldsKey, ChargesKey};
  std::optional<std::string_view> values[std::size(Keys)];
  ini.FindKeys(section, Keys, values);
  const auto& [map, password, fields, charges] = values;
  LevelEntry level;
  level.Map = map.value_or("");
  level.Password = password ? std::string(*password) : DefaultPassword(static_cast<int>(number));
  level.Fields = ReadCount(fields);
  level.Charges = ReadCount(charges);
  return level;
}

// The number n of a section named "Level<n>" as LevelSection writes it (any letter case, no
// sign, no leading zero), or 0 for any other name.
std::size_t LevelNumberOf(std::string_view name) {
  if (name.size() <= LevelPrefix.size() ||
      !SameIniName(name.substr(0, LevelPrefix.size()), LevelPrefix))
    return 0;
  const std::string_view digits = name.substr(LevelPrefix.size());
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0')
    return 0;
  return number;
}

LevelFileContents ReadLevels(const IniText& ini) {
  LevelFileContents contents;
  // One pass over the sections in file order: the last section of a level's name counts, as
  // it does for FindSection. A level number above the number of sections has no section.
  const auto sections = ini.Sections();
  std::vector<const IniText::Section*> levelSections(sections.size() + 1, nullptr);
  const IniText::Section* countSection = nullptr;
  for (const IniText::Section& section : sections) {
    const std::string_view name = ini.NameOf(section);
    if (const std::size_t number = LevelNumberOf(name); number > 0 && number <= sections.size()) {
      levelSections[number] = &section;
    } else if (SameIniName(name, CountSection)) {
      countSection = &section;
    }
  }
  const auto count = ini.Find(countSection, CountKey);
  contents.countFound = count.has_value();
  if (count) contents.countText = std::string(*count);
  contents.levelSectionsFound = levelSections.size() > 1 && levelSections[1] != nullptr;
  contents.declaredCount = count ? ParseIniInteger(*count).value_or(0) : 0;
  // Reading stops at the first level without a section, so that a few bytes with a huge count
  // cannot demand millions of levels: every level read stands on a section line of its own.
  const auto wanted = static_cast<std::size_t>(std::max<std::int32_t>(contents.declaredCount, 0));
  for (std::size_t number = 1; number <= wanted && number < levelSections.size(); ++number) {
    const IniText::Section* section = levelSections[number];
    if (section == nullptr) break;
    contents.levels.push_back(ReadLevel(ini, section, static_cast<std::int64_t>(number)));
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

constexpr std::string_view FormatKeys[] = {MapKey, PasswordKey, FieldsKey, ChargesKey};

// Whether a plain line reads as a section header or as a key of the format.
bool IsFormatLine(std::string_view line) {
  const IniLine read = ClassifyIniLine(line);
  if (read.kind == IniLine::Kind::Header) return true;
  if (read.kind != IniLine::Kind::Key) return false;
  for (const std::string_view key : FormatKeys) {
    if (SameIniName(read.name, key)) return true;
  }
  return false;
}

// IsFormatLine of an unscrambled line from its first characters alone, where they decide it:
// nothing when more of the line is needed (a header is known only at its end). The first 304
// characters of an unscrambled line lie in the range 40 to 125, never blanks, so no stripping
// moves a key's name or its "=" away from the start.
std::optional<bool> FormatLineFromStart(std::string_view start) {
  if (start.empty()) return false;
  if (start.front() == '[') return std::nullopt;
  for (const std::string_view key : FormatKeys) {
    if (start.size() > key.size() && start[key.size()] == '=' &&
        SameIniName(start.substr(0, key.size()), key)) {
      return true;
    }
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

// Unscrambling is chained from the front, so the first characters unscramble alone; the whole
// line is unscrambled only when they leave the answer open.
bool ReadsAsFormatLine(std::string_view line) {
  constexpr std::size_t StartLength = 16;
  char start[StartLength];
  const std::size_t length = std::min(line.size(), StartLength);
  std::copy_n(line.data(), length, start);
  FileScrambler::UnscrambleLine(std::span<char>(start, length));
  if (const auto decided = FormatLineFromStart(std::string_view(start, length))) {
    return *decided;
  }
  std::string whole(line);
  FileScrambler::UnscrambleLine(whole);
  return IsFormatLine(whole);
}

std::string DefaultPassword(int levelNumber) {
  return DefaultPasswordWord + std::to_string(levelNumber);
}

namespace {

// A text editor may begin a plain file with the UTF-8 byte order mark. It is no part of the
// first line, which would else not read as the section "Anzahlen".
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return bytes;
}

}  // namespace

LevelFileContents ReadPlainLevelFile(std::string_view bytes) {
  LevelFileContents contents = ReadLevels(IniText(std::string(WithoutByteOrderMark(bytes))));
  contents.utf8Mark = bytes.starts_with(ByteOrderMark);
  return contents;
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
  // The merge keeps a byte order mark where it was, before the first line.
  const std::string_view text = WithoutByteOrderMark(existing);
  IniText ini{std::string(text)};
  ForEachKeyWritten(levels, [&](std::string_view section, std::string_view key,
                                std::string_view value) { ini.WriteString(section, key, value); });
  return std::string(existing.substr(0, existing.size() - text.size())) + ini.Text();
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
                                                 FileProblem& problem) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, problem)) return std::nullopt;
  try {
    return read(bytes);
  } catch (const std::bad_alloc&) {
    problem = {path, FileAction::Read, ENOMEM};
    return std::nullopt;
  }
}

std::optional<std::string> FindMissingLevel(const LevelFileContents& contents) {
  if (!contents.MissingLevels()) return std::nullopt;
  return UnplayableMessage(static_cast<int>(contents.levels.size() + 1),
                           Text(TextId::LevelDataMissing));
}

std::optional<std::string> FindUnplayableLevel(const LevelFileContents& contents) {
  if (auto missing = FindMissingLevel(contents)) return missing;
  return FindUnplayableLevel(contents.levels);
}

}  // namespace quorbel

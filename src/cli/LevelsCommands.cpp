/*
 * Implements the commands check, scramble, unscramble and link on level collections. For each, a
 * registration object names a set-up function, which binds the parser's arguments to the strings
 * of a command object; its Run then passes them to the matching Run function. Those functions take
 * plain strings and do not depend on the parser. Conversions accept one given form and refuse an
 * incomplete file, while check takes either form and reports what is missing.
 */
#include "cli/LevelsCommands.h"

#include <ostream>

#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "cli/ToolCommand.h"
#include "levels/CellKinds.h"
#include "levels/CodePage.h"
#include "levels/LevelLink.h"
#include "levels/LevelMap.h"
#include "levels/SharedPasswords.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// What keeps a level from being well-formed, as sentences of the chosen language; empty when
// nothing does.
std::string LevelProblems(const LevelEntry& level, const CellKindCounts& counts) {
  // A map problem hides any problem with the cell counts, so a level with both shows only the
  // first until its map is mended.
  if (const auto problem = FindMapProblem(level.Map)) return DescribeMapProblem(*problem);
  return DescribeCellCounts(counts, CellCountRule::ExactlyOne);
}

// `problems` doubles as the verdict: empty selects the text for a fine level. The password is
// converted from the file's code page because the output is UTF-8.
std::string LevelLine(int number, const LevelEntry& level, const std::string& problems,
                      const CellKindCounts& counts) {
  return Format(TextId::CheckLevelLine,
                {{"level", number},
                 {"verdict", problems.empty() ? Text(TextId::CheckLevelFine) : problems},
                 {"players", counts[CellPlayer]},
                 {"earths", counts[CellEarth]},
                 {"suns", counts[CellSun]},
                 {"moons", counts[CellMoon]},
                 {"charges", level.Charges},
                 {"fields", level.Fields},
                 {"password", CodePageToShownUtf8(level.Password)}});
}

// Only the form asked for is tried, with no fallback to the other. The unusable count is tested
// before the empty collection, since a file with sections but no usable count has no levels either
// and deserves the more precise message.
LevelFileContents ReadNamingLevels(const std::string& path, bool scrambled) {
  const std::string bytes = ReadFileOrThrow(path);
  LevelFileContents contents =
      scrambled ? ReadScrambledLevelFile(bytes) : ReadPlainLevelFile(bytes);
  if (auto unusable = DescribeUnusableCount(path, contents)) throw UsageError(*unusable);
  if (contents.levels.empty()) {
    throw UsageError(Format(scrambled ? TextId::CliNoScrambledLevels : TextId::CliNoPlainLevels,
                            {{"file", path}}));
  }
  // A conversion that dropped a level would lose it without a word.
  if (auto missing = FindMissingLevel(contents)) {
    throw UsageError(Format(TextId::CliFileProblem, {{"file", path}, {"problem", *missing}}));
  }
  return contents;
}

}  // namespace

// The result is 0 only when every declared level is present and has no problem, otherwise 1. A
// file that gives no level at all throws before anything is printed.
int RunCheck(const std::string& path, std::ostream& out) {
  const auto file = ReadLevelFileOfEitherForm(path);
  const LevelCollection& levels = file.contents.levels;
  std::size_t faulty = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The counts are taken once and serve both the verdict and the figures on the line.
    const auto counts = CountCellKinds(levels[i].Map);
    const std::string problems = LevelProblems(levels[i], counts);
    if (!problems.empty()) ++faulty;
    out << LevelLine(static_cast<int>(i + 1), levels[i], problems, counts) << '\n';
  }
  // These lines are a notice only: they do not add to `faulty`, so they change neither the summary
  // nor the return value.
  for (const HiddenByPassword& hidden : FindHiddenByPassword(levels)) {
    out << Format(TextId::CheckHiddenByPassword,
                  {{"level", hidden.level}, {"reached", hidden.reachedLevel}})
        << '\n';
  }
  const auto declared = static_cast<std::size_t>(file.contents.declaredCount);
  // Missing levels are the ones after the last level read. With 10 declared and 7 read, `first` is
  // 8 and the line names 8 to 10; with 9 read, `first` equals `declared` and the sentence for a
  // single level is used.
  if (file.contents.MissingLevels()) {
    const std::size_t first = levels.size() + 1;
    const auto firstNumber = static_cast<long long>(first);
    out << (first < declared
                ? Format(TextId::CheckNoSections,
                         {{"first", firstNumber}, {"last", static_cast<long long>(declared)}})
                : Format(TextId::CheckNoSection, {{"level", firstNumber}}))
        << '\n';
    // Missing levels count as faulty, which makes the summary add up to the declared number: 10
    // declared, 7 read and 1 of them with a problem gives 4 faulty and 6 fine.
    faulty += declared - levels.size();
  }
  out << Format(file.scrambled ? TextId::CheckSummaryScrambled : TextId::CheckSummaryPlain,
                {{"declared", static_cast<long long>(declared)},
                 {"fine", static_cast<long long>(declared - faulty)},
                 {"faulty", static_cast<long long>(faulty)}})
      << '\n';
  return faulty == 0 ? 0 : 1;
}

// IN is read and checked completely before OUT is written, so a refused input leaves OUT untouched
// and both may name the same file.
void RunScramble(const std::string& in, const std::string& out) {
  WriteFileOrThrow(out, WriteScrambledLevelFile(ReadNamingLevels(in, false).levels));
}

// The reverse of RunScramble: `true` asks for the scrambled form on reading, and the plain form is
// written.
void RunUnscramble(const std::string& in, const std::string& out) {
  WriteFileOrThrow(out, WritePlainLevelFile(ReadNamingLevels(in, true).levels));
}

// The path goes through LoadSourceLevels, so "builtin" and an existing level link work here as
// well as a file. An empty `level` means the whole collection.
std::string RunLink(const std::string& path, const std::string& level) {
  LevelCollection levels = LoadSourceLevels(path);
  if (level.empty()) return LevelLinkFragment(levels);
  // ParseLevelNumber has checked the range 1 to size, so subtracting 1 gives a valid index: "3"
  // picks levels[2].
  const auto number =
      static_cast<std::size_t>(ParseLevelNumber(level, static_cast<int>(levels.size())));
  return LevelLinkFragment({levels[number - 1]});
}

namespace {

// `file` is filled by the parser through a reference bound in SetUpCheck, so the object must exist
// before parsing and stay alive until Run.
struct CheckCommand final : ToolCommand {
  std::string file;

  int Run(std::ostream& out) override { return RunCheck(file, out); }
};

std::unique_ptr<ToolCommand> SetUpCheck(CLI::App& parser) {
  auto command = std::make_unique<CheckCommand>();
  AddArgument(parser, "FILE", command->file, Text(TextId::CliLevelFileHelp));
  return command;
}

const ToolCommandRegistration CheckEntry({"check", 20, [] { return Text(TextId::CliCheckHelp); },
                                          SetUpCheck});

// scramble and unscramble: IN read in one form, OUT written in the other.
template <void (*Convert)(const std::string&, const std::string&)>
struct ConvertCommand final : ToolCommand {
  std::string in, out;

  // Failure is reported by the exception from Convert, so reaching the return means OUT was
  // written.
  int Run(std::ostream&) override {
    Convert(in, out);
    return 0;
  }

  // Being a static member of the template, this gives each conversion its own set-up function,
  // which creates the command that calls the matching Convert.
  static std::unique_ptr<ToolCommand> SetUp(CLI::App& parser) {
    auto command = std::make_unique<ConvertCommand>();
    AddArgument(parser, "IN", command->in, Text(TextId::CliReadLevelFileHelp));
    AddArgument(parser, "OUT", command->out, Text(TextId::CliWrittenLevelFileHelp));
    return command;
  }
};

// Both registrations share the template and differ only in the function given to it, so a change
// to the arguments in SetUp affects scramble and unscramble alike.
const ToolCommandRegistration ScrambleEntry({"scramble", 30,
                                             [] { return Text(TextId::CliScrambleHelp); },
                                             ConvertCommand<RunScramble>::SetUp});
const ToolCommandRegistration UnscrambleEntry({"unscramble", 40,
                                               [] { return Text(TextId::CliUnscrambleHelp); },
                                               ConvertCommand<RunUnscramble>::SetUp});

// `level` stays empty when LEVEL is omitted, which RunLink takes as a request for all levels.
struct LinkCommand final : ToolCommand {
  std::string file, level;

  int Run(std::ostream& out) override {
    out << RunLink(file, level) << '\n';
    return 0;
  }
};

std::unique_ptr<ToolCommand> SetUpLink(CLI::App& parser) {
  auto command = std::make_unique<LinkCommand>();
  AddArgument(parser, "FILE", command->file, Text(TextId::CliLinkFileHelp));
  // AddArgument is not used here because it would make LEVEL required. The name has no dashes, so
  // CLI11 still treats it as a positional argument, and the empty type name matches the look of
  // the others.
  parser.add_option("LEVEL", command->level, Text(TextId::CliLinkLevelHelp))->type_name("");
  return command;
}

const ToolCommandRegistration LinkEntry({"link", 60, [] { return Text(TextId::CliLinkHelp); },
                                         SetUpLink});

}  // namespace

}  // namespace quorbel

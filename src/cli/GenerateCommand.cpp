/*
 * Runs the level generator from the command line and reports the outcome as one line of JSON.
 * SetUpGenerate binds the options to the strings of a GenerateArguments, and RunGenerate turns
 * those into a GeneratorRequest, with Choice looking up words in the two tables. Every argument is
 * checked before the generator starts, so a mistyped option costs no search. A level, if one was
 * kept, is written to its file before the JSON line is printed.
 */
#include "cli/GenerateCommand.h"

#include <array>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>

#include "cli/AnalyseCommand.h"
#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "cli/ToolCommand.h"
#include "levels/LevelFile.h"
#include "solver/Generator.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// The value of `name` that `text` names among `choices`; throws UsageError for anything else.
template <class Value, std::size_t Count>
Value Choice(const std::string& name, const std::string& text,
             const std::array<std::pair<const char*, Value>, Count>& choices) {
  // The words passed over are collected during the search, so a miss ends with the complete list
  // for the message: "medium" for --size reports "small, large". The comparison is exact,
  // including upper and lower case.
  std::string names;
  for (const auto& [word, value] : choices) {
    if (text == word) return value;
    names += names.empty() ? word : std::string(", ") + word;
  }
  throw UsageError(
      Format(TextId::CliChoiceError, {{"option", name}, {"choices", names}, {"text", text}}));
}

// The defaults in GenerateArguments, "all" here and "small" in the next table, go through the same
// lookup as typed words. Renaming an entry means changing the default too.
constexpr std::array<std::pair<const char*, Mechanic>, 5> Mechanics = {
    {{"push", Mechanic::Push},
     {"roll", Mechanic::Roll},
     {"field", Mechanic::Field},
     {"charge", Mechanic::Charge},
     {"all", Mechanic::All}}};
constexpr std::array<std::pair<const char*, LevelSize>, 2> Sizes = {
    {{"small", LevelSize::Small}, {"large", LevelSize::Large}}};

// The options are bound as strings, not numbers, so that RunGenerate does the conversion and words
// its own errors. Only --seed and OUT are required; the others keep their defaults when absent.
std::unique_ptr<ToolCommand> SetUpGenerate(CLI::App& parser) {
  auto command = std::make_unique<ArgumentsCommand<GenerateArguments, RunGenerate>>();
  GenerateArguments& arguments = command->arguments;
  parser.add_option("--seed", arguments.seed, Text(TextId::CliSeedHelp))
      ->required()
      ->type_name("N");
  parser.add_option("--mechanic", arguments.mechanic, Text(TextId::CliMechanicHelp))
      ->type_name("M");
  parser.add_option("--size", arguments.size, Text(TextId::CliSizeHelp))->type_name("S");
  parser
      .add_option(
          "--candidates", arguments.candidates,
          Format(TextId::CliCandidatesHelp, {{"small", DefaultCandidates(LevelSize::Small)},
                                             {"large", DefaultCandidates(LevelSize::Large)}}))
      ->type_name("C");
  AddArgument(parser, "OUT", arguments.out, Text(TextId::CliWrittenLevelFileHelp));
  return command;
}

// The lambda delays the formatting until the help text is needed. The numbers in it come from the
// generator's own constants, so the help follows when those change.
const ToolCommandRegistration GenerateEntry({"generate", 90,
                                             [] {
                                               return Format(TextId::CliGenerateHelp,
                                                             {{"defeats", LeastNaiveDefeats},
                                                              {"runs", NaivePlay::Runs}});
                                             },
                                             SetUpGenerate});

}  // namespace

int RunGenerate(const GenerateArguments& arguments, std::ostream& out) {
  GeneratorRequest request;
  // Zero is a valid seed, since the test below asks whether a number was read, not what it is. The
  // type is unsigned, so "-1" is refused, as is a value too large for 64 bits.
  const auto seed = ReadNumber<std::uint64_t>(arguments.seed);
  if (!seed) {
    throw UsageError(Format(TextId::CliSeedError, {{"text", arguments.seed}}));
  }
  request.seed = *seed;
  request.mechanic = Choice("--mechanic", arguments.mechanic, Mechanics);
  request.size = Choice("--size", arguments.size, Sizes);
  // An empty text leaves the request's own value for candidates untouched. Otherwise 1 to 100000
  // is accepted, and "0" or "100001" throws.
  if (!arguments.candidates.empty()) {
    request.candidates = PositiveNumber("--candidates", arguments.candidates, 100'000);
  }
  const Generation generation = GenerateLevel(request);
  nlohmann::ordered_json line;
  line["Seed"] = request.seed;
  line["Candidates"] = generation.candidates;
  line["Kept"] = generation.kept;
  // The line is printed here with only its first three keys, and returning before the write keeps
  // an existing OUT as it was.
  if (!generation.best) {
    out << line.dump() << std::endl;
    return 1;
  }
  const GeneratedLevel& generated = *generation.best;
  // The write comes before the output: if it throws, no JSON line claims a level that was not
  // stored.
  WriteFileOrThrow(arguments.out, WritePlainLevelFile({generated.level}));
  line["Tape"] = generated.solved.tape;
  line["Keys"] = generated.solved.keys;
  // The ordered JSON type keeps insertion order, so the figures follow the keys set above.
  line.update(AnalysisFigures(generated.analysis, generated.needs, generated.naive));
  out << line.dump() << std::endl;
  return 0;
}

}  // namespace quorbel

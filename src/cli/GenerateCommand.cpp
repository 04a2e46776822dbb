#include "cli/GenerateCommand.h"

#include <array>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>

#include "cli/AnalyseCommand.h"
#include "cli/GermanCli.h"
#include "cli/LevelSource.h"
#include "cli/ToolCommand.h"
#include "levels/LevelFile.h"
#include "solver/Generator.h"

namespace quorbel {

namespace {

// The value of `name` that `text` names among `choices`; throws UsageError for anything else.
template <class Value, std::size_t Count>
Value Choice(const std::string& name, const std::string& text,
             const std::array<std::pair<const char*, Value>, Count>& choices) {
  std::string names;
  for (const auto& [word, value] : choices) {
    if (text == word) return value;
    names += names.empty() ? word : std::string(", ") + word;
  }
  throw UsageError(name + " erwartet eines von " + names + ", nicht „" + text + "“.");
}

constexpr std::array<std::pair<const char*, Mechanic>, 5> Mechanics = {
    {{"push", Mechanic::Push},
     {"roll", Mechanic::Roll},
     {"field", Mechanic::Field},
     {"charge", Mechanic::Charge},
     {"all", Mechanic::All}}};
constexpr std::array<std::pair<const char*, LevelSize>, 2> Sizes = {
    {{"small", LevelSize::Small}, {"large", LevelSize::Large}}};

std::unique_ptr<ToolCommand> SetUpGenerate(CLI::App& parser) {
  auto command = std::make_unique<ArgumentsCommand<GenerateArguments, RunGenerate>>();
  GenerateArguments& arguments = command->arguments;
  parser.add_option("--seed", arguments.seed, "Startwert, eine ganze Zahl ab 0")
      ->required()
      ->type_name("N");
  parser
      .add_option("--mechanic", arguments.mechanic,
                  "push (Monde schieben), roll (rollende Monde), field (Energiefelder), charge "
                  "(Ladungen) oder all (alles; Vorgabe)")
      ->type_name("M");
  parser
      .add_option("--size", arguments.size,
                  "small (ein Raum von 10 x 7 Feldern; Vorgabe) oder large (das ganze Spielfeld)")
      ->type_name("S");
  parser
      .add_option("--candidates", arguments.candidates,
                  "Kandidaten, die gezogen werden (small " +
                      std::to_string(DefaultCandidates(LevelSize::Small)) + ", large " +
                      std::to_string(DefaultCandidates(LevelSize::Large)) + ")")
      ->type_name("C");
  AddArgument(parser, "OUT", arguments.out, WrittenLevelFileHelp);
  return command;
}

const ToolCommandRegistration GenerateEntry(
    {"generate", 90,
     "Entwirft ein Level als Skizze, die ein Leveldesigner im Editor fertigstellt: kein Ersatz "
     "für Design. Zieht zum Startwert N Kandidaten, behält die, die solve gewinnt, die jede "
     "Ladung und jedes Energiefeld brauchen, das sie haben (mit einem weniger unlösbar), in "
     "denen mindestens die Hälfte der Zustände Sackgassen sind und in denen der naive Spieler "
     "in mindestens " +
         std::to_string(LeastNaiveDefeats) + " von " + std::to_string(NaivePlay::Runs) +
         " Läufen stecken bleibt, und "
         "wählt unter ihnen nach den Zahlen von analyse: mehr Sackgassen, dann ein längeres "
         "kürzestes Tastenband. Das Budget zählt Kandidaten und Zustände, nicht Sekunden: derselbe "
         "Startwert gibt überall dasselbe Level. Schreibt OUT als unverschlüsselte Leveldatei mit "
         "einem Level und gibt eine JSON-Zeile aus: Seed, Candidates, Kept, Tape, Keys und die "
         "Zahlen von analyse. Exit 0: geschrieben, 1: kein Kandidat behalten, 2: Fehler.",
     SetUpGenerate});

}  // namespace

int RunGenerate(const GenerateArguments& arguments, std::ostream& out) {
  GeneratorRequest request;
  const auto seed = ReadNumber<std::uint64_t>(arguments.seed);
  if (!seed) {
    throw UsageError("--seed erwartet eine ganze Zahl ab 0, nicht „" + arguments.seed + "“.");
  }
  request.seed = *seed;
  request.mechanic = Choice("--mechanic", arguments.mechanic, Mechanics);
  request.size = Choice("--size", arguments.size, Sizes);
  if (!arguments.candidates.empty()) {
    request.candidates = PositiveNumber("--candidates", arguments.candidates, 100'000);
  }
  const Generation generation = GenerateLevel(request);
  nlohmann::ordered_json line;
  line["Seed"] = request.seed;
  line["Candidates"] = generation.candidates;
  line["Kept"] = generation.kept;
  if (!generation.best) {
    out << line.dump() << std::endl;
    return 1;
  }
  const GeneratedLevel& generated = *generation.best;
  WriteFileOrThrow(arguments.out, WritePlainLevelFile({generated.level}));
  line["Tape"] = generated.solved.tape;
  line["Keys"] = generated.solved.keys;
  line.update(AnalysisFigures(generated.analysis, generated.needs, generated.naive));
  out << line.dump() << std::endl;
  return 0;
}

}  // namespace quorbel

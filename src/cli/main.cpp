// quorbel-levels: the command-line tool for level sets and key tapes.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/AnalyseCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/GermanCli.h"
#include "cli/LevelSource.h"
#include "cli/LevelsCommands.h"
#include "cli/PlayCommand.h"
#include "cli/RenderCommand.h"
#include "cli/SolveCommand.h"
#include "engine/Tape.h"

using namespace quorbel;

// Describes every command to CLI11, parses the call, then runs the command that was named. CLI11
// keeps references to the local variables bound below and fills them during parse, so they have to
// live until the command has run. The exit code is 0 for success, 1 when check, solve, analyse or
// generate ran but fell short of its goal, and 2 for a refused call or an error.
int main(int argc, char** argv) {
  CLI::App app{
      "Quorbel-Leveldateien: prüft und wandelt Leveldateien, spielt Tastenbänder auf Levelsätzen "
      "ab. Gelesene Dateien dürfen auch Pipes sein (etwa /dev/stdin oder <(...))."};
  MakeGerman(app);
  // Exactly one command per call. The dispatch at the end and the variables shared between
  // commands rely on it; a call without a command becomes a parse error with exit code 2.
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("quorbel-levels ") + QUORBEL_VERSION,
                       "Version ausgeben und beenden");

  const std::string sourceHelp =
      "„builtin“ oder eine Leveldatei (unverschlüsselt oder verschlüsselt)";
  // Shared by several commands, which is possible because only one of them is parsed in a call.
  // The level stays empty when link gets no LEVEL, and RunLink reads that as the whole collection.
  std::string source, level, tape;
  auto* play = AddGermanSubcommand(
      app, "play", "Spielt TAPE auf Level LEVEL von SOURCE und gibt den Endstand als JSON aus.");
  AddArgument(*play, "SOURCE", source, sourceHelp);
  AddArgument(*play, "LEVEL", level, "Nummer des Levels, ab 1");
  AddArgument(*play, "TAPE", tape,
              "Tasten L R U D S E X K, „.“ ein Timerintervall, „*“ Intervalle bis der Timer aus "
              "ist, P\"Passwort\", Anzahlen vor Zeichen, „#“ Kommentare; @PFAD liest eine Datei");

  // Filled by check or by link. Only link also takes "builtin" here, as check hands the text
  // straight to the file reader.
  std::string file;
  auto* check = AddGermanSubcommand(app, "check",
                                    "Prüft jedes Level von FILE (unverschlüsselt oder "
                                    "verschlüsselt). Exit 0: alle in Ordnung, 1: nicht, 2: "
                                    "unlesbar.");
  AddArgument(*check, "FILE", file, "eine Leveldatei");

  std::string in, out;
  auto* scramble = AddGermanSubcommand(
      app, "scramble", "Speichert die unverschlüsselte Leveldatei IN verschlüsselt als OUT.");
  auto* unscramble = AddGermanSubcommand(
      app, "unscramble", "Speichert die verschlüsselte Leveldatei IN unverschlüsselt als OUT.");
  // Both commands bind the same two variables; which one was parsed decides the direction of the
  // conversion later.
  for (auto* command : {scramble, unscramble}) {
    AddArgument(*command, "IN", in, "die Leveldatei, die gelesen wird");
    AddArgument(*command, "OUT", out, "die Leveldatei, die geschrieben wird (ganz ersetzt)");
  }

  // Bound as the OUT of render, apart from the variable that the two conversions write to.
  std::string picture;
  auto* render = AddGermanSubcommand(
      app, "render", "Zeichnet Level LEVEL von SOURCE beim Start in die Bitmap OUT (640 x 384).");
  AddArgument(*render, "SOURCE", source, sourceHelp);
  AddArgument(*render, "LEVEL", level, "Nummer des Levels, ab 1");
  AddArgument(*render, "OUT", picture, "die BMP-Datei, die geschrieben wird (ganz ersetzt)");

  auto* link = AddGermanSubcommand(
      app, "link",
      "Gibt das Fragment eines Links auf die Browser-Ausgabe aus (#level=...), das Level LEVEL "
      "von FILE enthält, ohne LEVEL die ganze Sammlung.");
  AddArgument(*link, "FILE", file,
              "eine Leveldatei (unverschlüsselt oder verschlüsselt) oder „builtin“");
  // Added directly, not through AddArgument, which would make LEVEL required.
  link->add_option("LEVEL", level, "Nummer des Levels, ab 1 (ohne: alle)")->type_name("");

  // The member defaults hold for options left out: 60 seconds, one job and an empty states text
  // for the default limit. The help texts below repeat such defaults in words, so a changed
  // default has to be changed there too.
  SolveArguments solveArguments;
  auto* solve = AddGermanSubcommand(
      app, "solve",
      "Sucht im geduldigen Spiel auf Level LEVEL von SOURCE ein Tastenband, das es gewinnt; "
      "eine JSON-Zeile je Level: Level, Result, Tape, Keys, States, Seconds. Geduldiges Spiel: "
      "nach jeder Taste (Pfeile, Leertaste, Eingabe) fallen die Monde, bis der Timer aus ist, "
      "wie bei „*“; Escape und Passwörter kommen nie vor. „solved“: Tape gewinnt mit play. "
      "„unsolvable“: jeder Zustand des geduldigen Spiels wurde besucht, keiner gewinnt; ein "
      "Beweis nur für geduldiges Spiel (wer zieht, während Monde fallen, hat mehr "
      "Möglichkeiten). „unknown“: das Budget war vorher aufgebraucht. Exit 0: jedes Level "
      "gelöst, 1: nicht, 2: Fehler.");
  AddArgument(*solve, "SOURCE", solveArguments.source, sourceHelp);
  AddArgument(*solve, "LEVEL", solveArguments.level, "Nummer des Levels, ab 1, oder „all“");
  // Both values stay text until RunSolve checks them: seconds above 0 and up to 1000000, states
  // from 1 to 2^29, which is 536870912. A bad number is therefore a UsageError and not a parse
  // error.
  AddBudgetOptions(*solve, solveArguments.seconds, solveArguments.states,
                   "Zeit je Level in Sekunden (60)",
                   "verschiedene Zustände je Level (20000000); die Jobs teilen sie sich, "
                   "zusammen nie mehr");
  solve->add_flag("--shortest", solveArguments.shortest,
                  "A*-Suche: die wenigsten Tastendrücke (sonst Bestensuche, schnell)");
  // RunSolve accepts 1 to 256 and then lowers the value to the number of levels asked for, so 8
  // jobs on a single level start one thread.
  solve
      ->add_option("--jobs", solveArguments.jobs,
                   "Level von „all“, die nebeneinander gelöst werden (1)")
      ->type_name("J");

  // A separate set of arguments, so the defaults of analyse can change without touching those of
  // solve.
  AnalyseArguments analyseArguments;
  auto* analyse = AddGermanSubcommand(
      app, "analyse",
      "Misst, wie viel Rätsel Level LEVEL von SOURCE ist: besucht jeden Zustand, den geduldiges "
      "Spiel (wie bei solve) vom Start aus erreicht, und gibt eine JSON-Zeile je Level aus. "
      "Level, Result („complete“: alle Zustände besucht, „unknown“: das Budget war vorher "
      "aufgebraucht), States (erreichbare Zustände), Winning (Zustände, von denen aus das Level "
      "noch zu gewinnen ist), Dead (erreichbare Zustände, von denen aus nicht mehr: Sackgassen), "
      "ShortestKeys (die wenigsten Tastendrücke, die gewinnen), FirstKeys (Tasten am Start, nach "
      "denen es noch zu gewinnen ist) von FirstChoices (Tasten am Start, die etwas ändern, ohne "
      "zu verlieren), Needs (was das Level braucht: mit einer Ladung „Charges“ oder einem "
      "Energiefeld „Fields“ weniger ist es unlösbar), Spare (was es übrig hat: mit einem weniger "
      "gelöst), Seconds. Exit 0: jede Analyse vollständig, 1: nicht, 2: Fehler.");
  AddArgument(*analyse, "SOURCE", analyseArguments.source, sourceHelp);
  AddArgument(*analyse, "LEVEL", analyseArguments.level, "Nummer des Levels, ab 1, oder „all“");
  // The same two options as for solve, but with help of their own: here the time also applies to
  // each search with one charge or field less.
  AddBudgetOptions(*analyse, analyseArguments.seconds, analyseArguments.states,
                   "Zeit je Level und je Suche mit einem weniger, in Sekunden (60)",
                   "verschiedene Zustände je Level (20000000: unter 4 GiB)");

  GenerateArguments generateArguments;
  auto* generate = AddGermanSubcommand(
      app, "generate",
      "Entwirft ein Level als Skizze, die ein Leveldesigner im Editor fertigstellt: kein Ersatz "
      "für Design. Zieht zum Startwert N Kandidaten, behält die, die solve gewinnt und die jede "
      "Ladung und jedes Energiefeld brauchen, das sie haben (mit einem weniger unlösbar), und "
      "wählt unter ihnen nach den Zahlen von analyse: mehr Sackgassen, dann ein längeres "
      "kürzestes Tastenband. Das Budget zählt Kandidaten und Zustände, nicht Sekunden: derselbe "
      "Startwert gibt überall dasselbe Level. Schreibt OUT als unverschlüsselte Leveldatei mit "
      "einem Level und gibt eine JSON-Zeile aus: Seed, Candidates, Kept, Tape, Keys und die "
      "Zahlen von analyse. Exit 0: geschrieben, 1: kein Kandidat behalten, 2: Fehler.");
  // Required although it is written as an option: without a seed the parse fails, so the user
  // always names the value that makes a result repeatable.
  generate->add_option("--seed", generateArguments.seed, "Startwert, eine ganze Zahl ab 0")
      ->required()
      ->type_name("N");
  // The permitted words appear only in the help text; no CLI11 validator is attached to this
  // option or to the size.
  generate
      ->add_option("--mechanic", generateArguments.mechanic,
                   "push (Monde schieben), roll (rollende Monde), field (Energiefelder), charge "
                   "(Ladungen) oder all (alles; Vorgabe)")
      ->type_name("M");
  generate
      ->add_option("--size", generateArguments.size,
                   "small (ein Raum von 10 x 7 Feldern; Vorgabe) oder large (das ganze Spielfeld)")
      ->type_name("S");
  generate
      ->add_option("--candidates", generateArguments.candidates,
                   "Kandidaten, die gezogen werden (small 40, large 12: etwa eine Minute)")
      ->type_name("C");
  AddArgument(*generate, "OUT", generateArguments.out,
              "die Leveldatei, die geschrieben wird (ganz ersetzt)");

  // Parsing has a try block of its own because CLI11 reports help and version by exception too.
  // Success derives from ParseError, so it has to be caught first; otherwise --help would end as
  // an error with code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {  // --help, --version
    return app.exit(answered);
  } catch (const CLI::ParseError& error) {
    // Errors go to the error stream, which keeps the standard output free for results such as the
    // JSON lines.
    std::cerr << "quorbel-levels: " << GermanParseError(app, error) << '\n';
    return 2;
  }

  try {
    // At most one of these conditions holds. Commands with a verdict return their own exit code,
    // the others go on to the 0 at the end. RunPlay and RunLink return their whole text first, so
    // nothing is printed when they throw.
    if (play->parsed()) std::cout << RunPlay(source, level, tape) << '\n';
    if (check->parsed()) return RunCheck(file, std::cout);
    if (scramble->parsed()) RunScramble(in, out);
    if (unscramble->parsed()) RunUnscramble(in, out);
    if (render->parsed()) RunRender(source, level, picture);
    if (link->parsed()) std::cout << RunLink(file, level) << '\n';
    if (solve->parsed()) return RunSolve(solveArguments, std::cout);
    if (analyse->parsed()) return RunAnalyse(analyseArguments, std::cout);
    if (generate->parsed()) return RunGenerate(generateArguments, std::cout);
    return 0;
  } catch (const UsageError& error) {
    // UsageError, TapeError and bad_alloc all derive from std::exception, so their handlers have
    // to stand before the general one, which would otherwise call a typing mistake a fault of the
    // program.
    std::cerr << "quorbel-levels: " << error.what() << '\n';
  } catch (const TapeError& error) {
    std::cerr << "quorbel-levels: " << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "quorbel-levels: Nicht genug Arbeitsspeicher.\n";
  } catch (const std::exception& error) {
    // Our own errors are German sentences; anything else is a fault of the program itself.
    std::cerr << "quorbel-levels: Unerwarteter Fehler im Programm (" << error.what() << ").\n";
  }
  // Reached only from a handler above, since the try block itself ends in a return. The value
  // keeps an error apart from the 1 of a check or search with a negative result.
  return 2;
}

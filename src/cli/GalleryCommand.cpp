// `quorbel-levels gallery FILE OUT_DIR`: a static page that shows a collection, level by level.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>

#include "cli/AnalyseCommand.h"
#include "cli/BudgetOptions.h"
#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "cli/RenderCommand.h"
#include "cli/ToolCommand.h"
#include "levels/CodePage.h"
#include "levels/LevelLink.h"
#include "solver/Solver.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// CLI11 fills these fields during parsing and RunGallery reads them afterwards. `passwords` stays
// false unless --passwords is given, which leaves the password item out of every entry.
struct GalleryArguments {
  std::string file;
  std::string outDir;
  bool passwords = false;
  BudgetOptions budget;
};

// `text` as HTML text or attribute value: a level file is untrusted, so nothing in it may
// become markup.
std::string Escaped(const std::string& text) {
  // Each character is replaced in a single pass, so the "&" of an entity just written is not
  // escaped again: "a<b" becomes "a&lt;b". Both quote characters are covered because the result
  // also lands inside double-quoted attributes such as href. The bytes of multi-byte UTF-8
  // characters match none of the cases and pass through unchanged.
  std::string out;
  for (const char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// A null figure is one the measurement left open and is shown as the text for unknown. Anything
// else is written as its JSON form, so a number appears as plain digits.
std::string Figure(const nlohmann::ordered_json& value) {
  return value.is_null() ? Text(TextId::GalleryUnknown) : value.dump();
}

// The share of dead states as a whole percentage, rounded to nearest with halves away from zero: 1
// of 3 gives "33 %", 1 of 200 gives "1 %". A null "Dead" returns before "States" is read as a
// number.
std::string DeadShare(const nlohmann::ordered_json& figures) {
  if (figures["Dead"].is_null()) return Text(TextId::GalleryUnknown);
  const double states = figures["States"].get<double>();
  return std::to_string(
             static_cast<int>(std::lround(100 * figures["Dead"].get<double>() / states))) +
         " %";
}

// Null and an empty list mean different things here: null gives the text for unknown, an empty
// list the text for nothing. Any name other than "Charges" is shown with the text for fields, so a
// further kind of need would require its own case.
std::string Needs(const nlohmann::ordered_json& needs) {
  if (needs.is_null()) return Text(TextId::GalleryUnknown);
  std::string names;
  for (const auto& name : needs) {
    if (!names.empty()) names += ", ";
    names += Text(name == "Charges" ? TextId::GalleryCharges : TextId::GalleryFields);
  }
  return names.empty() ? Text(TextId::GalleryNothing) : names;
}

// The page at the width of the screen, a phone's too, its pictures no wider than the screen.
constexpr const char* ScreenHead =
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
    "<style>img { max-width: 100%; height: auto; image-rendering: pixelated; }</style>";

// One level's entry: its picture, number, password when asked, figures and the link that plays it.
std::string LevelEntryHtml(int number, const LevelEntry& level,
                           const nlohmann::ordered_json& figures, bool passwords,
                           const std::string& webUrl) {
  // Escaping happens after formatting, so it covers the inserted values, such as a password from
  // the file, as well as the catalogue text. Texts passed to `item` must therefore not be escaped
  // beforehand.
  const auto item = [](const std::string& text) { return "<li>" + Escaped(text) + "</li>"; };
  std::string html = "<section><h2>" + Escaped(Format(TextId::GalleryLevel, {{"number", number}})) +
                     "</h2>\n<img src=\"level-" + std::to_string(number) +
                     ".png\" width=\"640\" height=\"384\" alt=\"\">\n<ul>";
  if (passwords) {
    html +=
        item(Format(TextId::GalleryPassword, {{"password", CodePageToShownUtf8(level.Password)}}));
  }
  // `figures` is const, and nlohmann::json's const operator[] does not insert a missing key but
  // requires it to exist. "States", "Dead", "ShortestKeys", "Needs" and "NaiveWins" must therefore
  // all be present, with null standing for an unknown value.
  html += item(Format(TextId::GalleryStates, {{"states", Figure(figures["States"])}}));
  html += item(Format(TextId::GalleryDeadShare, {{"share", DeadShare(figures)}}));
  html += item(Format(TextId::GalleryShortestKeys, {{"keys", Figure(figures["ShortestKeys"])}}));
  html += item(Format(TextId::GalleryNeeds, {{"needs", Needs(figures["Needs"])}}));
  html += item(Format(TextId::GalleryNaiveWins, {{"wins", Figure(figures["NaiveWins"])}}));
  // The link carries a collection of just this one level. With an empty `webUrl` the href is the
  // fragment alone.
  html += "</ul>\n<p><a href=\"" + Escaped(webUrl + LevelLinkFragment({level})) + "\">" +
          Escaped(Text(TextId::GalleryPlay)) + "</a></p></section>\n";
  return html;
}

// The source and the budget are read before anything is created, so a source that cannot be used
// leaves no folder behind. Nothing is printed on the stream.
int RunGallery(const GalleryArguments& arguments, std::ostream&) {
  const LevelCollection levels = LoadSourceLevels(arguments.file);
  SolveBudget budget;
  arguments.budget.ReadInto(budget);
  const std::filesystem::path folder = arguments.outDir;
  // The error_code overload reports a failure without throwing, and a folder that already exists
  // is no failure. If the folder could not be made, the first WriteFileOrThrow below raises the
  // UsageError.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // getenv gives null when the variable is unset. The loop below turns that into an empty string,
  // since a std::string must not be built from null.
  const char* webUrl = std::getenv("QUORBEL_WEB_URL");
  const std::string title = Escaped(Text(TextId::GalleryTitle));
  // The language's enum value is the index into LanguageCodes, so the two must keep the same
  // order.
  std::string html = "<!DOCTYPE html>\n<html lang=\"" +
                     std::string(LanguageCodes[static_cast<std::size_t>(ChosenLanguage())]) +
                     "\">\n<head><meta charset=\"utf-8\">" + ScreenHead + "<title>" + title +
                     "</title></head>\n<body><h1>" + title + "</h1>\n";
  // The picture's file name must match the src that LevelEntryHtml writes: index 0 gives
  // level-1.png in both places. The page itself is gathered in memory and written after the loop,
  // so index.html appears only once every picture it names has been written.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    WriteFileOrThrow((folder / ("level-" + std::to_string(number) + ".png")).string(),
                     StartPicturePng(levels, number));
    html += LevelEntryHtml(number, levels[i], MeasureLevel(levels[i], budget), arguments.passwords,
                           webUrl != nullptr ? webUrl : "");
  }
  WriteFileOrThrow((folder / "index.html").string(), html + "</body>\n</html>\n");
  return 0;
}

// The parser keeps references to the fields of the command's arguments, so the returned command
// must stay alive until parsing is done. Passing on the unique_ptr does not move the object it
// owns, so the references remain valid.
std::unique_ptr<ToolCommand> SetUpGallery(CLI::App& parser) {
  auto command = std::make_unique<ArgumentsCommand<GalleryArguments, RunGallery>>();
  GalleryArguments& arguments = command->arguments;
  AddSourceArgument(parser, arguments.file);
  AddArgument(parser, "OUT_DIR", arguments.outDir, Text(TextId::CliGalleryFolderHelp));
  parser.add_flag("--passwords", arguments.passwords, Text(TextId::CliPasswordsHelp));
  // A gallery of thirty levels is built in minutes, not in half an hour.
  arguments.budget.seconds = "5";
  arguments.budget.states = "2000000";
  arguments.budget.AddTo(parser, Text(TextId::CliGallerySecondsHelp),
                         Text(TextId::CliGalleryStatesHelp));
  return command;
}

// The registration runs during static initialisation. The help text is wrapped in a lambda so that
// the catalogue is asked only when the help is needed, not at that early point.
const ToolCommandRegistration GalleryEntry({"gallery", 100,
                                            [] { return Text(TextId::CliGalleryHelp); },
                                            SetUpGallery});

}  // namespace

}  // namespace quorbel

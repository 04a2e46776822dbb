// The manual page quorbel-levels(6) against the tool: its synopsis and its section of commands
// name the commands that --help lists, no more and no fewer.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunTool.h"

using namespace quorbel;

namespace {

using Names = std::set<std::string>;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first word of each line under "Befehle:" in --help, up to the blank line after them.
Names HelpCommands(const std::string& help) {
  Names names;
  bool inCommands = false;
  for (const std::string& line : Lines(help)) {
    if (line == "Befehle:") {
      inCommands = true;
    } else if (inCommands && line.empty()) {
      break;
    } else if (inCommands) {
      names.insert(Words(line).at(0));
    }
  }
  return names;
}

// The lines of the page's section `title`, up to the next section.
std::vector<std::string> Section(const std::string& page, const std::string& title) {
  std::vector<std::string> lines;
  bool inSection = false;
  for (const std::string& line : Lines(page)) {
    if (line.starts_with(".SH ")) {
      inSection = line == ".SH " + title;
    } else if (inSection) {
      lines.push_back(line);
    }
  }
  return lines;
}

// Each call of the synopsis: the line after the program's name names the command in bold, or
// several to choose from ("scramble | unscramble"); the options of the tool itself are in
// brackets.
Names SynopsisCommands(const std::vector<std::string>& synopsis) {
  Names names;
  for (std::size_t i = 1; i < synopsis.size(); ++i) {
    if (synopsis[i - 1] != ".B quorbel\\-levels") continue;
    const std::vector<std::string> words = Words(synopsis[i]);
    if (words.empty() || (words[0] != ".B" && words[0] != ".BR")) continue;
    for (std::size_t w = 1; w < words.size(); ++w) {
      if (words[w] != "|") names.insert(words[w]);
    }
  }
  return names;
}

// The command each tagged paragraph of the section describes: the first word of its tag.
Names DescribedCommands(const std::vector<std::string>& commands) {
  Names names;
  for (std::size_t i = 1; i < commands.size(); ++i) {
    if (commands[i - 1] != ".TP") continue;
    const std::vector<std::string> words = Words(commands[i]);
    if (words.size() >= 2 && words[0] == ".B") names.insert(words[1]);
  }
  return names;
}

TEST(ManualPage, SynopsisAndCommandsNameEveryCommandOfTheHelp) {
  const ToolRun run = RunTool({"--help"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Names commands = HelpCommands(run.out);
  ASSERT_TRUE(commands.contains("play") && commands.contains("generate")) << run.out;
  std::ifstream file(QUORBEL_MANUAL_PAGE, std::ios::binary);
  ASSERT_TRUE(file) << QUORBEL_MANUAL_PAGE;
  const std::string page{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(SynopsisCommands(Section(page, "ÜBERSICHT")), commands);
  EXPECT_EQ(DescribedCommands(Section(page, "BEFEHLE")), commands);
}

}  // namespace

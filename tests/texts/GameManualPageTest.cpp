// The manual pages quorbel(6), German and English, against the catalogue: every menu entry a
// page names in bold is the game window's caption in the page's language, as the player
// sees it in the menu bar (without the mark of its key and the trailing blank).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "texts/Text.h"

namespace quorbel {
namespace {

using Names = std::set<std::string>;

// The captions of the game window's menu in the chosen language.
Names MenuCaptions() {
  Names captions;
  for (TextId id : {TextId::MenuFile, TextId::MenuLoadLevels, TextId::MenuEnd,
                    TextId::MenuGoToLevel, TextId::MenuHelp, TextId::MenuHelpWindow,
                    TextId::MenuAbout, TextId::MenuLevelEditor, TextId::MenuSavePicture}) {
    std::string caption;
    for (char c : Text(id)) {
      if (c != '&') caption += c;
    }
    while (caption.ends_with(' ')) caption.pop_back();
    captions.insert(caption);
  }
  return captions;
}

// What the lines ".B NAME" and ".B "TWO WORDS"" of a page set in bold, but the program's name.
Names BoldNames(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  Names names;
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(".B ")) continue;
    std::string name = line.substr(3);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
      name = name.substr(1, name.size() - 2);
    }
    if (name != "quorbel") names.insert(name);
  }
  return names;
}

struct PageCase {
  Language PageLanguage;
  const char* Path;
};

TEST(GameManualPage, NamesTheMenuEntriesAsTheMenuBarShowsThem) {
  const PageCase pages[] = {{Language::German, QUORBEL_GAME_MANUAL_PAGE_DE},
                            {Language::English, QUORBEL_GAME_MANUAL_PAGE_EN}};
  for (const PageCase& page : pages) {
    ChooseLanguage(page.PageLanguage);
    const Names captions = MenuCaptions();
    const Names named = BoldNames(page.Path);
    EXPECT_GE(named.size(), 4u) << page.Path;
    for (const std::string& name : named) {
      EXPECT_TRUE(captions.contains(name)) << page.Path << " names \"" << name << "\"";
    }
  }
  ChooseLanguage(Language::German);
}

}  // namespace
}  // namespace quorbel

// quorbel-levels gallery: a page of a collection with each level's picture, figures and link,
// and nothing of a level file that becomes markup.
#include <gtest/gtest.h>

#include <fstream>

#include "levels/LevelFile.h"
#include "levels/LevelLink.h"
#include "support/LegendMap.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

class GalleryCommand : public testing::Test {
 protected:
  void SetUp() override {
    // Six states, one a dead end; won in two keys.
    levels.push_back(Level({"##o#", "E*@."}, {.password = Hostile}));
    levels.push_back(Level({"@..#.*E"}, {.charges = 1, .password = "Zwei"}));
    std::ofstream(file, std::ios::binary) << WritePlainLevelFile(levels);
  }

  std::string Read(const std::string& name) {
    std::ifstream in(scratch.Path() / "site" / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
  }

  ToolRun Gallery(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {
        "env", "QUORBEL_WEB_URL=https://example.org/q/", QUORBEL_LEVELS_TOOL, "gallery",
        file,  (scratch.Path() / "site").string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram(args);
  }

  static constexpr const char* Hostile = "<img src=x onerror=alert(1)>";
  ScratchFolder scratch;
  const std::string file = scratch.File("zwei.lvl");
  LevelCollection levels;
};

TEST_F(GalleryCommand, ShowsEachLevelsPictureFiguresAndLinkWithoutPasswords) {
  const ToolRun run = Gallery();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string html = Read("index.html");
  for (int number : {1, 2}) {
    EXPECT_TRUE(Read("level-" + std::to_string(number) + ".bmp").starts_with("BM"));
    EXPECT_NE(html.find("<img src=\"level-" + std::to_string(number) + ".bmp\""),
              std::string::npos);
    const std::string link = "https://example.org/q/" + LevelLinkFragment({levels[number - 1]});
    EXPECT_NE(html.find("<a href=\"" + link + "\">"), std::string::npos) << number;
  }
  for (const char* figure : {"<h2>Level 1</h2>", "<li>Zustände: 6</li>",
                             "<li>Sackgassen: 17 %</li>", "<li>Kürzeste Lösung: 2 Tasten</li>",
                             "<li>Braucht: nichts</li>", "<li>Braucht: Sprengladungen</li>"}) {
    EXPECT_NE(html.find(figure), std::string::npos) << figure << "\n" << html;
  }
  EXPECT_EQ(html.find("Passwort"), std::string::npos);
  EXPECT_EQ(html.find("Zwei"), std::string::npos);
}

TEST_F(GalleryCommand, ShowsPasswordsWhenAskedAsTextNeverAsMarkup) {
  const ToolRun run = Gallery({"--passwords"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string html = Read("index.html");
  EXPECT_NE(html.find("<li>Passwort: &lt;img src=x onerror=alert(1)&gt;</li>"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<li>Passwort: Zwei</li>"), std::string::npos);
  EXPECT_EQ(html.find("<img src=x"), std::string::npos);
}

}  // namespace

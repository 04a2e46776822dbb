// quorbel-levels gallery: a page of a collection with each level's picture, figures and link,
// and nothing of a level file that becomes markup.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "levels/LevelFile.h"
#include "levels/LevelLink.h"
#include "support/LegendMap.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

// Reads four bytes from `at` as one number, highest byte first: 00 00 02 80 gives 2 * 256 + 128 =
// 640. The cast keeps bytes from 0x80 up from being widened as negative numbers, which would set
// all the higher bits.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// The rows of a PNG file as the gallery writes it (8-bit RGB, unfiltered) turned into a
// bitmap's rows (bottom first, blue green red), so that a picture compares with `render`'s.
std::string PngAsBitmapRows(const std::string& png) {
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  std::string packed;
  // A chunk is a length, a type, the data and a checksum; the three fixed parts take 4 bytes each,
  // hence the step of 12 + length.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::size_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    const std::string data = png.substr(at + 8, length);
    const std::string typed = png.substr(at + 4, 4 + length);
    // The checksum covers the type and the data but not the length, so `typed` starts 4 bytes into
    // the chunk.
    EXPECT_EQ(BigEndian(png, at + 8 + length),
              crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()))
        << type;
    if (type == "IHDR") {
      // Width 640 (0x280), height 384 (0x180), 8 bits a channel, colour type 2 for RGB. The
      // explicit 13 is needed because the text holds zero bytes, at the first of which a plain
      // literal would end.
      EXPECT_EQ(data, std::string("\0\0\x02\x80\0\0\x01\x80\x08\x02\0\0\0", 13));
    }
    // The data of all IDAT chunks together is one zlib stream, so it is joined before it is
    // unpacked.
    if (type == "IDAT") packed += data;
    at += 12 + length;
  }
  // Each row has one filter byte before its 640 pixels of three bytes: 1921 bytes.
  const std::size_t rowSize = 1 + 640 * 3;
  std::string raw(rowSize * 384, '\0');
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
            Z_OK);
  // `uncompress` sets `size` to the bytes it wrote, so a picture with too few rows shows up here.
  EXPECT_EQ(size, raw.size());
  std::string rows;
  // Starting at x = 1 drops the filter byte. A row of 1920 bytes is a multiple of four, so the
  // bitmap has no padding to imitate.
  for (int y = 383; y >= 0; --y) {
    const std::string row = raw.substr(rowSize * static_cast<std::size_t>(y), rowSize);
    EXPECT_EQ(row[0], '\0') << "filter of row " << y;
    for (std::size_t x = 1; x < rowSize; x += 3) rows += {row[x + 2], row[x + 1], row[x]};
  }
  return rows;
}

class GalleryCommand : public testing::Test {
 protected:
  void SetUp() override {
    // Six states, one a dead end; won in two keys.
    levels.push_back(Level({"##o#", "E*@."}, {.password = Hostile}));
    // One level needs nothing and this one needs its charge, so both forms of the `Braucht` figure
    // appear on the page.
    levels.push_back(Level({"@..#.*E"}, {.charges = 1, .password = "Zwei"}));
    std::ofstream(file, std::ios::binary) << WritePlainLevelFile(levels);
  }

  // A missing file fails the test and reads as empty text.
  std::string Read(const std::string& name) {
    std::ifstream in(scratch.Path() / "site" / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // `env` sets the page address for this one run, and the links the tests expect start with it.
  ToolRun Gallery(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {
        "env", "QUORBEL_WEB_URL=https://example.org/q/", QUORBEL_LEVELS_TOOL, "gallery",
        file,  (scratch.Path() / "site").string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram(args);
  }

  // As the first level's password this reaches the tool through the level file, and it would
  // become an element of the page if it were written unescaped.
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
    // The picture is the level's start as `render` draws it, as a PNG file.
    const std::string picture = "level-" + std::to_string(number) + ".png";
    const std::string bitmap = scratch.File("level.bmp");
    ASSERT_EQ(RunTool({"render", file, std::to_string(number), bitmap}).exitCode, 0);
    std::ifstream in(bitmap, std::ios::binary);
    const std::string rendered{std::istreambuf_iterator<char>(in), {}};
    // The 54 bytes skipped are the bitmap's file header (14) and info header (40). EXPECT_TRUE
    // keeps a mismatch from printing 737280 bytes for each side.
    EXPECT_TRUE(PngAsBitmapRows(Read(picture)) == rendered.substr(54)) << picture;
    EXPECT_NE(html.find("<img src=\"" + picture + "\""), std::string::npos);
    const std::string link = "https://example.org/q/" + LevelLinkFragment({levels[number - 1]});
    EXPECT_NE(html.find("<a href=\"" + link + "\">"), std::string::npos) << number;
  }
  // One dead state of six is 16.7 %, shown rounded as 17 %.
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
  // The page's own pictures have a quote after `src=`, so this search can match only the password.
  EXPECT_EQ(html.find("<img src=x"), std::string::npos);
}

}  // namespace

#include "texts/Text.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

TEST(Text, GivesTheGermanTextOfEachId) {
  // The first, a middle and the last text of the catalogue, with an umlaut among them: an id
  // that picks its neighbour or a text cut at a byte shows here.
  EXPECT_EQ(Text(TextId::LostText), "Level nicht geschafft.");
  EXPECT_EQ(Text(TextId::WonCaption), "Glückwunsch");
  EXPECT_EQ(Text(TextId::LastLevelCaption), "Glückwunsch!");
  EXPECT_EQ(ChosenLanguage(), Language::German);
}

TEST(Text, EveryIdHasAText) {
  for (std::size_t id = 0; id < TextCount; ++id) {
    EXPECT_FALSE(Text(static_cast<TextId>(id)).empty()) << "text number " << id;
  }
}

// Each case gives two values; a value with an empty name fills a place and matches nothing.
struct FormatCase {
  const char* Name;
  const char* Text;
  TextValue First, Second;
  const char* Expected;
};

TEST(Format, ReplacesNamedPlaceholders) {
  const FormatCase cases[] = {
      {"one value",
       "Die Datei „{path}“ fehlt.",
       {"path", "a.lvl"},
       {"", ""},
       "Die Datei „a.lvl“ fehlt."},
      {"the values in any order", "{b}-{a}", {"a", "1"}, {"b", "2"}, "2-1"},
      {"a placeholder twice", "{x}{x}", {"x", "ab"}, {"", ""}, "abab"},
      {"doubled braces are braces", "{{x}} {x} }}", {"x", "1"}, {"", ""}, "{x} 1 }"},
      {"a missing value stays visible", "a {missing} b", {"other", "1"}, {"", ""}, "a {missing} b"},
      {"a value is not read again", "{x}", {"x", "{x}{y}"}, {"y", "no"}, "{x}{y}"},
      {"an unclosed brace stays", "a {x", {"x", "1"}, {"", ""}, "a {x"},
      {"a name ends only in a brace", "{x y}", {"x", "1"}, {"", ""}, "{x y}"},
      {"names of letters, digits and _", "{level_2}{a1}", {"level_2", "x"}, {"a1", "y"}, "xy"},
      {"a brace around no name stays", "{} { x}", {"x", "1"}, {"", ""}, "{} { x}"},
  };
  for (const FormatCase& test : cases) {
    const TextValue values[] = {test.First, test.Second};
    EXPECT_EQ(FormatText(test.Text, values), test.Expected) << test.Name;
  }
}

TEST(Format, WritesWholeNumbers) {
  const TextValue values[] = {{"number", 3}, {"count", -12}};
  EXPECT_EQ(FormatText("Level {number} von {count}", values), "Level 3 von -12");
}

TEST(Format, FormatsTheCatalogueText) {
  EXPECT_EQ(Format(TextId::WonText, {{"unused", "x"}}), "Level geschafft!");
}

}  // namespace
}  // namespace quorbel

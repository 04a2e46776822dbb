/*
 * Checks how the language of the texts is picked from four environment variables, and how
 * languages map to their codes. LanguageFor is tested as a plain function on given values, so that
 * table leaves the environment alone. The fixture's test sets real variables and follows the
 * choice through to the texts. That choice is shared by the whole process, so it has to be reset
 * afterwards.
 */
#include "texts/Language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "texts/Text.h"

namespace quorbel {
namespace {

struct LanguageCase {
  const char* Name;
  LanguageVariables Variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  Language Expected;
};

TEST(LanguageFor, FollowsGettextsOrderOfVariables) {
  constexpr Language de = Language::German;
  constexpr Language en = Language::English;
  // The locale is the first non-empty value of LC_ALL, LC_MESSAGES and LANG. Unless it is empty, C
  // or POSIX, a non-empty LANGUAGE decides alone: "fr:it" gives German even with LANG=en_US.UTF-8.
  // In "fr:it_IT:en_GB:de" the first two have no catalogue and en_GB counts as en, hence English.
  const LanguageCase cases[] = {
      {"nothing set", {}, de},
      {"LANG English", {"", "", "", "en_US.UTF-8"}, en},
      {"LANG German", {"", "", "", "de_DE.UTF-8"}, de},
      {"LANG without a catalogue", {"", "", "", "fr_FR.UTF-8"}, de},
      {"a bare language, a modifier", {"", "", "", "en@quot"}, en},
      {"LC_MESSAGES before LANG", {"", "", "en_GB.UTF-8", "de_DE.UTF-8"}, en},
      {"LC_ALL before LC_MESSAGES", {"", "de_AT.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8"}, de},
      {"LANGUAGE before the locale", {"en", "", "", "de_DE.UTF-8"}, en},
      {"LANGUAGE's first held language", {"fr:it_IT:en_GB:de", "", "", "fr_FR.UTF-8"}, en},
      {"LANGUAGE German before English", {"de:en", "", "", "en_US.UTF-8"}, de},
      {"LANGUAGE with none held", {"fr:it", "", "", "en_US.UTF-8"}, de},
      {"LANGUAGE stops at C", {"fr:C:en", "", "", "en_US.UTF-8"}, de},
      {"LANGUAGE with empty entries", {":en:", "", "", "de_DE.UTF-8"}, en},
      {"LANGUAGE ignored in the C locale", {"en", "", "", "C"}, de},
      {"LANGUAGE ignored in POSIX", {"en", "POSIX", "", "en_US.UTF-8"}, de},
      {"LANGUAGE ignored with no locale", {"en", "", "", ""}, de},
      {"LANGUAGE read in C.UTF-8", {"en", "", "", "C.UTF-8"}, en},
      {"a language named like a prefix", {"eng:den", "", "", "fr_FR"}, de},
  };
  for (const LanguageCase& test : cases) {
    EXPECT_EQ(LanguageFor(test.Variables), test.Expected) << test.Name;
  }
}

// Sets the four variables for one test and puts back German, the default, after it.
class LanguageOfProcess : public testing::Test {
 protected:
  void TearDown() override {
    // Runs after a failed expectation too, so later tests do not inherit these values.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    ChooseLanguage(Language::German);
  }
};

TEST_F(LanguageOfProcess, ChoosesFromTheEnvironmentAndGivesItsTexts) {
  setenv("LANG", "de_DE.UTF-8", 1);
  setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  setenv("LANGUAGE", "sv:en_US", 1);
  // LC_MESSAGES outranks LANG, and as fr_FR is not C, LANGUAGE is read: sv is passed over and
  // en_US gives English.
  ChooseLanguageFromEnvironment();
  EXPECT_EQ(ChosenLanguage(), Language::English);
  EXPECT_EQ(Text(TextId::WonCaption), "Congratulations");
  setenv("LC_ALL", "C", 1);
  // The changed variable counts only once the environment is read again; LC_ALL=C then switches
  // LANGUAGE off.
  ChooseLanguageFromEnvironment();
  EXPECT_EQ(ChosenLanguage(), Language::German);
  EXPECT_EQ(Text(TextId::WonCaption), "Glückwunsch");
}

TEST(CodeOf, NamesEachLanguageAsALocaleDoesAndBack) {
  EXPECT_EQ(CodeOf(Language::German), "de");
  EXPECT_EQ(CodeOf(Language::English), "en");
  EXPECT_EQ(LanguageOfCode("en"), Language::English);
  EXPECT_EQ(LanguageOfCode("de"), Language::German);
  // Codes must match exactly, including case; "en_US" is refused here although LanguageFor accepts
  // it.
  for (const char* code : {"", "fr", "EN", "en_US", "d"}) {
    EXPECT_EQ(LanguageOfCode(code), std::nullopt) << code;
  }
}

}  // namespace
}  // namespace quorbel

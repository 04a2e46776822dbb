/*
 * Picks the language of the texts from four environment variables and maps languages to their
 * codes and back. ChooseLanguageFromEnvironment reads the variables, LanguageFor decides from
 * their values alone, and LanguageOfCode tells whether a language is in the catalogue.
 */
#include "texts/Language.h"

#include <cstdlib>
#include <initializer_list>

#include "texts/Text.h"

namespace quorbel {

namespace {

bool IsCLocale(std::string_view name) {
  return name == "C" || name == "POSIX";
}

// The language of a locale name or LANGUAGE entry, "ll" of "ll_CC.codeset@modifier".
std::string_view LanguagePart(std::string_view name) {
  return name.substr(0, name.find_first_of("_.@"));
}

std::string_view FirstSet(std::initializer_list<std::string_view> values) {
  for (std::string_view value : values) {
    if (!value.empty()) return value;
  }
  return {};
}

// Unset and empty come out the same. The view points into the environment, so it must be used
// before that changes.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

Language LanguageFor(const LanguageVariables& variables) {
  const std::string_view locale = FirstSet({variables.LcAll, variables.LcMessages, variables.Lang});
  if (locale.empty() || IsCLocale(locale)) return Language::German;
  // Without LANGUAGE the locale serves as a list of one entry. With "fr:en" and no French in the
  // catalogue, the loop moves on to "en".
  std::string_view entries = variables.Language.empty() ? locale : variables.Language;
  while (true) {
    const std::size_t colon = entries.find(':');
    const std::string_view entry = entries.substr(0, colon);
    // gettext stops at "C": the untranslated texts, which are the German ones.
    if (IsCLocale(entry)) return Language::German;
    if (const std::optional<Language> language = LanguageOfCode(LanguagePart(entry))) {
      return *language;
    }
    if (colon == std::string_view::npos) return Language::German;
    entries.remove_prefix(colon + 1);
  }
}

void ChooseLanguageFromEnvironment() {
  // The order follows the fields of LanguageVariables, not their precedence.
  ChooseLanguage(LanguageFor(
      {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")}));
}

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (std::size_t index = 0; index < LanguageCount; ++index) {
    // The cast relies on LanguageCodes being in the order of the Language values, as CodeOf does.
    if (code == LanguageCodes[index]) return static_cast<Language>(index);
  }
  return std::nullopt;
}

std::string_view CodeOf(Language language) {
  return LanguageCodes[static_cast<std::size_t>(language)];
}

}  // namespace quorbel

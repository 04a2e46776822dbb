#pragma once

#include <optional>
#include <string_view>

#include "texts/Text.h"

namespace quorbel {

// The language the texts are given in, chosen from the environment as gettext chooses a
// program's translation: German, the catalogue's source, unless the environment asks for a
// language the catalogue holds.

// The values of the variables gettext reads, empty where unset.
struct LanguageVariables {
  std::string_view Language;  // LANGUAGE, a list of languages split by colons
  std::string_view LcAll;
  std::string_view LcMessages;
  std::string_view Lang;
};

// The language gettext would show: the locale of messages is the first of LC_ALL, LC_MESSAGES
// and LANG that is set; in the locale "C" (or "POSIX", and so with none set) every text stays
// in the source language and LANGUAGE is ignored. Otherwise the first entry of LANGUAGE, or
// else the locale itself, whose language ("en" of "en_GB.UTF-8@euro") the catalogue holds
// decides; an entry "C" or none held gives German.
//
// Unlike gettext this reads the variables, not the locale the C library managed to set, so
// that "LANG=en_US.UTF-8" gives English on a system where that locale is not generated.
Language LanguageFor(const LanguageVariables& variables);

// LanguageFor the variables of this process, chosen with ChooseLanguage. Called once at start,
// before any text is shown.
void ChooseLanguageFromEnvironment();

// The code of a language ("de", "en"), as the page and a locale name write it, and the
// language of such a code when the catalogue holds it.
std::string_view CodeOf(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// Gives the texts in `language` while it lives, and the language chosen before once it ends:
// for output that is the same in every language, such as the state quorbel-levels play prints.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(Language language) : before_(ChosenLanguage()) {
    ChooseLanguage(language);
  }
  ~ScopedLanguage() { ChooseLanguage(before_); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  Language before_;
};

}  // namespace quorbel

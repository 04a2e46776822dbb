#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "texts/TextId.h"

namespace quorbel {

// Every text a person sees comes from one catalogue: src/texts/de.po, German, the source of
// every language, compiled into the programs when they are built (scripts/generate-texts).
// TextId names a text; the catalogue's msgctxt is that name.

// The language the texts are given in, chosen once at start before any text is shown; German
// until then.
void ChooseLanguage(Language language);
Language ChosenLanguage();

// The text `id` in the chosen language, as UTF-8. It lives as long as the program.
const std::string& Text(TextId id);

// The value of one placeholder "{Name}" of a text: a string or a whole number.
struct TextValue {
  TextValue(std::string_view name, std::string_view value) : Name(name), Value(value) {}
  TextValue(std::string_view name, long long value) : Name(name), Value(std::to_string(value)) {}

  std::string_view Name;
  std::string Value;
};

// The text `id` with each placeholder "{name}" replaced by the value of that name, and "{{" and
// "}}" by single braces. A placeholder without a value stays as it is written, so that a
// forgotten value shows in the text instead of vanishing.
std::string Format(TextId id, std::initializer_list<TextValue> values);
std::string Format(TextId id, std::span<const TextValue> values);

// The same for a text that is not in the catalogue, e.g. one read from a file.
std::string FormatText(std::string_view text, std::span<const TextValue> values);

}  // namespace quorbel

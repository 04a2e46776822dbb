#include "texts/Text.h"

#include <array>
#include <atomic>

namespace quorbel {

namespace detail {
// The texts by language and id (TextCatalogue.cpp, generated from the PO files).
extern const std::string_view Catalogue[LanguageCount][TextCount];
}  // namespace detail

namespace {

// Set once at start; atomic since the tool's searches run on threads of their own.
std::atomic<Language> Chosen{Language::German};

bool IsNameCharacter(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         ch == '_';
}

const TextValue* ValueOf(std::string_view name, std::span<const TextValue> values) {
  for (const TextValue& value : values) {
    if (value.Name == name) return &value;
  }
  return nullptr;
}

}  // namespace

void ChooseLanguage(Language language) {
  Chosen.store(language, std::memory_order_relaxed);
}

Language ChosenLanguage() {
  return Chosen.load(std::memory_order_relaxed);
}

const std::string& Text(TextId id) {
  // Made on first use, so that no text is read before it exists, whatever the order in which
  // the program's static objects are made.
  using Texts = std::array<std::array<std::string, TextCount>, LanguageCount>;
  static const Texts texts = [] {
    Texts made;
    for (std::size_t language = 0; language < LanguageCount; ++language) {
      for (std::size_t text = 0; text < TextCount; ++text) {
        made[language][text] = detail::Catalogue[language][text];
      }
    }
    return made;
  }();
  return texts[static_cast<std::size_t>(ChosenLanguage())][static_cast<std::size_t>(id)];
}

std::string Format(TextId id, std::initializer_list<TextValue> values) {
  return FormatText(Text(id), std::span(values.begin(), values.size()));
}

std::string Format(TextId id, std::span<const TextValue> values) {
  return FormatText(Text(id), values);
}

std::string FormatText(std::string_view text, std::span<const TextValue> values) {
  std::string result;
  result.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const char ch = text[at];
    if ((ch == '{' || ch == '}') && at + 1 < text.size() && text[at + 1] == ch) {
      result += ch;
      at += 2;
      continue;
    }
    std::size_t end = at + 1;
    while (ch == '{' && end < text.size() && IsNameCharacter(text[end])) ++end;
    const TextValue* value = nullptr;
    if (end > at + 1 && end < text.size() && text[end] == '}') {
      value = ValueOf(text.substr(at + 1, end - at - 1), values);
    }
    if (value != nullptr) {
      result += value->Value;
      at = end + 1;
    } else {
      result += ch;
      ++at;
    }
  }
  return result;
}

}  // namespace quorbel

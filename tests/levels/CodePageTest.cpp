// Windows-1252, the code page of level files and typed passwords.
#include "levels/CodePage.h"

#include <gtest/gtest.h>

using namespace quorbel;

namespace {

TEST(CodePageTest, BytesAndCharacters) {
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"Mond", "Mond"},
      {"\x80", "€"},
      {"\x8A\x9F", "ŠŸ"},
      {"\xE4\xF6\xFC\xDF", "äöüß"},
      {"\xA0\xFF", "\u00A0ÿ"},
      {"\x81\x9D", "\u0081\u009D"},  // undefined in the code page: kept as themselves
  };
  // Checks both directions with the same pair, so neither conversion can hide a mistake of the
  // other.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(CodePageToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(Utf8ToCodePage(c.utf8), c.bytes);
  }
}

TEST(CodePageTest, EveryByteConvertsBack) {
  std::string all;
  // Starts at 0, so the text also holds a NUL, which must not end the conversion.
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(all)), all);
}

TEST(CodePageTest, WhatTheCodePageCannotHoldConvertsToNothing) {
  // The first three hold characters outside the code page; the last three are malformed UTF-8: a
  // cut-off sequence, an overlong NUL and a surrogate.
  for (const std::string utf8 : {"Mond一", "\u0100", "🙂", "\xC3", "\xC0\x80", "\xED\xA0\x80"}) {
    EXPECT_EQ(Utf8ToCodePage(utf8), std::nullopt) << utf8;
  }
  // One question mark replaces the whole three-byte character.
  EXPECT_EQ(Utf8ToCodePageLossy("Mond一€"), "Mond?\x80");
}

TEST(CodePageTest, ShownTextEscapesWhatWouldNotShow) {
  // Control bytes and the undefined 0x81 become \xNN, so an escape sequence cannot reach a
  // terminal; 0x80 is a real character and stays readable.
  EXPECT_EQ(CodePageToShownUtf8("a\x1B[2Jb\x07\x7F\x81\x80 "), "a\\x1B[2Jb\\x07\\x7F\\x81€ ");
}

}  // namespace

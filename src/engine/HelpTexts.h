#pragma once

#include <array>

#include "levels/CellKinds.h"
#include "texts/Text.h"

namespace quorbel {

// The texts of the help window, which the desktop's window and the web page both show: the
// first text of the text box, and the explanation of each of its pictures, the kinds of
// HelpKinds in their order, as the table of cell kinds names them.
inline constexpr TextId HelpStartText = TextId::HelpStart;

inline constexpr auto HelpTexts = [] {
  std::array<TextId, HelpKinds.size()> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = CellKinds[static_cast<std::size_t>(HelpKinds[i])].help.text;
  }
  return texts;
}();

}  // namespace quorbel

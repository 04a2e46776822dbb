#pragma once

#include <array>

#include "levels/CellKinds.h"
#include "texts/Text.h"

namespace quorbel {

// The texts of the help window, which the desktop's window and the web page both show: the
// first text of the text box, and the explanation of each of its pictures, the kinds of
// HelpKinds in their order.
inline constexpr TextId HelpStartText = TextId::HelpStart;

inline constexpr std::array<TextId, HelpKinds.size()> HelpTexts = {
    TextId::HelpPlayer, TextId::HelpStardust, TextId::HelpMoon,   TextId::HelpSun,
    TextId::HelpWall,   TextId::HelpEarth,    TextId::HelpCharge, TextId::HelpField,
};

}  // namespace quorbel

#pragma once

namespace quorbel {

// The texts of the message boxes that end an attempt and a level. A host that plays without
// a window tells by them how a key press or a tick ended.
inline constexpr char LostText[] = "Level nicht geschafft.";
inline constexpr char LostCaption[] = "Autsch";
inline constexpr char WonText[] = "Level geschafft!";
inline constexpr char WonCaption[] = "Glückwunsch";
inline constexpr char LastLevelText[] = "Tja nu, das wars dann schon.";
inline constexpr char LastLevelCaption[] = "Glückwunsch!";

}  // namespace quorbel

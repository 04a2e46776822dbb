#pragma once

namespace quorbel {

// The texts of the message boxes that end an attempt and a level. They are for the player
// alone: a host learns how the attempt ended from GameHost::AttemptEnded.
inline constexpr char LostText[] = "Level nicht geschafft.";
inline constexpr char LostCaption[] = "Autsch";
inline constexpr char WonText[] = "Level geschafft!";
inline constexpr char WonCaption[] = "Glückwunsch";
inline constexpr char LastLevelText[] = "Tja nu, das wars dann schon.";
inline constexpr char LastLevelCaption[] = "Glückwunsch!";

}  // namespace quorbel

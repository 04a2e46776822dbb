// Laying a level, the level set, and jumping to a level by password.
// Part of the engine's rules; GameEngine.cpp alone includes it and instantiates the rules
// for both hosts.
#pragma once

#include <algorithm>

#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "engine/GameScrambler.h"
#include "levels/CodePage.h"
#include "levels/LevelMap.h"
#include "texts/Text.h"

namespace quorbel {

template <class Host>
BasicGameEngine<Host>::BasicGameEngine(Host& host) : host_(host) {
  // Until a level is laid every cell is a wall, so the moon rules find nothing to move.
  Playfield.Fill(CellWall);
}

template <class Host>
std::string BasicGameEngine<Host>::CountPanel(int number) {
  return "        " + std::to_string(number);
}

template <class Host>
void BasicGameEngine<Host>::SetUpBuiltinLevels() {
  SetLevelSet(BuiltinLevelCollection());
}

// Rebuilds four parallel arrays in which index i belongs to level i + 1. LevelNo and the playfield
// stay as they are; the caller sets LevelNo and then calls NextLevel.
template <class Host>
void BasicGameEngine<Host>::SetLevelSet(const LevelCollection& levels) {
  LevelMaps.clear();
  LevelPasswords.clear();
  LevelCharges.clear();
  LevelFields.clear();
  for (const LevelEntry& level : levels) {
    LevelMaps.push_back(level.Map);
    // Stored scrambled: JumpToPassword compares scrambled texts, and NextLevel unscrambles the
    // entry for the panel.
    LevelPasswords.push_back(GameScrambler::kodieren(level.Password));
    LevelCharges.push_back(level.Charges);
    LevelFields.push_back(level.Fields);
  }
  LevelCount = static_cast<int>(levels.size());
}

template <class Host>
void BasicGameEngine<Host>::NextLevel() {
  const int wanted = LevelNo + 1;
  // The four arrays are public; an entry is there only when all four hold it.
  const auto count = static_cast<int>(
      std::min({LevelMaps.size(), LevelPasswords.size(), LevelCharges.size(), LevelFields.size()}));
  if (wanted < 1 || wanted > count) {
    // Callers change LevelNo before they call, so a refusal sets it back to the level that still
    // lies on the playfield. Both refusals return before a cell or counter has changed.
    LevelNo = laidLevelNo_;
    host_.ShowError(Format(TextId::LevelDoesNotExist, {{"level", wanted}}));
    return;
  }
  const std::size_t i = static_cast<std::size_t>(wanted - 1);
  if (const auto unplayable = CheckPlayable(wanted, LevelMaps[i])) {
    LevelNo = laidLevelNo_;
    host_.ShowMessage(*unplayable, Text(TextId::ErrorCaption));
    return;
  }

  LevelNo = wanted;
  laidLevelNo_ = wanted;
  PictureNo = 0;
  SunsLeft = 0;
  ChargeCol = ChargeRow = FieldCol = FieldRow = -1;
  ChargesLeft = LevelCharges[i];
  FieldsLeft = LevelFields[i];
  // Sets the border ring, which LayMap does not write; the visible cells are all overwritten by
  // the map.
  Playfield.Fill(CellWall);
  LayMap(LevelMaps[i], Playfield);
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      const CellKind kind = Playfield(c, r);
      if (kind == CellPlayer) {
        // The player's place is kept in pixels but the earth's in cells: in column 10 PlayerX is
        // 320, while EarthCol would be 10.
        PlayerX = TileSize * c;
        PlayerY = TileSize * r;
      } else if (CollectedKinds.Has(kind)) {
        ++SunsLeft;
      } else if (GoalKinds.Has(kind)) {
        EarthCol = c;
        EarthRow = r;
      }
    }
  }
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      host_.DrawTile(Playfield(c, r), TileSize * c, TileSize * r);
    }
  }
  host_.SetPanel(1, CountPanel(ChargesLeft));
  host_.SetPanel(2, CountPanel(FieldsLeft));
  host_.SetPanel(0, CountPanel(SunsLeft));
  host_.SetPanel(
      3, Format(TextId::LevelPanel,
                {{"level", LevelNo},
                 {"password", CodePageToUtf8(GameScrambler::dekodieren(LevelPasswords[i]))}}));
  host_.PresentPlayfield();
}

template <class Host>
void BasicGameEngine<Host>::Restart() {
  // NextLevel adds the one back: level 5 becomes 4 here and is laid as 5 again, with suns, charges
  // and energy fields set afresh.
  LevelNo = LevelNo - 1;
  NextLevel();
}

template <class Host>
void BasicGameEngine<Host>::JumpToPassword(std::string_view typed) {
  const std::string scrambled = GameScrambler::kodieren(typed);
  for (std::size_t i = 0; i < LevelPasswords.size(); ++i) {
    // The search goes on after a match, so of two levels with the same password the later one is
    // chosen. Without a match LevelNo stays, and Restart lays the current level again.
    if (LevelPasswords[i] == scrambled) LevelNo = static_cast<int>(i) + 1;
  }
  Restart();
}

template <class Host>
void BasicGameEngine<Host>::JumpToTypedPassword(std::string_view utf8) {
  // The stored passwords are in the game's code page, so typed UTF-8 has to be converted before it
  // is scrambled and compared.
  if (const auto typed = Utf8ToCodePage(utf8)) {
    JumpToPassword(*typed);
  } else {
    Restart();  // no level file can hold that password
  }
}

}  // namespace quorbel

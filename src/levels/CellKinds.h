#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "texts/TextId.h"

namespace quorbel {

// The kinds of a playfield cell. Each number is also the index of the cell's picture in the
// image list and the digit that stands for the cell in a LevelString.
enum CellKind : std::int32_t {
  CellPlayer = 0,
  CellStardust = 1,
  CellMoon = 2,
  CellSun = 3,
  CellWall = 4,
  CellEmpty = 5,
  CellEarth = 6,
  CellCharge = 7,
  CellEnergyField = 8,
};

// What a step of the player onto a cell of the kind does.
enum class Step : std::uint8_t {
  Blocked,      // he cannot step onto it (a moon he may push: a rule of its own)
  Enters,       // he stands on it, and nothing else changes
  CollectsSun,  // he stands on it and collects a sun: SunsLeft falls by one
  ReachesGoal,  // he stands on it, and the level is won there once every sun is collected
};

// What a moon does with a cell below it.
enum class UnderMoon : std::uint8_t {
  FallsInto,  // the moon falls into it
  RollsOff,   // it holds the moon up, and the moon rolls off sideways where there is room
  StaysPut,   // the moon rests on it and stays
};

// A place in a row of pictures (the editor's palette, the help window's pictures), counted
// from the left; NoPlace keeps the kind out of that row.
inline constexpr int NoPlace = -1;

// A kind's picture in the help window: its place in the row and the text a click on it shows.
struct HelpPicture {
  int place = NoPlace;
  TextId text{};  // read only where the kind has a place
};
inline constexpr HelpPicture NoHelp{};

// Everything the program knows of one cell kind: the rules, the maps, the pictures, the editor
// and the help read it from here, so that a kind is described in one row.
struct CellKindInfo {
  CellKind kind;
  char digit;            // the kind in a LevelString
  int picture;           // the kind's picture in the image list
  Step step;             // what the player's step onto it does
  bool keptUnderPlayer;  // it keeps its kind while he stands on it; else it becomes CellPlayer
  UnderMoon underMoon;
  bool clearedByBlast;  // a blast leaves a free cell of it
  int palette;          // its place in the editor's palette
  HelpPicture help;     // its picture in the help window
  TextId name;          // its name, as the editor's status line shows it
};

// The cell kinds by their numbers, a row a kind: kind, digit, picture; the player's step onto
// it, whether it stays under him; what a moon does on it; whether a blast clears it; its
// palette place; its help picture; its name.
// clang-format off
inline constexpr auto CellKinds = std::to_array<CellKindInfo>({
    {CellPlayer, '0', 0, Step::Blocked, false, UnderMoon::StaysPut, true,
     0, {0, TextId::HelpPlayer}, TextId::StatusKindPlayer},
    {CellStardust, '1', 1, Step::Enters, false, UnderMoon::RollsOff, true,
     3, {1, TextId::HelpStardust}, TextId::StatusKindStardust},
    {CellMoon, '2', 2, Step::Blocked, false, UnderMoon::RollsOff, true,
     6, {2, TextId::HelpMoon}, TextId::StatusKindMoon},
    {CellSun, '3', 3, Step::CollectsSun, false, UnderMoon::RollsOff, true,
     4, {3, TextId::HelpSun}, TextId::StatusKindSun},
    {CellWall, '4', 4, Step::Blocked, false, UnderMoon::RollsOff, true,
     5, {4, TextId::HelpWall}, TextId::StatusKindWall},
    {CellEmpty, '5', 5, Step::Enters, false, UnderMoon::FallsInto, true,
     2, NoHelp, TextId::StatusKindEmpty},
    {CellEarth, '6', 6, Step::ReachesGoal, true, UnderMoon::RollsOff, true,
     1, {5, TextId::HelpEarth}, TextId::StatusKindEarth},
    {CellCharge, '7', 7, Step::Enters, true, UnderMoon::RollsOff, true,
     NoPlace, {6, TextId::HelpCharge}, TextId::StatusKindCharge},
    {CellEnergyField, '8', 8, Step::Enters, true, UnderMoon::RollsOff, true,
     NoPlace, {7, TextId::HelpField}, TextId::StatusKindEnergyField},
});
// clang-format on

inline constexpr int CellKindCount = static_cast<int>(CellKinds.size());

// Row k describes kind k, which is picture k and digit k.
constexpr bool CellKindsInOrder() {
  for (std::size_t k = 0; k < CellKinds.size(); ++k) {
    const CellKindInfo& info = CellKinds[k];
    if (info.kind != static_cast<int>(k) || info.picture != info.kind ||
        info.digit != '0' + info.kind) {
      return false;
    }
  }
  return true;
}
static_assert(CellKindsInOrder(), "row k of CellKinds must be kind, picture and digit k");
static_assert(CellPlayer == 0 && CellStardust == 1 && CellMoon == 2 && CellSun == 3 &&
                  CellWall == 4 && CellEmpty == 5 && CellEarth == 6 && CellCharge == 7 &&
                  CellEnergyField == 8,
              "the numbers of the cell kinds are those of the level files");

// The picture after the kinds' own: the player with half-closed eyes, drawn when an attempt is
// lost. No cell ever holds it.
inline constexpr int PictureHitPlayer = CellKindCount;
// The pictures of the image list: one a kind, and the hit player's.
inline constexpr int PictureCount = CellKindCount + 1;

// Pictures of the side-view list, drawn after the Right and Left keys.
inline constexpr int SideViewRight = 0;
inline constexpr int SideViewLeft = 1;

static_assert(CellKinds.size() <= 32, "a set of kinds is 32 bits wide");

// A set of cell kinds, one bit a kind, so that a rule asks with one shift.
class KindSet {
 public:
  // The kinds whose row `has` holds for.
  template <class Has>
  static constexpr KindSet Where(Has has) {
    KindSet set;
    for (const CellKindInfo& info : CellKinds) {
      if (has(info)) set.bits_ |= std::uint32_t{1} << info.kind;
    }
    return set;
  }

  // `kind` is a number from 0 to 31: a grid holds the digits of a map alone. A digit that is
  // no kind (the editor's 9) is in no set.
  constexpr bool Has(CellKind kind) const {
    return ((bits_ >> static_cast<std::uint32_t>(kind)) & 1u) != 0;
  }

 private:
  std::uint32_t bits_ = 0;
};

// The kinds by the rules' questions, as the table answers them.
inline constexpr KindSet EnterableKinds =
    KindSet::Where([](auto& k) { return k.step != Step::Blocked; });
// Kinds the player steps onto with nothing but his place changing.
inline constexpr KindSet PlainFloorKinds =
    KindSet::Where([](auto& k) { return k.step == Step::Enters; });
inline constexpr KindSet CollectedKinds =
    KindSet::Where([](auto& k) { return k.step == Step::CollectsSun; });
inline constexpr KindSet GoalKinds =
    KindSet::Where([](auto& k) { return k.step == Step::ReachesGoal; });
inline constexpr KindSet KeptKinds = KindSet::Where([](auto& k) { return k.keptUnderPlayer; });
inline constexpr KindSet BlastClearedKinds =
    KindSet::Where([](auto& k) { return k.clearedByBlast; });
inline constexpr KindSet RollOffKinds =
    KindSet::Where([](auto& k) { return k.underMoon == UnderMoon::RollsOff; });

namespace cell_kinds {

// How many kinds take a place in a row of pictures, `place` giving each kind's.
template <class Place>
constexpr std::size_t PlacesTaken(Place place) {
  std::size_t count = 0;
  for (const CellKindInfo& info : CellKinds) count += place(info) != NoPlace;
  return count;
}

// The kinds in the order of their places in the row.
template <std::size_t Count, class Place>
constexpr std::array<CellKind, Count> InPlaces(Place place) {
  std::array<CellKind, Count> kinds{};
  for (const CellKindInfo& info : CellKinds) {
    if (place(info) != NoPlace) kinds[static_cast<std::size_t>(place(info))] = info.kind;
  }
  return kinds;
}

// Whether the places taken are 0, 1, 2 ... each once.
template <class Place>
constexpr bool PlacesInARow(Place place) {
  const std::size_t count = PlacesTaken(place);
  std::array<int, CellKinds.size()> kindsAt{};
  for (const CellKindInfo& info : CellKinds) {
    const int at = place(info);
    if (at == NoPlace) continue;
    if (at < 0 || static_cast<std::size_t>(at) >= count) return false;
    ++kindsAt[static_cast<std::size_t>(at)];
  }
  for (std::size_t at = 0; at < count; ++at) {
    if (kindsAt[at] != 1) return false;
  }
  return true;
}

inline constexpr auto PalettePlace = [](const CellKindInfo& info) { return info.palette; };
inline constexpr auto HelpPlace = [](const CellKindInfo& info) { return info.help.place; };
static_assert(PlacesInARow(PalettePlace), "the palette places must be 0, 1, 2 ... each once");
static_assert(PlacesInARow(HelpPlace), "the help places must be 0, 1, 2 ... each once");

}  // namespace cell_kinds

// Whether `digit` stands for a cell kind in a LevelString, and the kind it stands for.
constexpr bool IsCellKindDigit(char digit) {
  for (const CellKindInfo& info : CellKinds) {
    if (info.digit == digit) return true;
  }
  return false;
}
constexpr CellKind KindOfDigit(char digit) {
  return static_cast<CellKind>(digit - '0');
}

// The kinds of the editor's palette and of the help window's pictures, left to right.
inline constexpr auto PaletteKinds =
    cell_kinds::InPlaces<cell_kinds::PlacesTaken(cell_kinds::PalettePlace)>(
        cell_kinds::PalettePlace);
inline constexpr auto HelpKinds =
    cell_kinds::InPlaces<cell_kinds::PlacesTaken(cell_kinds::HelpPlace)>(cell_kinds::HelpPlace);

}  // namespace quorbel

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameEngineFwd.h"
#include "engine/GameHost.h"
#include "engine/KeyCodes.h"
#include "engine/Outcome.h"
#include "engine/PlayState.h"
#include "engine/QuietHost.h"
#include "levels/CellKinds.h"
#include "levels/LevelCollection.h"
#include "levels/PlayfieldGrid.h"

namespace quorbel {

// The rules of the game and its whole state, free of any window toolkit. One object lives as
// long as the game window; every outside effect goes through the host. The state variables
// and rules keep the game's German and English names (SunsLeft, Steinefallen, sprengung ...),
// the names the play command's JSON output uses as well.
//
// The host is a parameter of the rules, and the rules exist twice: GameEngine talks to the
// GameHost interface (the game window, the headless player, the tests' recording host), and
// QuietEngine to the QuietHost, whose calls are inline and empty, so that the solver's tick
// costs what reading the cells costs. Both are instantiated in GameEngine.cpp.
//
// Re-entrancy: a tick hands control to the message loop before each cell, so FormKeyDown,
// NextLevel or a password jump may run in the middle of Steinefallen. Every rule reads the
// cells afresh, and a tick that is started while another runs returns at once.
//
// The position of the level being played is the engine's base, a PlayState (Playfield,
// PlayerX, SunsLeft, ChargeCol ...), which a search copies in and out whole.
template <class Host>
class BasicGameEngine : public PlayState {
 public:
  explicit BasicGameEngine(Host& host);

  // --- The level set being played (entry i is level i + 1). ---
  int LevelCount = 0;
  int LevelNo = 0;  // 1-based number of the level being played
  std::vector<std::string> LevelMaps;
  std::vector<std::string> LevelPasswords;  // scrambled with GameScrambler::kodieren
  std::vector<std::uint8_t> LevelCharges;
  std::vector<std::uint8_t> LevelFields;

  // --- The level being played, beside its position (PlayState). ---
  int PictureNo = 0;  // number of the next playfield picture saved in this level

  // --- Timer and sound. ---
  // Whether the 20 ms fall timer runs; the engine switches it only through the host, which
  // keeps the window's timer in step.
  bool Timer1() const { return timer1_; }
  // The moons have stopped: no tick runs (a tick switches the timer off while it scans, and
  // lets messages through) and none is due.
  bool MoonsAtRest() const { return !timer1_ && !inTick_; }
  bool MoonMoved = false;
  int SoundPriority = 0;

  // Replace the level set by the nine built-in levels (LevelCount := 9). Lays nothing.
  void SetUpBuiltinLevels();
  // Replace the level set by a collection; its passwords are scrambled on the way in.
  // LevelCount := its size. Lays nothing: callers set LevelNo and call NextLevel.
  void SetLevelSet(const LevelCollection& levels);

  // Lay level LevelNo + 1 and leave LevelNo at that number. A missing level is reported through
  // the host's error box, a map that is not 240 cell digits with the message of CheckPlayable;
  // then nothing changes and LevelNo names the level on the playfield again.
  void NextLevel();

  // One key press in the game window; `key` is its code (engine/KeyCodes.h).
  void FormKeyDown(std::uint16_t key);

  // "Steine fallen" (stones fall): one tick of the fall timer, every moon that can move moves
  // one cell.
  void Steinefallen();
  // "runterfallen" (fall down): the moon at (c, r) falls straight into the free cell below.
  bool runterfallen(int c, int r) const;
  // "links runterfallen" (fall down to the left): the moon at (c, r) rolls down to the left.
  bool linksrunterfallen(int c, int r) const;
  // "rechts runterfallen" (fall down to the right): the moon at (c, r) rolls down to the right.
  bool rechtsrunterfallen(int c, int r) const;
  // "getroffen" (hit): a moon arriving at (c, r) hits the player standing right below it.
  bool getroffen(int c, int r) const;

  // "Sprengung" (blast): the pending charge goes off and clears the 3 x 3 cells around it.
  void sprengung();

  // "Gehe zu Level" confirmed with `typed` (bytes as typed): starts the highest-numbered level
  // whose password matches exactly, or restarts the level being played.
  void JumpToPassword(std::string_view typed);
  // The same with the text as typed in UTF-8, converted to the code page of level files; a
  // character the code page cannot hold matches no level.
  void JumpToTypedPassword(std::string_view utf8);

  // The status bar text of panel 0 to 2: eight blanks for the icon, then the number.
  static std::string CountPanel(int number);

 private:
  struct PlayerCell {
    int c, r;
  };
  PlayerCell PlayerCellNow() const { return {PlayerX / TileSize, PlayerY / TileSize}; }

  // Player moves (FormKeyDown).
  bool TryStep(int dc, int dr);
  void TryPush(int dc);
  void PlaceCharge();
  void RaiseEnergyField();
  void RedrawMarkedCells();
  void DrawPlayer(std::uint16_t key);
  void CheckLevelWon();

  // Moons (Steinefallen).
  bool UnderEnergyField(int c, int r) const;
  bool AnyMoonMayMove() const;
  void MoveMoon(int c, int r, int tc, int tr);

  void SetTimer1(bool enabled);
  // The attempt is lost for the reason `why` (HitByMoon, SunDestroyed or EarthDestroyed); the
  // player is drawn hit at (playerX, playerY).
  void LoseAttempt(int playerX, int playerY, Outcome why);
  void Restart();

  // Sounds by their priority rule.
  void PlayStepSound();
  void PlaySunSound();
  void PlayMoonSound(int priority);  // falling (2) and pushing (3) moons
  void PlayAlwaysSound(SoundId sound, int priority);

  Host& host_;
  bool timer1_ = false;
  int laidLevelNo_ = 0;  // the level on the playfield, 0 before the first one
  bool inTick_ = false;
};

extern template class BasicGameEngine<GameHost>;
extern template class BasicGameEngine<QuietHost>;

}  // namespace quorbel

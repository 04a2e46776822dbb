#pragma once

#include <cstddef>
#include <string>

#include "engine/Outcome.h"

namespace quorbel {

// The six sounds of the game. The host holds their WAV data.
enum class SoundId { Step, Hit, Sun, Moon, Blast, Field };
inline constexpr std::size_t SoundIdCount = static_cast<std::size_t>(SoundId::Field) + 1;

// The fall timer's interval in milliseconds, the desktop's Timer1.
inline constexpr int FallTimerInterval = 20;

// Everything the rules need from outside: drawing into the back buffer, showing it, the
// status bar, modal message boxes, the message loop, the fall timer and the sound output.
// The game window is one host, the headless player another, tests use a recording host.
// All texts are UTF-8.
class GameHost {
 public:
  // ProcessMessages may run key presses and menu commands, so the tick reads every cell
  // afresh after it.
  static constexpr bool Yields = true;

  virtual ~GameHost() = default;

  // Draw picture `picture` of the cell image list opaquely with its top-left corner at
  // (x, y) of the 640 x 384 back buffer; pixels outside the buffer are dropped.
  virtual void DrawTile(int picture, int x, int y) = 0;
  // The same with a picture of the side-view list (0 facing right, 1 facing left).
  virtual void DrawSideView(int picture, int x, int y) = 0;
  // Fill the 32 x 32 square with its top-left corner at (x, y) black.
  virtual void FillBlack(int x, int y) = 0;
  // Copy the whole back buffer onto the screen.
  virtual void PresentPlayfield() = 0;

  // Status bar panel 0 to 3.
  virtual void SetPanel(int panel, const std::string& text) = 0;
  // A modal message box with one OK button; returns when it is closed.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  // The standard error box, captioned with the application's title.
  virtual void ShowError(const std::string& text) = 0;
  // The attempt ended so; the message box that tells the player follows at once.
  virtual void AttemptEnded(Outcome outcome) = 0;
  // Let every pending window message be handled, then return.
  virtual void ProcessMessages() = 0;
  // Switch the fall timer (FallTimerInterval) on or off; switching it on starts a fresh
  // interval.
  virtual void SetTimer(bool enabled) = 0;

  // Play a sound, ending any that plays.
  virtual void PlaySound(SoundId sound) = 0;
  // Play a sound only if none plays; true when it started.
  virtual bool PlaySoundIfSilent(SoundId sound) = 0;
  virtual bool SoundPlaying() = 0;
};

}  // namespace quorbel

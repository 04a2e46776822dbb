#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/GameHost.h"

namespace quorbel {

// What the web host needs from the page around it: the playfield canvas, the status panels,
// the message box, the fall timer and Web Audio. The page's script implements it in the
// browser; tests implement it with a recording bridge.
class PageBridge {
 public:
  virtual ~PageBridge() = default;

  // Copy a rectangle of the back buffer onto the playfield canvas. `rgba` holds the whole
  // buffer, 640 x 384 pixels of four bytes (red, green, blue, alpha), rows from the top; only
  // the `width` x `height` pixels at (x, y) changed since the last call.
  virtual void Present(const std::uint8_t* rgba, int x, int y, int width, int height) = 0;
  virtual void SetPanel(int panel, const std::string& text) = 0;
  // Open the modal message box; the page calls WebGame::MessageClosed when it is closed.
  virtual void ShowMessageBox(const std::string& caption, const std::string& text, bool error) = 0;
  // Start (afresh) or stop the 20 ms interval whose ticks call WebGame::Tick.
  virtual void SetTimer(bool enabled) = 0;
  // Play a sound, cutting the one that plays.
  virtual void PlaySound(SoundId sound) = 0;
  virtual bool SoundPlaying() = 0;
};

}  // namespace quorbel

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

  // Copy the 640 x 384 pixels onto the playfield canvas: `size` bytes, four a pixel in the order
  // red, green, blue, alpha, rows from the top.
  virtual void Present(const std::uint8_t* rgba, std::size_t size) = 0;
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

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameHost.h"
#include "levels/CellKinds.h"
#include "levels/Message.h"
#include "levels/PlayfieldGeometry.h"

namespace quorbel {

// A host that records everything the engine asks of it. It keeps a model of the screen (the
// picture last drawn on each of the 20 x 12 cells), an ordered log of the effects whose order
// matters, and lets a test run work inside a yield of the tick or inside a message box, the
// two places where the real program runs nested event loops.
class RecordingHost : public GameHost {
 public:
  struct Draw {
    enum Kind { Tile, SideView, Black } kind;
    int picture, x, y;
    friend bool operator==(const Draw&, const Draw&) = default;
  };

  // Screen entries of the side views; a black fill shows like the free cell's picture.
  static constexpr int ScreenSideRight = 10 + SideViewRight;
  static constexpr int ScreenSideLeft = 10 + SideViewLeft;

  void DrawTile(int picture, int x, int y) override;
  void DrawSideView(int picture, int x, int y) override;
  void FillBlack(int x, int y) override;
  void PresentPlayfield() override;
  void SetPanel(int panel, const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  void AttemptEnded(Outcome outcome) override;
  void ProcessMessages() override;
  void SetTimer(bool enabled) override;
  void PlaySound(SoundId sound) override;
  bool PlaySoundIfSilent(SoundId sound) override;
  bool SoundPlaying() override { return playing; }

  // Run `work` once, inside the n-th yield from now (0 = the next one).
  void AtYield(int n, std::function<void()> work);
  // Forget what was recorded so far and count yields from 0 again; the screen, the sound
  // state and the work waiting for a yield stay.
  void ClearRecord();

  int Screen(int c, int r) const {
    return screen_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  }

  std::vector<Draw> draws;
  int presents = 0;
  std::array<std::string, 4> panels;
  std::vector<int> panelOrder;  // panel numbers in the order they were set
  std::vector<Message> messages;
  std::vector<std::string> errors;  // the texts of the standard error boxes
  std::vector<Outcome> outcomes;
  std::vector<bool> timerSwitches;
  bool timerOn = false;
  std::vector<SoundId> sounds;  // every sound started
  bool playing = false;         // a test sets it false to let the sound end
  int yields = 0;
  // Ordered effects: "tile P X Y" for the hit picture, "present", "sound N", "outcome N",
  // "message CAPTION".
  std::vector<std::string> log;
  // Called inside ShowMessage, as if the user waited before pressing OK.
  std::function<void(const Message&)> onMessage;

 private:
  void Paint(int value, int x, int y);

  std::array<std::array<int, PlayfieldRows>, PlayfieldColumns> screen_{};
  std::vector<std::pair<int, std::function<void()>>> pending_;
};

}  // namespace quorbel

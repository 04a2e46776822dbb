#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "resources/PlayfieldPixels.h"
#include "web/PageBridge.h"

namespace quorbel {

// The game window of the browser edition: the engine's host for a web page. It draws into
// its own back buffer with the pictures compiled in, as `quorbel-levels render` does, and
// hands every outside effect to the page through a PageBridge.
//
// The page is event-driven: a message box cannot stop the engine in the middle of a key
// press. The host keeps the desktop's order all the same: from the moment a box opens until
// the last pending box is closed, it shows nothing the rules do after it (frames and panels
// wait, the fall timer pauses, keys are dropped), and then shows the latest state. So the lost
// attempt stays on screen under "Autsch", and the next level appears only after "Ok".
class WebGame : public HeadlessHost {
 public:
  explicit WebGame(PageBridge& page);

  // As the desktop starts: the built-in levels, level 1 laid and shown.
  void Start();
  // A level link's collection in the plain file form: its first level starts. A link that
  // holds no playable level (`bytes` empty when the page could not decode it) gives a
  // message box, and the level being played goes on.
  void OpenLink(std::string_view bytes);
  // "Level laden" with the bytes of the chosen file, read as the game reads it.
  void LoadLevelFile(std::string_view bytes);
  // The file chosen for "Level laden" could not be read, or is larger than the desktop reads.
  void LevelFileUnreadable(const std::string& name, bool tooLarge);
  // "Über": the credits in a message box.
  void About();
  // "Gehe zu Level" confirmed with the text typed (UTF-8).
  void JumpToPassword(std::string_view typed);
  // "BildSpeichern": the name and bytes of the picture, Level<n>_<k>.bmp; the next picture of
  // the level gets the next number.
  struct SavedPicture {
    std::string name;
    std::string bytes;
  };
  SavedPicture SavePicture();

  void KeyDown(std::uint16_t key);
  void Tick();
  // The page closed the message box that is open.
  void MessageClosed();
  bool MessageOpen() const { return !boxes_.empty(); }

  const GameEngine& Engine() const { return engine_; }

  // --- GameHost ---
  void DrawTile(int picture, int x, int y) override;
  void DrawSideView(int picture, int x, int y) override;
  void FillBlack(int x, int y) override;
  void PresentPlayfield() override;
  void SetPanel(int panel, const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  void SetTimer(bool enabled) override;
  void PlaySound(SoundId sound) override;
  bool PlaySoundIfSilent(SoundId sound) override;
  bool SoundPlaying() override;

 private:
  void QueueBox(const Message& box);
  void OpenFirstBox();
  void ShowPendingFrame();
  void PresentFrame();
  // The pixels drawn since the last frame was presented.
  void MarkChanged(int x, int y);

  PageBridge& page_;
  GameEngine engine_;
  PlayfieldPixels buffer_;
  std::vector<std::uint8_t> frame_;  // the buffer as a canvas's image data: red, green, blue, alpha
  struct Region {
    int left = PlayfieldWidth, top = PlayfieldHeight, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
  } changed_;
  std::deque<Message> boxes_;  // the open box first
  bool timerOn_ = false;       // as the rules switched it
};

// The message box of a level link that holds no level the game can play.
inline constexpr char BrokenLinkText[] =
    "Der Link enthält kein Level, das gespielt werden kann. Er ist unvollständig oder "
    "beschädigt.\r\nEs werden die eingebauten Level gespielt.";
inline constexpr char BrokenLinkCaption[] = "Fehler";

}  // namespace quorbel

#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "engine/Tape.h"
#include "resources/PlayfieldPixels.h"
#include "web/PageBridge.h"

namespace quorbel {

// A canvas's image data of `count` pixels: red, green, blue, alpha, four bytes a pixel.
void ToCanvasBytes(const Pixel* pixels, int count, std::uint8_t* to);
// Picture `picture` of the image list (ImageList1) as a canvas's 32 x 32 image data. The page
// shows its own pictures (the status bar's icons, the pad, the help window, the wall strip)
// from these, so that it fetches none of them. Throws std::out_of_range for a picture number
// the game has not.
using CanvasPicture = std::array<std::uint8_t, std::size_t{TileSize} * TileSize * 4>;
CanvasPicture CanvasPictureOf(int picture);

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
  // A later visit of the page: the collection the page kept (CollectionBytes of that visit)
  // at level `levelNo`, without a box. A collection that cannot be read or played gives the
  // built-in levels, a level number out of range the collection's first level.
  void Resume(std::string_view collection, int levelNo);
  // A level link's collection in the plain file form: its first level starts. A link that
  // holds no level or fewer than its count (`bytes` empty when the page could not decode it)
  // gives its message box and the built-in levels; a collection with a level that cannot be
  // played (see FindUnplayableLevel) gives that level's message, and the level being played
  // goes on.
  void OpenLink(std::string_view bytes);
  // "Level laden" with the bytes of the chosen file, read as the game reads it.
  void LoadLevelFile(std::string_view bytes);
  // The file chosen for "Level laden" could not be read, or is larger than the desktop reads.
  void LevelFileUnreadable(const std::string& name, bool tooLarge);
  // "Testen" in the page's editor: the desktop's test run (LayTestSet). A replay stops, and
  // the test set becomes the collection the page keeps. True when it laid the level.
  bool TestLevels(const LevelCollection& levels, int levelNo, int levelCount);
  // "Vorspielen": level levelNo + 1 of `levels` laid alone, as "Testen" > "Level" lays it, and
  // `tape` (in the grammar of quorbel-levels play) played on it by ReplayTurn. A tape that
  // cannot be read gives its message box and lays nothing.
  void PlayTape(const LevelCollection& levels, int levelNo, const std::string& tape);
  // One turn of the replay, called at the pace of the fall timer: the next step of the tape
  // once the moons stand still and no box is open. Over once the tape is played; StoppedByKey
  // once, when a key of the player ended it, and Over after that.
  enum class Replay { Playing, Over, StoppedByKey };
  Replay ReplayTurn();
  // "Über": the credits in a message box.
  void About();
  // "Gehe zu Level" confirmed with the text typed (UTF-8).
  void JumpToPassword(std::string_view typed);
  // "BildSpeichern": the name and bytes of the picture, Level<n>_<k>.bmp. As the desktop
  // skips the names its folder holds, k counts on past every picture of level n saved so far,
  // also in an earlier attempt or (through SetSavedPictures) on an earlier visit.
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
  // The collection being played, for the page to keep: empty for the built-in levels, else a
  // scrambled level file (the passwords are not kept readable). `CollectionNo` counts the
  // collections laid, so that the page asks for the bytes only when it changed.
  std::string CollectionBytes() const;
  int CollectionNo() const { return collectionNo_; }
  // Level number -> the first picture number no saved picture of that level has.
  using SavedPictures = std::map<int, int>;
  const SavedPictures& Saved() const { return savedPictures_; }
  void SetSavedPictures(SavedPictures saved) { savedPictures_ = std::move(saved); }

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
  void PlayCollection(const LevelCollection& levels, int levelNo);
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
  std::deque<Message> boxes_;   // the open box first
  bool timerOn_ = false;        // as the rules switched it
  LevelCollection collection_;  // empty while the built-in levels are played
  int collectionNo_ = 0;
  SavedPictures savedPictures_;
  TapePlayer replay_;
  bool replaying_ = false;
  bool replayStoppedByKey_ = false;  // not yet told by ReplayTurn
};

}  // namespace quorbel

/*
 * Connects the rules in engine_ to a web page. The page calls in with keys, ticks, files, links
 * and closed boxes; the engine answers through the host overrides, which draw into buffer_ and
 * pass panels, boxes, timer and sounds to page_. The queue boxes_ is the gate between the two:
 * while it holds a box, drawing and panel texts are only recorded, and ShowPendingFrame delivers
 * them once it is empty. Code that lays another set of levels also updates collection_ and
 * collectionNo_, from which the page learns what to keep.
 */
#include "web/WebGame.h"

#include <algorithm>
#include <cerrno>

#include "engine/LevelSetLoading.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/LevelMap.h"
#include "resources/CellArt.h"
#include "texts/ProgramVersion.h"
#include "texts/Text.h"

namespace quorbel {

// A Pixel holds alpha in its top byte, then red, green and blue, so the shifts give the canvas
// order on a machine of either byte order: 0xFF102030 becomes 10 20 30 FF.
void ToCanvasBytes(const Pixel* pixels, int count, std::uint8_t* to) {
  for (const Pixel* pixel = pixels; pixel != pixels + count; ++pixel, to += 4) {
    to[0] = static_cast<std::uint8_t>(*pixel >> 16);
    to[1] = static_cast<std::uint8_t>(*pixel >> 8);
    to[2] = static_cast<std::uint8_t>(*pixel);
    to[3] = static_cast<std::uint8_t>(*pixel >> 24);
  }
}

CanvasPicture CanvasPictureOf(int picture) {
  // A negative number turns into a huge index in the cast, so at() rejects it as well.
  const TilePixels& pixels = GameCellArt().ImageList1.at(static_cast<std::size_t>(picture));
  CanvasPicture bytes;
  ToCanvasBytes(pixels.data(), static_cast<int>(pixels.size()), bytes.data());
  return bytes;
}

WebGame::WebGame(PageBridge& page)
    : page_(page), engine_(*this), frame_(std::size_t{PlayfieldWidth} * PlayfieldHeight * 4) {}

void WebGame::Start() {
  engine_.PictureNo = 0;
  PlayCollection({}, 1);
}

namespace {

bool Playable(const LevelFileContents& contents) {
  return !contents.levels.empty() && !FindUnplayableLevel(contents);
}

}  // namespace

void WebGame::Resume(std::string_view collection, int levelNo) {
  if (collection.empty()) {
    PlayCollection({}, levelNo);
    return;
  }
  const LevelFileContents contents = ReadScrambledLevelFile(collection);
  if (Playable(contents)) {
    PlayCollection(contents.levels, levelNo);
  } else {
    // The kept level number belonged to the refused collection, so it is not used for the built-in
    // levels.
    PlayCollection({}, 1);
  }
}

void WebGame::OpenLink(std::string_view bytes) {
  const LevelFileContents contents = ReadPlainLevelFile(bytes);
  // A link cut short holds fewer levels than its count.
  if (contents.levels.empty() || contents.MissingLevels()) {
    // The box is queued before Start, so the first built-in level is laid behind it and shows only
    // when the box is closed.
    ShowMessage(Text(TextId::BrokenLink), Text(TextId::ErrorCaption));
    Start();
    return;
  }
  // A whole collection with a level that cannot be played is refused as "Level laden" refuses
  // it: the level being played goes on.
  if (const auto unplayable = FindUnplayableLevel(contents)) {
    ShowMessage(*unplayable, Text(TextId::ErrorCaption));
    return;
  }
  PlayCollection(contents.levels, 1);
}

void WebGame::LoadLevelFile(std::string_view bytes) {
  const LevelFileContents contents = ReadScrambledLevelFile(bytes);
  // A refused set leaves collection_ and its number as they were, matching the level that is still
  // being played.
  if (LoadLevelSet(engine_, *this, contents)) {
    collection_ = contents.levels;
    ++collectionNo_;
  }
}

// An empty collection stands for the built-in levels.
void WebGame::PlayCollection(const LevelCollection& levels, int levelNo) {
  collection_ = levels;
  ++collectionNo_;
  if (levels.empty()) {
    engine_.SetUpBuiltinLevels();
  } else {
    engine_.SetLevelSet(levels);
  }
  // LevelNo is set one below the wanted level because NextLevel moves on to it: 3 is stored as 2.
  // The range check needs the LevelCount of the new set, so it must follow the set-up above.
  engine_.LevelNo = levelNo >= 1 && levelNo <= engine_.LevelCount ? levelNo - 1 : 0;
  engine_.NextLevel();
}

bool WebGame::TestLevels(const LevelCollection& levels, int levelNo, int levelCount) {
  // Cleared before the levels are laid, so a replay ends even when the test set is refused.
  replaying_ = replayStoppedByKey_ = false;
  if (!LayTestSet(engine_, *this, levels, levelNo, levelCount)) return false;
  collection_ = levels;
  ++collectionNo_;
  return true;
}

void WebGame::PlayTape(const LevelCollection& levels, int levelNo, const std::string& tape) {
  // The tape is read first, so an unreadable one leaves the current level and a running replay
  // untouched.
  auto steps = ReplaySteps(*this, tape);
  if (!steps || !TestLevels(levels, levelNo, levelNo)) return;
  replay_ = TapePlayer(std::move(*steps));
  // Set only after TestLevels, which clears it.
  replaying_ = true;
}

WebGame::Replay WebGame::ReplayTurn() {
  // Asked before replaying_, which KeyDown has already cleared by then; the other order would
  // report Over.
  if (replayStoppedByKey_) {
    replayStoppedByKey_ = false;
    return Replay::StoppedByKey;
  }
  if (!replaying_) return Replay::Over;
  if (MessageOpen()) return Replay::Playing;
  // After the last key moons may still be falling, so the replay counts as over only when they
  // rest too.
  if (!PlayReplayStep(engine_, replay_, false) && replay_.AtEnd() && engine_.MoonsAtRest()) {
    replaying_ = false;
    return Replay::Over;
  }
  return Replay::Playing;
}

std::string WebGame::CollectionBytes() const {
  return collection_.empty() ? std::string{} : WriteScrambledLevelFile(collection_);
}

void WebGame::LevelFileUnreadable(const std::string& name, bool tooLarge) {
  ShowError(FileProblemText({name, FileAction::Read, tooLarge ? EFBIG : EIO}));
}

void WebGame::About() {
  ShowMessage(Format(TextId::AboutText, {{"version", ProgramVersion}}), Text(TextId::AboutCaption));
}

void WebGame::JumpToPassword(std::string_view typed) {
  engine_.JumpToTypedPassword(typed);
}

WebGame::SavedPicture WebGame::SavePicture() {
  // The map entry starts at 0 for a level without saved pictures. With PictureNo 2 and firstFree 5
  // the picture gets number 5, and both counters go to 6.
  int& firstFree = savedPictures_[engine_.LevelNo];
  const int number = std::max(engine_.PictureNo, firstFree);
  engine_.PictureNo = firstFree = number + 1;
  return {"Level" + std::to_string(engine_.LevelNo) + "_" + std::to_string(number) + ".bmp",
          buffer_.BmpBytes()};
}

// While a box is open the desktop's key presses go to the box, not to the game.
void WebGame::KeyDown(std::uint16_t key) {
  if (MessageOpen()) return;
  replayStoppedByKey_ = replaying_;  // the player takes over
  replaying_ = false;
  engine_.FormKeyDown(key);
}

void WebGame::Tick() {
  if (MessageOpen()) return;
  engine_.Steinefallen();
}

void WebGame::MessageClosed() {
  if (boxes_.empty()) return;
  // The open box stays at the front until here, which is what keeps MessageOpen true while the
  // page shows it.
  boxes_.pop_front();
  if (boxes_.empty()) {
    ShowPendingFrame();
  } else {
    OpenFirstBox();
  }
}

void WebGame::QueueBox(const Message& box) {
  boxes_.push_back(box);
  if (boxes_.size() > 1) return;
  // Goes to the page directly, not through the SetTimer override, so timerOn_ keeps what the rules
  // want and ShowPendingFrame can restore it.
  page_.SetTimer(false);
  OpenFirstBox();
}

void WebGame::OpenFirstBox() {
  const Message& box = boxes_.front();
  page_.ShowMessageBox(box.Caption, box.Text, box.Kind == MessageKind::Error);
}

// What the rules did while the boxes were open appears at once when the last one closes.
void WebGame::ShowPendingFrame() {
  for (int panel = 0; panel < static_cast<int>(panels.size()); ++panel) {
    page_.SetPanel(panel, panels[static_cast<std::size_t>(panel)]);
  }
  PresentFrame();
  if (timerOn_) page_.SetTimer(true);
}

void WebGame::DrawTile(int picture, int x, int y) {
  DrawCellPicture(buffer_.Rows(), picture, x, y);
  MarkChanged(x, y);
}

void WebGame::DrawSideView(int picture, int x, int y) {
  DrawSideViewPicture(buffer_.Rows(), picture, x, y);
  MarkChanged(x, y);
}

void WebGame::FillBlack(int x, int y) {
  FillBlackSquare(buffer_.Rows(), x, y);
  MarkChanged(x, y);
}

void WebGame::PresentPlayfield() {
  if (!MessageOpen()) PresentFrame();
}

// Grows one rectangle around all squares drawn since the last frame, clipped to the playfield. The
// empty region starts inverted (left 640, right 0), so the first square sets it: a tile at 32, 64
// gives 32 to 64 across and 64 to 96 down. A second at 96, 64 moves right to 128, taking in the
// gap between them.
void WebGame::MarkChanged(int x, int y) {
  changed_.left = std::max(0, std::min(changed_.left, x));
  changed_.top = std::max(0, std::min(changed_.top, y));
  changed_.right = std::min(PlayfieldWidth, std::max(changed_.right, x + TileSize));
  changed_.bottom = std::min(PlayfieldHeight, std::max(changed_.bottom, y + TileSize));
}

// A canvas takes its pixels as bytes in the order red, green, blue, alpha. A key press changes
// a few cells, so only the rectangle around them is converted and copied.
void WebGame::PresentFrame() {
  if (changed_.Empty()) return;
  const PixelRows rows = buffer_.Rows();
  for (int y = changed_.top; y < changed_.bottom; ++y) {
    const Pixel* line = rows.first + rows.stride * static_cast<std::size_t>(y);
    // frame_ has the full playfield width whatever the rectangle: row 64, column 32 starts at byte
    // (64 * 640 + 32) * 4 = 163968. Bytes outside the rectangle keep their values from earlier
    // frames.
    std::uint8_t* to = frame_.data() + (static_cast<std::size_t>(y) * PlayfieldWidth +
                                        static_cast<std::size_t>(changed_.left)) *
                                           4;
    ToCanvasBytes(line + changed_.left, changed_.right - changed_.left, to);
  }
  page_.Present(frame_.data(), changed_.left, changed_.top, changed_.right - changed_.left,
                changed_.bottom - changed_.top);
  changed_ = Region{};
}

void WebGame::SetPanel(int panel, const std::string& text) {
  // Recorded even while a box is open, since ShowPendingFrame sends the texts from there.
  HeadlessHost::SetPanel(panel, text);
  if (!MessageOpen()) page_.SetPanel(panel, text);
}

void WebGame::ShowMessage(const std::string& text, const std::string& caption) {
  HeadlessHost::ShowMessage(text, caption);
  QueueBox(messages.back());
}

void WebGame::ShowError(const std::string& text) {
  HeadlessHost::ShowError(text);
  QueueBox(messages.back());
}

void WebGame::SetTimer(bool enabled) {
  // Remembered even while a box is open; the page hears of it when the last one closes.
  timerOn_ = enabled;
  if (!MessageOpen()) page_.SetTimer(enabled);
}

void WebGame::PlaySound(SoundId sound) {
  // Sounds do not wait for open boxes, unlike frames and panels.
  page_.PlaySound(sound);
}

bool WebGame::PlaySoundIfSilent(SoundId sound) {
  if (page_.SoundPlaying()) return false;
  page_.PlaySound(sound);
  return true;
}

bool WebGame::SoundPlaying() {
  return page_.SoundPlaying();
}

}  // namespace quorbel

/*
 * Implements the engine's host by writing down each request instead of showing or playing
 * anything. Drawing calls go to the draw list and, through Paint, to a model of the screen;
 * effects whose order matters also go to one shared log. ProcessMessages counts yields and runs
 * the work that AtYield queued for them.
 */
#include "support/RecordingHost.h"

#include <utility>

namespace quorbel {

void RecordingHost::Paint(int value, int x, int y) {
  // The back buffer drops what falls outside it.
  if (x < 0 || y < 0 || x >= PlayfieldWidth || y >= PlayfieldHeight) return;
  // x and y are pixels; the division finds the cell, and the check above keeps both indices in
  // range.
  screen_[static_cast<std::size_t>(x / TileSize)][static_cast<std::size_t>(y / TileSize)] = value;
}

void RecordingHost::DrawTile(int picture, int x, int y) {
  draws.push_back({Draw::Tile, picture, x, y});
  if (picture == PictureHitPlayer) {
    log.push_back("tile 9 " + std::to_string(x) + " " + std::to_string(y));
  }
  Paint(picture, x, y);
}

void RecordingHost::DrawSideView(int picture, int x, int y) {
  draws.push_back({Draw::SideView, picture, x, y});
  // The offset of 10 is the one in ScreenSideRight and ScreenSideLeft.
  Paint(10 + picture, x, y);
}

void RecordingHost::FillBlack(int x, int y) {
  draws.push_back({Draw::Black, CellEmpty, x, y});
  Paint(CellEmpty, x, y);
}

void RecordingHost::PresentPlayfield() {
  ++presents;
  log.push_back("present");
}

void RecordingHost::SetPanel(int panel, const std::string& text) {
  // at() throws for a panel number outside 0 to 3.
  panels.at(static_cast<std::size_t>(panel)) = text;
  panelOrder.push_back(panel);
}

void RecordingHost::ShowMessage(const std::string& text, const std::string& caption) {
  messages.push_back({caption, text});
  log.push_back("message " + caption);
  if (onMessage) onMessage(messages.back());
}

void RecordingHost::ShowError(const std::string& text) {
  errors.push_back(text);
}

void RecordingHost::AttemptEnded(Outcome outcome) {
  outcomes.push_back(outcome);
  log.push_back("outcome " + std::to_string(static_cast<int>(outcome)));
}

void RecordingHost::ProcessMessages() {
  // Counted before the work runs, so a yield nested inside that work gets the next number.
  const int now = yields++;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].first != now) continue;
    // Taken out of the list before the call, because the work may itself queue more or yield
    // again, which changes pending_.
    auto work = std::move(pending_[i].second);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    work();
    return;
  }
}

void RecordingHost::SetTimer(bool enabled) {
  timerSwitches.push_back(enabled);
  timerOn = enabled;
}

void RecordingHost::PlaySound(SoundId sound) {
  sounds.push_back(sound);
  playing = true;
  log.push_back("sound " + std::to_string(static_cast<int>(sound)));
}

bool RecordingHost::PlaySoundIfSilent(SoundId sound) {
  if (playing) return false;
  PlaySound(sound);
  return true;
}

void RecordingHost::AtYield(int n, std::function<void()> work) {
  // After three yields, n = 0 stores 3, the number the next ProcessMessages takes.
  pending_.emplace_back(yields + n, std::move(work));
}

void RecordingHost::ClearRecord() {
  draws.clear();
  presents = 0;
  panelOrder.clear();
  messages.clear();
  errors.clear();
  outcomes.clear();
  timerSwitches.clear();
  sounds.clear();
  log.clear();
  // Keeps the remaining distance: work due at yield 7 when 5 have passed becomes due at 2.
  for (auto& work : pending_) work.first -= yields;
  yields = 0;
}

}  // namespace quorbel

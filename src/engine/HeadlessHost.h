#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/GameHost.h"
#include "levels/Message.h"

namespace quorbel {

// A host that draws nothing and plays nothing: it keeps the status panels and answers every
// message box with OK at once, remembering what was shown and how each attempt ended.
class HeadlessHost : public GameHost {
 public:
  void DrawTile(int, int, int) override {}
  void DrawSideView(int, int, int) override {}
  void FillBlack(int, int) override {}
  void PresentPlayfield() override {}
  void SetPanel(int panel, const std::string& text) override {
    panels.at(static_cast<std::size_t>(panel)) = text;
  }
  void ShowMessage(const std::string& text, const std::string& caption) override {
    messages.push_back({caption, text});
  }
  void ShowError(const std::string& text) override { messages.push_back(ErrorMessage(text)); }
  void AttemptEnded(Outcome outcome) override { outcomes.push_back(outcome); }
  void ProcessMessages() override {}
  void SetTimer(bool) override {}
  void PlaySound(SoundId) override {}
  bool PlaySoundIfSilent(SoundId) override { return true; }
  bool SoundPlaying() override { return false; }

  std::array<std::string, 4> panels;
  std::vector<Message> messages;
  std::vector<Outcome> outcomes;
};

}  // namespace quorbel

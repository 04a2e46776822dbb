// The entry points of the page's WebAssembly module, and the PageBridge that calls the page's
// script. Compiled only by emscripten: the page's script (web/quorbel.js) sets Module.page
// before it calls quorbel_start and calls the functions below through Module._quorbel_...
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/HelpTexts.h"
#include "engine/StateJson.h"
#include "engine/Tape.h"
#include "web/WebGame.h"

namespace {

// clang-format off
EM_JS(void, PagePresent, (const std::uint8_t* pixels, int x, int y, int width, int height), {
  Module.page.present(pixels, x, y, width, height);
});
EM_JS(void, PageSetPanel, (int panel, const char* text), {
  Module.page.setPanel(panel, UTF8ToString(text));
});
EM_JS(void, PageShowMessageBox, (const char* caption, const char* text, int error), {
  Module.page.showMessageBox(UTF8ToString(caption), UTF8ToString(text), error !== 0);
});
EM_JS(void, PageSetTimer, (int enabled), { Module.page.setTimer(enabled !== 0); });
EM_JS(void, PagePlaySound, (int sound), { Module.page.playSound(sound); });
EM_JS(int, PageSoundPlaying, (), { return Module.page.soundPlaying() ? 1 : 0; });
// clang-format on

class ScriptBridge : public quorbel::PageBridge {
 public:
  void Present(const std::uint8_t* rgba, int x, int y, int width, int height) override {
    PagePresent(rgba, x, y, width, height);
  }
  void SetPanel(int panel, const std::string& text) override { PageSetPanel(panel, text.c_str()); }
  void ShowMessageBox(const std::string& caption, const std::string& text, bool error) override {
    PageShowMessageBox(caption.c_str(), text.c_str(), error ? 1 : 0);
  }
  void SetTimer(bool enabled) override { PageSetTimer(enabled ? 1 : 0); }
  void PlaySound(quorbel::SoundId sound) override { PagePlaySound(static_cast<int>(sound)); }
  bool SoundPlaying() override { return PageSoundPlaying() != 0; }
};

// The one game of the page, as the desktop program has one game window.
struct Page {
  ScriptBridge bridge;
  quorbel::WebGame game{bridge};
  quorbel::WebGame::SavedPicture saved;  // the last "BildSpeichern", until the page took it
  std::string answer;                    // the last answer of quorbel_state or quorbel_tape
};

Page& ThePage() {
  static const auto page = std::make_unique<Page>();
  return *page;
}

std::string_view Bytes(const char* data, int size) {
  return {data, static_cast<std::size_t>(size)};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void quorbel_start() {
  ThePage().game.Start();
}

EMSCRIPTEN_KEEPALIVE void quorbel_open_link(const char* data, int size) {
  ThePage().game.OpenLink(Bytes(data, size));
}

EMSCRIPTEN_KEEPALIVE void quorbel_load_level_file(const char* data, int size) {
  ThePage().game.LoadLevelFile(Bytes(data, size));
}

EMSCRIPTEN_KEEPALIVE void quorbel_level_file_unreadable(const char* name, int tooLarge) {
  ThePage().game.LevelFileUnreadable(name, tooLarge != 0);
}

EMSCRIPTEN_KEEPALIVE void quorbel_about() {
  ThePage().game.About();
}

// The help window's text of picture `index` (0 to 7), or its first text for -1.
EMSCRIPTEN_KEEPALIVE const char* quorbel_help_text(int index) {
  if (index < 0 || index >= static_cast<int>(quorbel::HelpTexts.size())) {
    return quorbel::HelpStartText;
  }
  return quorbel::HelpTexts[static_cast<std::size_t>(index)];
}

EMSCRIPTEN_KEEPALIVE void quorbel_jump(const char* typed) {
  ThePage().game.JumpToPassword(typed);
}

EMSCRIPTEN_KEEPALIVE void quorbel_key(int key) {
  ThePage().game.KeyDown(static_cast<std::uint16_t>(key));
}

EMSCRIPTEN_KEEPALIVE void quorbel_tick() {
  ThePage().game.Tick();
}

EMSCRIPTEN_KEEPALIVE void quorbel_message_closed() {
  ThePage().game.MessageClosed();
}

// "BildSpeichern": the picture's bytes stay until the next call; their size and file name are
// asked for with the two functions after it.
EMSCRIPTEN_KEEPALIVE const char* quorbel_save_picture() {
  Page& page = ThePage();
  page.saved = page.game.SavePicture();
  return page.saved.bytes.data();
}

EMSCRIPTEN_KEEPALIVE int quorbel_saved_picture_size() {
  return static_cast<int>(ThePage().saved.bytes.size());
}

EMSCRIPTEN_KEEPALIVE const char* quorbel_saved_picture_name() {
  return ThePage().saved.name.c_str();
}

// The state as `quorbel-levels play` prints it; the text stays until the next answer.
EMSCRIPTEN_KEEPALIVE const char* quorbel_state() {
  Page& page = ThePage();
  page.answer = quorbel::StateJson(page.game.Engine(), page.game.panels, page.game.messages);
  return page.answer.c_str();
}

// The steps of a tape as the rules read it, for the page's tests: {"steps": [{"kind", "key",
// "password", "count"}...]}, or {"error": the parser's message}.
EMSCRIPTEN_KEEPALIVE const char* quorbel_tape(const char* text) {
  static constexpr const char* Kinds[] = {"key", "interval", "untilTimerOff", "password"};
  nlohmann::json out;
  try {
    auto steps = nlohmann::json::array();
    for (const quorbel::TapeStep& step : quorbel::ParseTape(text)) {
      steps.push_back({{"kind", Kinds[static_cast<int>(step.kind)]},
                       {"key", step.key},
                       {"password", step.password},
                       {"count", step.count}});
    }
    out["steps"] = std::move(steps);
  } catch (const quorbel::TapeError& error) {
    out["error"] = error.what();
  }
  Page& page = ThePage();
  page.answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return page.answer.c_str();
}

}  // extern "C"

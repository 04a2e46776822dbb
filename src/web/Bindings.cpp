// The entry points of the page's WebAssembly module, and the PageBridge that calls the page's
// script. Compiled only by emscripten: the page's script (web/quorbel.js) sets Module.page
// before it calls quorbel_start and calls the functions below through Module._quorbel_...
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/HelpTexts.h"
#include "engine/KeyCodes.h"
#include "engine/StateJson.h"
#include "engine/Tape.h"
#include "levels/FileAccess.h"
#include "texts/Language.h"
#include "texts/Text.h"
#include "web/PageGame.h"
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
  std::string answer;      // the last answer of quorbel_state, quorbel_tape or quorbel_progress
  std::string collection;  // the last answer of quorbel_collection
};

Page& ThePage() {
  static const auto page = std::make_unique<Page>();
  return *page;
}

std::string_view Bytes(const char* data, int size) {
  return {data, static_cast<std::size_t>(size)};
}

}  // namespace

quorbel::WebGame& quorbel::PageGame() {
  return ThePage().game;
}

extern "C" {

// The facts the page's script needs from the rules, so that it restates none of them: the
// virtual key codes by name, the fall timer's interval, the largest file read and the number
// of the help window's pictures, and the size of a picture.
EMSCRIPTEN_KEEPALIVE const char* quorbel_page_constants() {
  namespace Key = quorbel::Key;
  static const std::string constants =
      nlohmann::json{
          {"keys",
           {{"NoKey", Key::NoKey},
            {"Return", Key::Return},
            {"Shift", Key::Shift},
            {"Control", Key::Control},
            {"Alt", Key::Alt},
            {"Escape", Key::Escape},
            {"Space", Key::Space},
            {"Left", Key::Left},
            {"Up", Key::Up},
            {"Right", Key::Right},
            {"Down", Key::Down},
            {"A", Key::A},
            {"F1", Key::F1}}},
          {"fallTimerInterval", quorbel::FallTimerInterval},
          {"maxFileSize", quorbel::MaxReadFileSize},
          {"helpPictures", quorbel::HelpTexts.size()},
          {"pictureSize", quorbel::TileSize},
      }
          .dump();
  return constants.c_str();
}

// The language of the texts the module gives ("de", "en"), chosen by the page before
// quorbel_start; a code the catalogue does not hold changes nothing.
EMSCRIPTEN_KEEPALIVE void quorbel_choose_language(const char* code) {
  if (const auto language = quorbel::LanguageOfCode(code)) quorbel::ChooseLanguage(*language);
}

EMSCRIPTEN_KEEPALIVE void quorbel_start() {
  ThePage().game.Start();
}

EMSCRIPTEN_KEEPALIVE void quorbel_resume(const char* collection, int size, int levelNo) {
  ThePage().game.Resume(Bytes(collection, size), levelNo);
}

// The pictures saved on earlier visits, as quorbel_progress gave them: [[level, first free
// number]...]. What the page kept is untrusted; anything else leaves the count as it is.
EMSCRIPTEN_KEEPALIVE void quorbel_set_saved_pictures(const char* json) {
  quorbel::WebGame::SavedPictures saved;
  try {
    for (const auto& entry : nlohmann::json::parse(json)) {
      saved[entry.at(0).get<int>()] = entry.at(1).get<int>();
    }
  } catch (const nlohmann::json::exception&) {
    return;
  }
  ThePage().game.SetSavedPictures(std::move(saved));
}

// What the page keeps of a visit: {"collection": CollectionNo, "level": LevelNo, "pictures":
// [[level, first free number]...]}; the text stays until the next answer.
EMSCRIPTEN_KEEPALIVE const char* quorbel_progress() {
  Page& page = ThePage();
  auto pictures = nlohmann::json::array();
  for (const auto& [level, firstFree] : page.game.Saved()) pictures.push_back({level, firstFree});
  page.answer = nlohmann::json{{"collection", page.game.CollectionNo()},
                               {"level", page.game.Engine().LevelNo},
                               {"pictures", std::move(pictures)}}
                    .dump();
  return page.answer.c_str();
}

// The bytes of the collection being played (see WebGame::CollectionBytes); they stay until the
// next call, their size is asked for with quorbel_collection_size.
EMSCRIPTEN_KEEPALIVE const char* quorbel_collection() {
  Page& page = ThePage();
  page.collection = page.game.CollectionBytes();
  return page.collection.data();
}

EMSCRIPTEN_KEEPALIVE int quorbel_collection_size() {
  return static_cast<int>(ThePage().collection.size());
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
    return quorbel::Text(quorbel::HelpStartText).c_str();
  }
  return quorbel::Text(quorbel::HelpTexts[static_cast<std::size_t>(index)]).c_str();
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

// One turn of a replay of "Vorspielen", at the pace of the fall timer: 0 while it plays, 1 once
// it is over, 2 (once) when a key of the player ended it.
EMSCRIPTEN_KEEPALIVE int quorbel_replay_turn() {
  return static_cast<int>(ThePage().game.ReplayTurn());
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

// Picture `picture` of the image list as a canvas's image data (see CanvasPictureOf), or null
// for a picture the game has not; the bytes stay until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quorbel_picture(int picture) {
  static quorbel::CanvasPicture bytes;
  if (picture < 0 || picture >= quorbel::PictureCount) return nullptr;
  bytes = quorbel::CanvasPictureOf(picture);
  return bytes.data();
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

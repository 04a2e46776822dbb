// The level editor of the page: the Qt-free EditorModel and its undo history behind entry
// points that the page's editor script (web/editor.js) calls through Module._quorbel_editor_...
// The script sets Module.editorPage before it calls quorbel_editor_open. The order of the
// history's records is the desktop editor's: before each press and command, after each
// release, command and finished field.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorHistory.h"
#include "editor/EditorModel.h"
#include "editor/LevelTestRunner.h"
#include "levels/CodePage.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/PlayfieldGeometry.h"
#include "resources/CellArt.h"
#include "texts/Text.h"
#include "web/PageGame.h"

namespace {

using quorbel::Pixel;
using quorbel::PlayfieldHeight;
using quorbel::PlayfieldWidth;
using quorbel::TileSize;

// clang-format off
EM_JS(void, EditorPagePresent, (const std::uint8_t* pixels), {
  Module.editorPage.present(pixels);
});
EM_JS(void, EditorPageShowFields, (int charges, int fields, const char* password), {
  Module.editorPage.showFields(charges, fields, UTF8ToString(password));
});
EM_JS(void, EditorPageShowGame, (), { Module.editorPage.showGame(); });
// clang-format on

// The editor's buffer as the canvas takes it (red, green, blue, alpha), kept up to date cell by
// cell as the model draws, so that presenting hands over the whole buffer at once.
class PageEditorHost : public quorbel::EditorHost {
 public:
  PageEditorHost() : rgba_(static_cast<std::size_t>(PlayfieldWidth) * PlayfieldHeight * 4) {}

  void DrawEditorCell(int kind, int c, int r) override {
    quorbel::DrawCellPicture(pixels_.Rows(), kind, c * TileSize, r * TileSize);
    CopyCell(c, r, false);
  }
  // A preview cell is paled and framed in the blue of the palette's marker, as on the desktop.
  void DrawEditorPreviewCell(int kind, int c, int r) override {
    quorbel::DrawCellPicture(pixels_.Rows(), kind, c * TileSize, r * TileSize);
    CopyCell(c, r, true);
  }
  void PresentEditor() override { presentWanted_ = true; }

  int SprengValue() const override { return charges_; }
  int EnergieValue() const override { return fields_; }
  std::string PasswortText() const override { return password_; }
  void ShowLevelFields(int charges, int fields, const std::string& password) override {
    SetFields(std::clamp(charges, 0, 99), std::clamp(fields, 0, 99), password);
    EditorPageShowFields(charges_, fields_, quorbel::CodePageToUtf8(password_).c_str());
  }

  // The fields as the designer typed them; the password in UTF-8.
  void SetFields(int charges, int fields, std::string password) {
    charges_ = charges;
    fields_ = fields;
    password_ = std::move(password);
  }
  // What the model drew since the last call reaches the canvas, once per call of the page.
  void PresentIfWanted() {
    if (!presentWanted_) return;
    presentWanted_ = false;
    EditorPagePresent(rgba_.data());
  }

 private:
  void CopyCell(int c, int r, bool preview) {
    const quorbel::PixelRows rows = pixels_.Rows();
    for (int y = r * TileSize; y < (r + 1) * TileSize; ++y) {
      for (int x = c * TileSize; x < (c + 1) * TileSize; ++x) {
        Pixel pixel = rows.first[rows.stride * static_cast<std::size_t>(y) + x];
        if (preview) pixel = PreviewPixel(pixel, x - c * TileSize, y - r * TileSize);
        std::uint8_t* to = &rgba_[(static_cast<std::size_t>(y) * PlayfieldWidth + x) * 4];
        to[0] = static_cast<std::uint8_t>(pixel >> 16);
        to[1] = static_cast<std::uint8_t>(pixel >> 8);
        to[2] = static_cast<std::uint8_t>(pixel);
        to[3] = 0xff;
      }
    }
  }
  // White laid over at 110 / 255, and a dashed blue frame.
  static Pixel PreviewPixel(Pixel pixel, int x, int y) {
    const bool edge = x == 0 || y == 0 || x == TileSize - 1 || y == TileSize - 1;
    if (edge && (x + y) / 3 % 2 == 0) return 0xff0000ffu;
    const auto pale = [](Pixel channel) { return (channel * 145 + 255 * 110) / 255; };
    return 0xff000000u | pale((pixel >> 16) & 0xff) << 16 | pale((pixel >> 8) & 0xff) << 8 |
           pale(pixel & 0xff);
  }

  quorbel::PlayfieldPixels pixels_;
  std::vector<std::uint8_t> rgba_;
  bool presentWanted_ = false;
  int charges_ = 0;
  int fields_ = 0;
  std::string password_ = quorbel::StartPassword;
};

// The press gestures the page tells apart.
enum Gesture { PaintGesture = 0, RectangleGesture = 1 };

// The one editor of the page, made when the designer first opens it.
struct PageEditor {
  PageEditorHost host;
  quorbel::EditorModel model{host};
  quorbel::EditorHistory history{model, [] {}};
  // The pixel of the last press or move while a button is held; a move paints every cell on
  // the way from there, so that a fast drag leaves no gaps.
  int lastX = -1;
  int lastY = -1;
  std::string answer;  // the last answer of quorbel_editor_state or quorbel_editor_file
  std::string saved;   // the bytes of the last save or link, until the page took them
  // The box the last command wants shown, until the page takes it (quorbel_editor_message).
  std::optional<quorbel::Message> message;
  std::string request;  // the collection of the last "Lösbar?", until the page took it
};

PageEditor& TheEditor() {
  static const auto editor = std::make_unique<PageEditor>();
  return *editor;
}

// A move of a held button from (x0, y0) to (x1, y1): the model hears every cell the segment
// crosses, in order, one pixel step at a time; a cell is told only when the way enters it.
void DragAlong(PageEditor& editor, int x0, int y0, int x1, int y1) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  int lastCell = -1;
  for (int k = 1; k <= steps; ++k) {
    const int x = x0 + static_cast<int>(std::lround(static_cast<double>(x1 - x0) * k / steps));
    const int y = y0 + static_cast<int>(std::lround(static_cast<double>(y1 - y0) * k / steps));
    const int cell = (y / TileSize) * PlayfieldWidth + x / TileSize;
    if (cell == lastCell && k < steps) continue;
    lastCell = cell;
    editor.model.DragTo(x, y, true);
  }
}

// The plain file of the collection, the shown level stored into it first.
std::string PlainFile(PageEditor& editor) {
  editor.model.LevelSichern(editor.model.CurrentLevel);
  return quorbel::WritePlainLevelFile(editor.model.EditorLevels);
}

// The file "Speichern" and "Verschlüsselt Speichern" download, once the shown level is stored.
const std::string& DownloadName(PageEditor& editor) {
  if (editor.model.CollectionFile.empty()) {
    editor.model.CollectionFile = quorbel::Text(quorbel::TextId::EditorDownloadName);
  }
  return editor.model.CollectionFile;
}

// After either save: levels that share a password, as on the desktop.
const char* SavedBytes(PageEditor& editor, std::string bytes) {
  editor.saved = std::move(bytes);
  editor.message = editor.model.PasswordWarning();
  return editor.saved.data();
}

// Every command: what was still being typed becomes a step first, the command's change another.
template <typename Command>
void RecordedCommand(Command command) {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  command(editor);
  editor.history.Record();
  editor.host.PresentIfWanted();
}

// The editor's test runs in the page's game; the page brings the game view forward.
class PageTestRunner : public quorbel::LevelTestRunner {
 public:
  void Leveltesten(const quorbel::LevelCollection& levels, int levelNo, int levelCount) override {
    quorbel::PageGame().TestLevels(levels, levelNo, levelCount);
  }
  void BringGameToFront() override { EditorPageShowGame(); }
  // The page replays at the pace of the fall timer and tells no note when a key takes over.
  void PlayTape(const quorbel::LevelCollection& levels, int levelNo, const std::string& tape,
                quorbel::ReplaySpeed, std::function<void()>) override {
    quorbel::PageGame().PlayTape(levels, levelNo, tape);
  }
};

}  // namespace

extern "C" {

// The editor view was opened: the grid and the fields are shown as they are.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_open() {
  PageEditor& editor = TheEditor();
  editor.model.DrawEditorGrid();
  editor.host.ShowLevelFields(editor.host.SprengValue(), editor.host.EnergieValue(),
                              editor.host.PasswortText());
  editor.host.PresentEditor();
  editor.host.PresentIfWanted();
}

// The palette's kinds from left to right, as JSON: [kind, ...].
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_palette() {
  static const std::string palette =
      nlohmann::json(std::vector<int>(quorbel::PaletteKinds.begin(), quorbel::PaletteKinds.end()))
          .dump();
  return palette.c_str();
}

EMSCRIPTEN_KEEPALIVE void quorbel_editor_select(int kind) {
  TheEditor().model.SelectKind(kind);
}

// A press at pixel (x, y) of the grid: a stroke (PaintGesture) or a rectangle (Shift).
EMSCRIPTEN_KEEPALIVE void quorbel_editor_press(int x, int y, int gesture) {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  if (gesture == RectangleGesture) {
    editor.model.StartRectangle(x, y);
  } else {
    editor.model.PressAt(x, y);
  }
  editor.lastX = x;
  editor.lastY = y;
  editor.host.PresentIfWanted();
}

EMSCRIPTEN_KEEPALIVE void quorbel_editor_move(int x, int y, int held) {
  PageEditor& editor = TheEditor();
  if (editor.model.RectangleActive()) {
    if (held) editor.model.DragRectangleTo(x, y);
  } else if (held && editor.lastX >= 0) {
    DragAlong(editor, editor.lastX, editor.lastY, x, y);
  }
  editor.lastX = held ? x : -1;
  editor.lastY = held ? y : -1;
  editor.host.PresentIfWanted();
}

// The release ends the stroke or the rectangle: one undo step.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_release() {
  PageEditor& editor = TheEditor();
  editor.model.FinishRectangle();
  editor.history.Record();
  editor.lastX = editor.lastY = -1;
  editor.host.PresentIfWanted();
}

// The designer typed into a count or the password (UTF-8); the step is recorded when the
// field is left (quorbel_editor_record).
EMSCRIPTEN_KEEPALIVE void quorbel_editor_fields(int charges, int fields, const char* password) {
  PageEditor& editor = TheEditor();
  editor.host.SetFields(charges, fields, quorbel::Utf8ToCodePageLossy(password));
  editor.model.FieldEdited();
}

EMSCRIPTEN_KEEPALIVE void quorbel_editor_record() {
  TheEditor().history.Record();
}

// "Levelauswahl": switching is no undo step.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_switch(int selected) {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  editor.model.SwitchLevel(selected);
  editor.history.Follow();
  editor.host.PresentIfWanted();
}

// "Neu" > "Level".
EMSCRIPTEN_KEEPALIVE void quorbel_editor_new_level() {
  RecordedCommand([](PageEditor& editor) { editor.model.AppendLevel(editor.model.CurrentLevel); });
}

// "Neu" > "Levelsammlung", once the page has asked about unsaved changes: one fresh level and
// no history.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_new_collection() {
  PageEditor& editor = TheEditor();
  editor.model.NewCollection();
  editor.history.Forget();
  editor.host.PresentIfWanted();
}

// The level list's commands on the shown level, each one undo step.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_duplicate() {
  RecordedCommand(
      [](PageEditor& editor) { editor.model.DuplicateLevel(editor.model.CurrentLevel); });
}

// "Level löschen": a level that must stay gives its refusal; otherwise, unless `confirmed`,
// the desktop's question, and the page calls again with the answer Ja.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_delete(int confirmed) {
  RecordedCommand([confirmed](PageEditor& editor) {
    const int shown = editor.model.CurrentLevel;
    if ((editor.message = editor.model.DeletionRefusal(shown))) return;
    if (confirmed) {
      editor.model.DeleteLevel(shown);
      return;
    }
    editor.message = quorbel::Message{
        quorbel::Text(quorbel::TextId::QuestionCaption),
        quorbel::Format(quorbel::TextId::DeleteLevelQuestion, {{"level", shown + 1}}),
        quorbel::MessageKind::Question};
  });
}

// "Level nach vorn" (step -1) and "Level nach hinten" (step +1).
EMSCRIPTEN_KEEPALIVE void quorbel_editor_move_level(int step) {
  RecordedCommand(
      [step](PageEditor& editor) { editor.model.MoveLevel(editor.model.CurrentLevel, step); });
}

// "Laden" with the bytes of the picked file, read as the desktop reads a plain file; a file
// that cannot be used gives its message and changes nothing.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_load(const char* data, int size, const char* name) {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  quorbel::EditorLoadResult result = editor.model.LoadPlainContents(
      quorbel::ReadPlainLevelFile(std::string_view(data, static_cast<std::size_t>(size))), name);
  if (result.Loaded) editor.history.Forget();
  editor.message = std::move(result.Message);
  editor.host.PresentIfWanted();
}

// The file picked for "Laden" could not be read, or is larger than the desktop reads.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_file_unreadable(const char* name, int tooLarge) {
  const quorbel::FileProblem problem =
      tooLarge ? quorbel::TooLargeToRead(name)
               : quorbel::FileProblem{name, quorbel::FileAction::Read, EIO};
  TheEditor().message = quorbel::ErrorMessage(quorbel::FileProblemText(problem));
}

// "Link kopieren": the plain file of the shown level alone, as it is painted and typed, which
// the page deflates into the link (its size from quorbel_editor_saved_size); nothing, with its
// message, when the game could not lay it.
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_link_file() {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  const quorbel::EditorState shown = editor.model.Snapshot();
  if ((editor.message = quorbel::EditorModel::UnplayableShownLevel(shown))) return nullptr;
  editor.saved =
      quorbel::WritePlainLevelFile({shown.Levels[static_cast<std::size_t>(shown.CurrentLevel)]});
  return editor.saved.data();
}

// What the page keeps in the browser's storage after every step: the plain file of the
// collection as it is painted and typed (its size from quorbel_editor_saved_size); the shown
// level, whether it is saved and the file's name come from quorbel_editor_state.
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_kept_file() {
  PageEditor& editor = TheEditor();
  editor.saved = quorbel::WritePlainLevelFile(editor.model.Snapshot().Levels);
  return editor.saved.data();
}

// A later visit: the collection the page kept, at its level, with its file's name (UTF-8) and
// whether it had unsaved changes; no history. What cannot be read as the editor's own file
// leaves the fresh editor.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_resume(const char* data, int size, int current,
                                                int modified, const char* name) {
  PageEditor& editor = TheEditor();
  const quorbel::EditorLoadResult result = editor.model.LoadPlainContents(
      quorbel::ReadPlainLevelFile(std::string_view(data, static_cast<std::size_t>(size))), name);
  if (!result.Loaded) return;
  if (current > 0) editor.model.SwitchLevel(current);
  editor.model.Modified = modified != 0;
  editor.history.Forget();
}

// The box the last command wants shown, as JSON {"caption", "text", "question"}, or null; it is
// handed over once.
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_message() {
  PageEditor& editor = TheEditor();
  nlohmann::json box = nullptr;
  if (editor.message) {
    box = {{"caption", editor.message->Caption},
           {"text", editor.message->Text},
           {"question", editor.message->Kind == quorbel::MessageKind::Question},
           {"error", editor.message->Kind == quorbel::MessageKind::Error}};
  }
  editor.message.reset();
  editor.answer = box.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return editor.answer.c_str();
}

// An undo or redo makes what was still being typed a step of its own first.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_undo() {
  TheEditor().history.Undo();
  TheEditor().host.PresentIfWanted();
}

EMSCRIPTEN_KEEPALIVE void quorbel_editor_redo() {
  TheEditor().history.Redo();
  TheEditor().host.PresentIfWanted();
}

// What the editor's controls show: {"levels", "current", "canUndo", "canRedo", "modified",
// "counts" (the count line), "file" (the file's status), "name" (the file's name, empty for a
// new collection)}.
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_state() {
  PageEditor& editor = TheEditor();
  editor.answer =
      nlohmann::json{{"levels", editor.model.LevelCount()}, {"current", editor.model.CurrentLevel},
                     {"canUndo", editor.history.CanUndo()}, {"canRedo", editor.history.CanRedo()},
                     {"modified", editor.model.Modified},   {"counts", editor.model.CountStatus()},
                     {"file", editor.model.FileStatus()},   {"name", editor.model.CollectionFile}}
          .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return editor.answer.c_str();
}

// The plain file "Speichern" writes for the collection now, the shown level stored into it, as
// UTF-8 text (the file's bytes are in the code page of level files).
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_file() {
  PageEditor& editor = TheEditor();
  editor.answer = quorbel::CodePageToUtf8(PlainFile(editor));
  return editor.answer.c_str();
}

// "Speichern": the plain file's bytes, which the page downloads under quorbel_editor_file_name;
// they stay until the next save, their size is asked for with quorbel_editor_saved_size. The
// collection counts as saved from here, as after the desktop's save.
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_save() {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  DownloadName(editor);
  std::string bytes = PlainFile(editor);
  editor.model.Modified = false;
  editor.history.MarkSaved();
  return SavedBytes(editor, std::move(bytes));
}

// "Verschlüsselt Speichern": the scrambled file's bytes, as quorbel_editor_save hands them
// over; the collection's unsaved changes stay unsaved, as on the desktop.
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_save_scrambled() {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  DownloadName(editor);
  editor.model.LevelSichern(editor.model.CurrentLevel);
  return SavedBytes(editor, quorbel::WriteScrambledLevelFile(editor.model.EditorLevels));
}

EMSCRIPTEN_KEEPALIVE int quorbel_editor_saved_size() {
  return static_cast<int>(TheEditor().saved.size());
}

EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_file_name() {
  return TheEditor().model.CollectionFile.c_str();
}

// "Testen" > "Nur dieses Level" (onlyShown) or "Alle Level", as on the desktop.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_test(int onlyShown) {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  PageTestRunner runner;
  editor.model.StartTestRun(onlyShown != 0, editor.model.CurrentLevel, runner);
}

// "Lösbar?": the collection as it is painted and typed, as a plain file for the solver's worker
// and a later "Vorspielen"; its size with quorbel_editor_request_size, the level searched is
// the state's "current". Nothing, with its message, when the game could not lay the level.
EMSCRIPTEN_KEEPALIVE const char* quorbel_editor_solve_request() {
  PageEditor& editor = TheEditor();
  editor.history.Record();
  const quorbel::EditorState shown = editor.model.Snapshot();
  if ((editor.message = quorbel::EditorModel::UnplayableShownLevel(shown))) return nullptr;
  editor.request = quorbel::WritePlainLevelFile(shown.Levels);
  return editor.request.data();
}

EMSCRIPTEN_KEEPALIVE int quorbel_editor_request_size() {
  return static_cast<int>(TheEditor().request.size());
}

// "Vorspielen" of the way "Lösbar?" found for level `index` of the plain file `data` (the
// request's bytes): that level alone in the game view, the tape played on it.
EMSCRIPTEN_KEEPALIVE void quorbel_editor_replay(const char* data, int size, int index,
                                                const char* tape) {
  const quorbel::LevelFileContents contents =
      quorbel::ReadPlainLevelFile({data, static_cast<std::size_t>(size)});
  PageTestRunner runner;
  runner.PlayTape(contents.levels, index, tape, quorbel::ReplaySpeed::Normal, {});
  runner.BringGameToFront();
}

}  // extern "C"

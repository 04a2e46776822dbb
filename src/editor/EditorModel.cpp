#include "editor/EditorModel.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "levels/LevelFile.h"
#include "levels/LevelMap.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// The text EditorLevelCannotBeShown when the map of entry `index` is not 240 digits.
std::optional<std::string> UnusableMap(int index, const std::string& map) {
  const auto problem = FindMapProblem(map, MapDigits::AnyDigit);
  if (!problem) return std::nullopt;
  return Format(TextId::EditorLevelCannotBeShown,
                {{"level", index + 1}, {"reason", DescribeMapProblem(*problem)}});
}

// Cuts every password to the longest the file forms keep and names the levels it cut, or
// nothing when none was too long.
std::optional<Message> ShortenLongPasswords(LevelCollection& levels) {
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].Password.size() <= EditorModel::PasswordMaxLength) continue;
    levels[i].Password.resize(EditorModel::PasswordMaxLength);
    numbers.push_back(std::to_string(i + 1));
  }
  if (numbers.empty()) return std::nullopt;
  const long long limit = EditorModel::PasswordMaxLength;
  if (numbers.size() == 1) {
    return Message{Text(TextId::NoteCaption),
                   Format(TextId::PasswordCut, {{"level", numbers.front()}, {"limit", limit}})};
  }
  std::string list = numbers.front();
  for (std::size_t k = 1; k + 1 < numbers.size(); ++k) list += ", " + numbers[k];
  list = Format(TextId::ListLastItem, {{"list", list}, {"last", numbers.back()}});
  return Message{Text(TextId::NoteCaption),
                 Format(TextId::PasswordsCut, {{"levels", list}, {"limit", limit}})};
}

// The grid of a new level: all CellEmpty, the earth at (0, 0), the player at (1, 0).
PlayfieldGrid FreshGrid() {
  PlayfieldGrid grid;
  grid.Fill(CellEmpty);
  grid(0, 0) = CellEarth;
  grid(1, 0) = CellPlayer;
  return grid;
}

}  // namespace

// Why "Laden" refuses a file, or nothing when its levels can replace the collection.
std::optional<Message> EditorModel::LoadRefusal(const LevelFileContents& contents) {
  const std::string& caption = Text(TextId::ErrorCaption);
  // Without a level the file is most likely the scrambled form, which "Laden" cannot read.
  if (contents.declaredCount < 1) return Message{caption, Text(TextId::LoadFailedScrambled)};
  if (contents.MissingLevels()) {
    const auto missing = static_cast<long long>(contents.levels.size() + 1);
    return Message{caption, Format(TextId::LoadFailedLevelMissing, {{"level", missing}})};
  }
  if (auto problem = UnusableMap(0, contents.levels.front().Map)) {
    return Message{caption, Format(TextId::LoadFailedBecause, {{"reason", *problem}})};
  }
  return std::nullopt;
}

EditorModel::EditorModel(EditorHost& host) : EditorLevels(1), host_(host) {
  ClearEditorGrid();
}

void EditorModel::ClearEditorGrid() {
  ForgetToolState();
  EditorEarthCol = 0;
  EditorEarthRow = 0;
  EditorPlayerCol = 1;
  EditorPlayerRow = 0;
  EditorGrid = FreshGrid();
}

void EditorModel::DrawEditorGrid() {
  host_.DrawEditorCells(EditorGrid);
}

void EditorModel::SelectKind(int kind) {
  SelectedKind = kind;
}

bool EditorModel::IsEarthOrPlayer(int c, int r) const {
  return (c == EditorEarthCol && r == EditorEarthRow) ||
         (c == EditorPlayerCol && r == EditorPlayerRow);
}

void EditorModel::PressAt(int x, int y) {
  // A press always lies inside the paint box; the check only keeps the grid safe.
  if (x < 0 || x >= PlayfieldWidth || y < 0 || y >= PlayfieldHeight) return;
  const int c = x / TileSize;
  const int r = y / TileSize;
  if (IsEarthOrPlayer(c, r)) return;
  UnmarkSelection();
  Modified = true;
  PaintCell(c, r);
}

void EditorModel::DragTo(int x, int y, bool leftButtonHeld) {
  if (shiftMovedUnique_) return;
  // While a button is held the paint box also hears moves outside itself.
  if (x < 0 || x >= PlayfieldWidth || y < 0 || y >= PlayfieldHeight) return;
  const int c = x / TileSize;
  const int r = y / TileSize;
  if (IsEarthOrPlayer(c, r) || !leftButtonHeld) return;
  PaintCell(c, r);
}

namespace {

// The cell of a pixel, or of the nearest pixel inside the paint box for one beyond it.
int NearestCell(int pixel, int cells) {
  return std::clamp(pixel, 0, cells * TileSize - 1) / TileSize;
}

}  // namespace

void EditorModel::StartRectangle(int x, int y) {
  // The player and the earth exist once; a rectangle of them makes no level.
  if (SelectedKind == CellPlayer || SelectedKind == CellEarth) {
    PressAt(x, y);
    shiftMovedUnique_ = true;
    return;
  }
  selecting_ = false;
  BeginRectangle(x, y);
}

void EditorModel::StartSelection(int x, int y) {
  selecting_ = true;
  BeginRectangle(x, y);
}

void EditorModel::BeginRectangle(int x, int y) {
  UnmarkSelection();
  if (x < 0 || x >= PlayfieldWidth || y < 0 || y >= PlayfieldHeight) return;
  anchorCol_ = x / TileSize;
  anchorRow_ = y / TileSize;
  const CellRectangle cell{anchorCol_, anchorRow_, anchorCol_, anchorRow_};
  rectangle_ = cell;
  PreviewRectangle(cell, cell);
}

void EditorModel::DragRectangleTo(int x, int y) {
  if (!rectangle_) return;
  const int c = NearestCell(x, PlayfieldColumns);
  const int r = NearestCell(y, PlayfieldRows);
  const CellRectangle now{std::min(anchorCol_, c), std::min(anchorRow_, r), std::max(anchorCol_, c),
                          std::max(anchorRow_, r)};
  const CellRectangle previous = *rectangle_;
  rectangle_ = now;
  PreviewRectangle(previous, now);
}

// Draws the cells that going from `previous` to `now` touches: those inside `now` as the
// preview of the selected kind, those left behind with what the grid holds. The grid itself
// is not changed before the release.
void EditorModel::PreviewRectangle(const CellRectangle& previous, const CellRectangle& now) {
  for (int c = std::min(previous.left, now.left); c <= std::max(previous.right, now.right); ++c) {
    for (int r = std::min(previous.top, now.top); r <= std::max(previous.bottom, now.bottom); ++r) {
      if (!previous.Contains(c, r) && !now.Contains(c, r)) continue;
      // A selection marks the cells as they are, the player's and the earth's among them.
      if (now.Contains(c, r) && selecting_) {
        host_.DrawEditorPreviewCell(EditorGrid(c, r), c, r);
      } else if (now.Contains(c, r) && !IsEarthOrPlayer(c, r)) {
        host_.DrawEditorPreviewCell(SelectedKind, c, r);
      } else {
        host_.DrawEditorCell(EditorGrid(c, r), c, r);
      }
    }
  }
  host_.PresentEditor();
}

void EditorModel::FinishRectangle() {
  shiftMovedUnique_ = false;
  if (!rectangle_) return;
  const CellRectangle area = *rectangle_;
  rectangle_.reset();
  if (selecting_) {
    selection_ = area;
    selectionMarked_ = true;  // the preview drawn while dragging stays as the marking
    return;
  }
  for (int c = area.left; c <= area.right; ++c) {
    for (int r = area.top; r <= area.bottom; ++r) {
      if (!IsEarthOrPlayer(c, r)) EditorGrid(c, r) = static_cast<CellKind>(SelectedKind);
      host_.DrawEditorCell(EditorGrid(c, r), c, r);  // the preview becomes the fill
    }
  }
  host_.PresentEditor();
  Modified = true;
}

// The earth and the player exist once: painting one elsewhere leaves stardust where it was.
void EditorModel::MoveUnique(int& col, int& row, CellKind kind, int c, int r) {
  if (col != NoCell) {
    host_.DrawEditorCell(CellStardust, col, row);
    EditorGrid(col, row) = CellStardust;
  }
  col = c;
  row = r;
  EditorGrid(c, r) = kind;
}

bool EditorModel::PaintKindAt(CellKind kind, int c, int r) {
  if (IsEarthOrPlayer(c, r)) return false;
  if (kind == CellEarth) MoveUnique(EditorEarthCol, EditorEarthRow, CellEarth, c, r);
  if (kind == CellPlayer) MoveUnique(EditorPlayerCol, EditorPlayerRow, CellPlayer, c, r);
  host_.DrawEditorCell(kind, c, r);
  EditorGrid(c, r) = kind;
  return true;
}

// Callers have checked that (c, r) is neither the player's nor the earth's cell.
void EditorModel::PaintCell(int c, int r) {
  PaintKindAt(static_cast<CellKind>(SelectedKind), c, r);
  lastCol_ = c;
  lastRow_ = r;
  host_.PresentEditor();
}

void EditorModel::StoreShownLevelInto(LevelEntry& entry) const {
  // A typed count that the spin edit has not clamped yet is stored as typed, in 8 bits.
  entry.Fields = static_cast<std::uint8_t>(host_.EnergieValue());
  entry.Charges = static_cast<std::uint8_t>(host_.SprengValue());
  entry.Password = host_.PasswortText();
  entry.Map = MapOfGrid(EditorGrid);
}

void EditorModel::LevelSichern(int i) {
  if (IsEntry(i)) StoreShownLevelInto(EditorLevels[static_cast<std::size_t>(i)]);
}

std::optional<std::string> EditorModel::UnusableMapText(int i) const {
  return UnusableMap(i, EditorLevels[static_cast<std::size_t>(i)].Map);
}

std::optional<Message> EditorModel::LoadEditorLevel(int i) {
  if (!IsEntry(i))
    return Message{Text(TextId::ErrorCaption), Text(TextId::EditorLevelDoesNotExist)};
  const LevelEntry& entry = EditorLevels[static_cast<std::size_t>(i)];
  // Checked first, so that a bad map leaves the shown level whole.
  if (auto problem = UnusableMap(i, entry.Map))
    return Message{Text(TextId::ErrorCaption), *problem};
  LayMap(entry.Map, EditorGrid);
  ForgetToolState();
  // With several, the last one in reading order counts. With none, there is none: a position
  // kept from the level shown before would lock a cell that shows something else.
  EditorEarthCol = EditorEarthRow = EditorPlayerCol = EditorPlayerRow = NoCell;
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      const CellKind kind = EditorGrid(c, r);
      if (kind == CellPlayer) EditorPlayerCol = c, EditorPlayerRow = r;
      if (kind == CellEarth) EditorEarthCol = c, EditorEarthRow = r;
    }
  }
  DrawEditorGrid();
  host_.ShowLevelFields(entry.Charges, entry.Fields, entry.Password);
  host_.PresentEditor();
  return std::nullopt;
}

std::optional<Message> EditorModel::SwitchLevel(int selected) {
  if (!IsEntry(selected)) return std::nullopt;
  LevelSichern(CurrentLevel);
  const LevelEntry& chosen = EditorLevels[static_cast<std::size_t>(selected)];
  // Checked first, so that the shown level stays whole when the chosen one cannot be shown.
  if (auto problem = UnusableMap(selected, chosen.Map)) {
    return Message{Text(TextId::QuestionCaption),
                   Format(TextId::ReplaceUnusableMapQuestion, {{"reason", *problem}}),
                   MessageKind::Question};
  }
  LoadEditorLevel(selected);
  CurrentLevel = selected;
  return std::nullopt;
}

void EditorModel::ReplaceMapByFreshGrid(int i) {
  if (!IsEntry(i)) return;
  EditorLevels[static_cast<std::size_t>(i)].Map = MapOfGrid(FreshGrid());
  LoadEditorLevel(i);
  CurrentLevel = i;
  Modified = true;
}

std::string EditorModel::UnusedPassword(const std::function<std::string(int)>& candidate) const {
  const auto taken = [this](const std::string& password) {
    return std::any_of(EditorLevels.begin(), EditorLevels.end(),
                       [&password](const LevelEntry& level) { return level.Password == password; });
  };
  int k = 0;
  while (taken(candidate(k))) ++k;
  return candidate(k);
}

int EditorModel::AppendLevel(int selected) {
  LevelSichern(selected);
  EditorLevels.emplace_back();
  CurrentLevel = LevelCount() - 1;
  ClearEditorGrid();
  DrawEditorGrid();
  // The six-character passwords repeat after NewLevelPasswordCount levels; past them the
  // numbered default passwords are all different.
  const int index = CurrentLevel;
  const std::string password = UnusedPassword([index](int k) {
    return k < NewLevelPasswordCount ? NewLevelPassword(index + k)
                                     : DefaultPassword(index + 1 + k - NewLevelPasswordCount);
  });
  host_.ShowLevelFields(0, 0, password);
  host_.PresentEditor();
  return CurrentLevel;
}

void EditorModel::NewCollection() {
  // A new collection has no file yet: nothing may be saved over the old one's unasked.
  CollectionFile.clear();
  ScrambledFile.clear();
  EditorLevels.resize(1);
  CurrentLevel = 0;
  host_.ShowLevelFields(0, 0, StartPassword);
  ClearEditorGrid();
  DrawEditorGrid();
  host_.PresentEditor();
}

std::string EditorModel::NewLevelPassword(int index) {
  // The word of the default password, then one character counting on from the level number's
  // digit; it stays within the codes 48 to 125, which survive the scrambled file form.
  return DefaultPasswordWord +
         std::string(1, static_cast<char>('0' + (index + 1) % NewLevelPasswordCount));
}

EditorLoadResult EditorModel::ReplaceCollection(LevelFileContents contents) {
  // Checked before anything is replaced: a failed load keeps the editor as it was.
  if (auto refusal = LoadRefusal(contents)) return {false, refusal};
  auto note = ShortenLongPasswords(contents.levels);
  EditorLevels = std::move(contents.levels);
  CurrentLevel = 0;
  LoadEditorLevel(0);
  Modified = false;
  return {true, std::move(note)};
}

void EditorModel::StartTestRun(bool onlyShown, int selected, LevelTestRunner& runner) {
  if (!IsEntry(selected)) return;
  LevelSichern(selected);
  // "Nur dieses Level" lays the shown level as the last one of the set; the game then ends
  // the test after it, but keeps all levels for "Gehe zu Level".
  const int levelNo = onlyShown ? selected : 0;
  const int levelCount = onlyShown ? selected : LevelCount();
  runner.Leveltesten(EditorLevels, levelNo, levelCount);
  runner.BringGameToFront();
}

}  // namespace quorbel

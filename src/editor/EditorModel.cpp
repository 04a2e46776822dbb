#include "editor/EditorModel.h"

#include <cstdint>

#include "levels/LevelFile.h"
#include "levels/LevelMap.h"

namespace quorbel {

namespace {

std::optional<EditorMessage> UnusableMap(int index, const std::string& map) {
  const auto problem = FindMapProblem(map);
  if (!problem) return std::nullopt;
  return EditorMessage{"Fehler", "Level " + std::to_string(index + 1) +
                                     " kann nicht angezeigt werden. " +
                                     DescribeMapProblem(*problem)};
}

}  // namespace

EditorModel::EditorModel(EditorHost& host) : EditorLevels(1), host_(host) {
  ClearEditorGrid();
}

void EditorModel::ClearEditorGrid() {
  EditorEarthCol = 0;
  EditorEarthRow = 0;
  EditorPlayerCol = 1;
  EditorPlayerRow = 0;
  EditorGrid.Fill(CellEmpty);
  EditorGrid(0, 0) = CellEarth;
  EditorGrid(1, 0) = CellPlayer;
}

void EditorModel::DrawEditorGrid() {
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) host_.DrawEditorCell(EditorGrid(c, r), c, r);
  }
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
  Modified = true;
  PaintCell(c, r);
}

void EditorModel::DragTo(int x, int y, bool leftButtonHeld) {
  // While a button is held the paint box also hears moves outside itself.
  if (x < 0 || x >= PlayfieldWidth || y < 0 || y >= PlayfieldHeight) return;
  const int c = x / TileSize;
  const int r = y / TileSize;
  if (IsEarthOrPlayer(c, r) || !leftButtonHeld) return;
  PaintCell(c, r);
}

// The earth and the player exist once: painting one elsewhere leaves stardust where it was.
void EditorModel::MoveUnique(int& col, int& row, CellKind kind, int c, int r) {
  host_.DrawEditorCell(CellStardust, col, row);
  EditorGrid(col, row) = CellStardust;
  col = c;
  row = r;
  EditorGrid(c, r) = kind;
}

void EditorModel::PaintCell(int c, int r) {
  if (SelectedKind == CellEarth) MoveUnique(EditorEarthCol, EditorEarthRow, CellEarth, c, r);
  if (SelectedKind == CellPlayer) MoveUnique(EditorPlayerCol, EditorPlayerRow, CellPlayer, c, r);
  host_.DrawEditorCell(SelectedKind, c, r);
  EditorGrid(c, r) = static_cast<CellKind>(SelectedKind);
  host_.PresentEditor();
}

void EditorModel::LevelSichern(int i) {
  if (!IsEntry(i)) return;
  LevelEntry& entry = EditorLevels[static_cast<std::size_t>(i)];
  // A typed count that the spin edit has not clamped yet is stored as typed, in 8 bits.
  entry.Fields = static_cast<std::uint8_t>(host_.EnergieValue());
  entry.Charges = static_cast<std::uint8_t>(host_.SprengValue());
  entry.Password = host_.PasswortText();
  entry.Map = MapOfGrid(EditorGrid);
}

std::optional<EditorMessage> EditorModel::LoadEditorLevel(int i) {
  if (!IsEntry(i)) return EditorMessage{"Fehler", "Dieses Level gibt es nicht."};
  const LevelEntry& entry = EditorLevels[static_cast<std::size_t>(i)];
  // Checked first, so that a bad map leaves the shown level whole.
  if (auto message = UnusableMap(i, entry.Map)) return message;
  LayMap(entry.Map, EditorGrid);
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      const CellKind kind = EditorGrid(c, r);
      // With several, the last one in reading order counts; with none, the old one stays.
      if (kind == CellPlayer) EditorPlayerCol = c, EditorPlayerRow = r;
      if (kind == CellEarth) EditorEarthCol = c, EditorEarthRow = r;
    }
  }
  DrawEditorGrid();
  host_.ShowLevelFields(entry.Charges, entry.Fields, entry.Password);
  host_.PresentEditor();
  return std::nullopt;
}

std::optional<EditorMessage> EditorModel::SwitchLevel(int selected) {
  if (!IsEntry(selected)) return std::nullopt;
  LevelSichern(CurrentLevel);
  if (auto message = LoadEditorLevel(selected)) return message;
  CurrentLevel = selected;
  return std::nullopt;
}

int EditorModel::AppendLevel(int selected) {
  LevelSichern(selected);
  EditorLevels.emplace_back();
  CurrentLevel = LevelCount() - 1;
  ClearEditorGrid();
  DrawEditorGrid();
  host_.ShowLevelFields(0, 0, NewLevelPassword(CurrentLevel));
  host_.PresentEditor();
  return CurrentLevel;
}

void EditorModel::NewCollection() {
  EditorLevels.resize(1);
  CurrentLevel = 0;
  host_.ShowLevelFields(0, 0, "KometZ");
  ClearEditorGrid();
  DrawEditorGrid();
  host_.PresentEditor();
}

std::string EditorModel::NewLevelPassword(int index) {
  // The word of the default password, then one character counting on from the level number's
  // digit; it stays within the codes 48 to 125, which survive the scrambled file form.
  const std::string word = DefaultPassword(1).substr(0, 5);
  return word + static_cast<char>('0' + (index + 1) % 78);
}

std::optional<EditorMessage> EditorModel::ReplaceCollection(LevelCollection levels) {
  // Checked before anything is replaced: a failed load keeps the editor as it was.
  if (levels.empty() || FindMapProblem(levels.front().Map)) {
    return EditorMessage{"Fehler",
                         "Fehler beim Laden der Datei. Wahrscheinliche Ursache: Datei ist "
                         "verschlüsselt."};
  }
  EditorLevels = std::move(levels);
  CurrentLevel = 0;
  return LoadEditorLevel(0);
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

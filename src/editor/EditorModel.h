#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorHost.h"
#include "editor/LevelTestRunner.h"
#include "levels/CellKinds.h"
#include "levels/LevelCollection.h"
#include "levels/LevelFile.h"
#include "levels/Message.h"
#include "levels/PlayfieldGrid.h"

namespace quorbel {

// The password field's text when the editor starts and after "Neu > Levelsammlung".
inline const std::string StartPassword = DefaultPasswordWord + std::string("Z");

// What "Laden" did: whether the file's levels replaced the collection, and the message to show
// (why the file was refused, or a note on what had to be changed to show it).
struct EditorLoadResult {
  bool Loaded = false;
  std::optional<quorbel::Message> Message;
};

// What an undo step gives back: the collection, with the shown level stored into it as it is
// painted and typed, and which of its levels is shown.
struct EditorState {
  LevelCollection Levels;
  int CurrentLevel = 0;
  friend bool operator==(const EditorState&, const EditorState&) = default;
};

// The level editor without its window: the grid of the shown level, the collection being
// edited, painting, storing and showing levels, the collection commands, the file commands
// and the test runs. One object lives as long as the editor window; drawing and the three
// fields of the shown level go through the host.
//
// The shown level is not the stored level: painting and typing change only the grid and the
// host's fields; entry CurrentLevel of the collection is brought up to date only by
// LevelSichern, which every command that reads the collection calls first.
class EditorModel {
 public:
  // The column and row of an earth or a player that the shown map does not hold.
  static constexpr int NoCell = -1;
  // The longest password: the scrambled form keeps the line "Passwort=" + password exact up
  // to 344 characters.
  static constexpr std::size_t PasswordMaxLength = 335;

  // Calls nothing on the host; the window draws the first grid once its buffer exists.
  explicit EditorModel(EditorHost& host);

  // The cells of the shown level, laid out like the game's playfield (the ring is unused).
  PlayfieldGrid EditorGrid;
  // The earth's and the player's cells; NoCell when the shown map holds none.
  int EditorEarthCol = 0;
  int EditorEarthRow = 0;
  int EditorPlayerCol = 1;
  int EditorPlayerRow = 0;
  int SelectedKind = CellStardust;  // the kind the mouse paints
  bool Modified = false;            // painting changed the collection since the last plain save
  int CurrentLevel = 0;             // the entry the grid and the fields show

  // The collection: entry i is level i + 1; its Map, Password, Charges and Fields are the
  // editor's EditorMaps[i], EditorPasswords[i], EditorCharges[i] and EditorFields[i]. It
  // always holds at least one entry; the number of entries is the number of selector entries.
  LevelCollection EditorLevels;

  int LevelCount() const { return static_cast<int>(EditorLevels.size()); }

  // --- Grid and painting. ---
  // The fresh grid: all CellEmpty, the earth at (0, 0), the player at (1, 0). Draws nothing.
  void ClearEditorGrid();
  // Draws every visible cell, column by column, into the buffer (not presented).
  void DrawEditorGrid();
  // The kind the mouse paints from now on (a palette picture's Tag).
  void SelectKind(int kind);
  // A press of any button at pixel (x, y) of the paint box: paints unless the cell holds the
  // earth or the player, and sets Modified when it paints.
  void PressAt(int x, int y);
  // A move to pixel (x, y): paints only inside the paint box and with the left button held;
  // leaves Modified alone. Paints nothing after a Shift press that moved the player or the
  // earth, until the release.
  void DragTo(int x, int y, bool leftButtonHeld);

  // --- Rectangle fill: Shift with a press and drag. ---
  // A press at pixel (x, y) that starts a rectangle there, shown as a preview while it is
  // dragged. With the player or the earth selected there is nothing to fill: it moves as with
  // a plain press, and the drag after it leaves no trail.
  void StartRectangle(int x, int y);
  // The rectangle now reaches the cell at pixel (x, y); a pixel beyond the paint box counts as
  // the nearest cell. Redraws the preview (DrawEditorPreviewCell) and presents it.
  void DragRectangleTo(int x, int y);
  // The button was released (any press's release ends a Shift gesture): every cell of the
  // rectangle but the player's and the earth's takes the selected kind, is drawn as painted,
  // and Modified is set. A selection (StartSelection) is kept instead, and stays marked.
  void FinishRectangle();
  bool RectangleActive() const { return rectangle_.has_value(); }

  // --- The designer's tools: each changes the grid like painting does (the player's and the
  // earth's cells stay, the player and the earth move when they are placed elsewhere), sets
  // Modified when it changes a cell and draws and presents what it changed. ---
  // Ctrl+Shift with a press and drag: marks a rectangle for Copy and Cut, as StartRectangle
  // does, but changes no cell. A new selection, or any painting, ends the marking.
  void StartSelection(int x, int y);
  bool HasSelection() const { return selection_.has_value(); }
  // Ctrl+C: the cells of the selection go to the editor's clipboard, which outlives a switch
  // to another level. False when nothing is selected.
  bool Copy();
  // Ctrl+X: Copy, then the selection's cells become free cells.
  bool Cut();
  // Ctrl+V: the clipboard's cells laid with their top-left corner on the cell at pixel
  // (x, y), cut at the grid's edges. False when the clipboard is empty or (x, y) lies outside.
  bool Paste(int x, int y);
  bool ClipboardFilled() const { return clipboard_.has_value(); }
  // F: the area of the kind at pixel (x, y), joined by sides, takes the selected kind.
  void FloodFill(int x, int y);
  // Ctrl with a press: a straight line of the selected kind from the cell painted last to the
  // cell at pixel (x, y); a plain press when nothing has been painted on this level yet, or
  // when the player or the earth is selected.
  void LineTo(int x, int y);

  // --- The status line: what the window shows under the grid. ---
  // The collection's file name, "Neue Levelsammlung" when it has none, with " *" while there
  // are unsaved changes.
  std::string FileStatus() const;
  // "Spalte 4, Zeile 2: Mond" for the cell at pixel (x, y), counted from 1; empty outside.
  std::string CellStatus(int x, int y) const;
  // "Sonnen: 3, Monde: 5, frei: 120": the shown level's counts.
  std::string CountStatus() const;

  // --- The collection. ---
  // "Level sichern" (secure the level): stores the shown level into entry i; an index that
  // names no entry stores nothing.
  void LevelSichern(int i);
  // Shows entry i in the grid and the fields. A map that is not 240 digits (or a missing
  // entry) is reported and changes nothing.
  std::optional<Message> LoadEditorLevel(int i);
  // The selector's selection changed to `selected`. Stores the level being left and shows the
  // chosen one; a selection that names no entry touches nothing. When the chosen map cannot be
  // shown, the shown level stays and the question is returned whether to give the chosen level
  // a new map: Ja calls ReplaceMapByFreshGrid(selected), Nein selects CurrentLevel again.
  std::optional<Message> SwitchLevel(int selected);
  // Gives entry i the map of a new level (its password and counts stay), shows it and sets
  // Modified.
  void ReplaceMapByFreshGrid(int i);
  // The designer changed a count or the password of the shown level.
  void FieldEdited() { Modified = true; }
  // "Neu" > "Level": stores the selected level, appends an empty entry and shows it fresh,
  // with NewLevelPassword of its index, or the next one that no level has yet. Returns the new
  // entry's index.
  int AppendLevel(int selected);
  // "Neu" > "Levelsammlung" after its question: one level, the fresh grid, the start fields.
  void NewCollection();
  // The six-character password of a new level with this index: the word of the default
  // password followed by one character derived from the index; there are
  // NewLevelPasswordCount of them.
  static std::string NewLevelPassword(int index);
  static constexpr int NewLevelPasswordCount = 78;

  // --- The level list: each stores the selected level first, renumbers the levels after the
  // changed place, shows the level it names and sets Modified. ---
  // "Level duplizieren": a copy of the selected level after it, with the password
  // DefaultPassword of its own number, or of the next number whose password no level has yet;
  // the copy is shown. Returns its index.
  int DuplicateLevel(int selected);
  // "Level löschen": removes the selected level unless it is the only one, and shows the level
  // that takes its place (the one before it when it was the last). False when nothing went.
  bool DeleteLevel(int selected);
  // Why the selected level cannot be deleted, or nothing: the only level stays, and so does
  // one whose successor could not be shown in its place.
  std::optional<Message> DeletionRefusal(int selected) const;
  // "Level nach vorn" (step -1) and "Level nach hinten" (step +1): the selected level changes
  // places with its neighbour and stays shown. False when it has no neighbour on that side.
  bool MoveLevel(int selected, int step);

  // --- Undo. ---
  // The state an undo step keeps; reads the shown fields from the host.
  EditorState Snapshot() const;
  // Puts a state back and shows its level. Modified is the caller's to set.
  void Restore(const EditorState& state);
  // Why the shown level of `state` cannot be played, solved or linked (the game's rules lay
  // only the cell kinds 0 to 8), naming it by its number; nothing when it can.
  static std::optional<Message> UnplayableShownLevel(const EditorState& state);

  // --- File commands. ---
  // The plain file the collection was loaded from or last saved to (Ctrl+S and the close
  // question save there), and the file the scrambled save wrote last; empty for a new
  // collection.
  std::string CollectionFile;
  std::string ScrambledFile;
  // Asked before a save to `path` ("Die Datei ... existiert bereits. Ersetzen?"), or nothing:
  // a file that exists and is not the one this kind of save wrote or read last.
  std::optional<Message> ReplaceQuestion(const std::string& path, bool scrambled) const;

  // "Laden": replaces the collection by the plain file's levels and shows level 1; Modified is
  // cleared, since the collection is now the file's. A file that cannot be used keeps
  // everything as it was. Passwords longer than PasswordMaxLength are shortened, and the
  // message names their levels.
  EditorLoadResult LoadPlainFile(const std::string& path);
  // "Laden" of a plain file already read (the page's file picker): as LoadPlainFile, with
  // `file` the collection's file from now on.
  EditorLoadResult LoadPlainContents(LevelFileContents contents, const std::string& file);
  // The warning after a save when levels share a password: a jump by password reaches only the
  // last level that has it. Nothing when every password is its own.
  std::optional<Message> PasswordWarning() const;

  // A collection that a save into the folder of CollectionFile left under a temporary name,
  // killed before its rename: the file and what it holds.
  struct LeftCopy {
    std::string Path;
    LevelFileContents Contents;
  };
  // The complete copy beside CollectionFile, if there is one (a plain file whose levels are all
  // there and can be shown); copies that were cut off are removed, other files left alone.
  std::optional<LeftCopy> FindLeftCopy() const;
  // "Neben tour.lvl liegt ... Soll sie geöffnet werden?"
  Message LeftCopyQuestion(const LeftCopy& copy) const;
  // The copy's levels become the collection, unsaved, still of CollectionFile, and the copy
  // is removed.
  void TakeLeftCopy(LeftCopy copy);

  // "Speichern" once a file is chosen: merges the collection into the file's content and
  // writes it atomically; clears Modified only when the file was written.
  std::optional<Message> SavePlainFile(const std::string& path);
  // "Verschlüsselt Speichern" once a file is chosen: replaces the file by the scrambled form;
  // Modified stays as it was.
  std::optional<Message> SaveScrambledFile(const std::string& path);

  // "Lösung speichern": `tape`, a way through level `levelNumber` with `keys` key presses, as
  // a text file beside the collection's file ("tour-level3.tape") that quorbel-levels play
  // replays, its comment naming the level. The path written, or why nothing was.
  struct SolutionFile {
    std::string Path;
    std::optional<quorbel::Message> Message;
  };
  SolutionFile SaveSolution(int levelNumber, int keys, const std::string& tape) const;

  // --- Test runs. ---
  // "Nur dieses Level" (onlyShown) or "Alle Level": stores the selected level, hands a copy of
  // the collection to the game and brings the game to the front. The game refuses a
  // collection with a map that cannot be laid, naming the level.
  void StartTestRun(bool onlyShown, int selected, LevelTestRunner& runner);

 private:
  bool IsEntry(int i) const { return i >= 0 && i < LevelCount(); }
  // Why "Laden" refuses a file, or nothing when its levels can replace the collection.
  static std::optional<Message> LoadRefusal(const LevelFileContents& contents);
  // The first of candidate(0), candidate(1), ... that no level of the collection has as its
  // password; the candidates must not repeat.
  std::string UnusedPassword(const std::function<std::string(int)>& candidate) const;
  bool IsEarthOrPlayer(int c, int r) const;
  void PaintCell(int c, int r);
  void MoveUnique(int& col, int& row, CellKind kind, int c, int r);
  EditorLoadResult ReplaceCollection(LevelFileContents contents);
  void StoreShownLevelInto(LevelEntry& entry) const;
  // "Level N kann nicht angezeigt werden. ..." when entry i's map is not 240 digits.
  std::optional<std::string> UnusableMapText(int i) const;
  void ShowStoredLevel(int i);
  // Cells, inclusive, ordered: the rectangle being dragged.
  struct CellRectangle {
    int left, top, right, bottom;
    bool Contains(int c, int r) const { return c >= left && c <= right && r >= top && r <= bottom; }
  };
  // A block of cells copied, row by row.
  struct CellBlock {
    int columns = 0;
    int rows = 0;
    std::vector<CellKind> cells;
  };
  void PreviewRectangle(const CellRectangle& previous, const CellRectangle& now);
  void BeginRectangle(int x, int y);
  // Ends the marking of the selection (its cells drawn as they are); the area stays.
  void UnmarkSelection();
  // The selection and the start of a line belong to the level shown: another grid drops them.
  void ForgetToolState();
  // Paints cell (c, r) with `kind` by the painting rules, not presented: false when it is
  // the player's or the earth's cell.
  bool PaintKindAt(CellKind kind, int c, int r);

  EditorHost& host_;
  std::optional<CellRectangle> rectangle_;
  bool selecting_ = false;  // the rectangle being dragged marks a selection, it fills nothing
  std::optional<CellRectangle> selection_;
  bool selectionMarked_ = false;
  std::optional<CellBlock> clipboard_;
  bool shiftMovedUnique_ = false;  // a Shift press moved the player or the earth
  int anchorCol_ = 0;
  int anchorRow_ = 0;
  // The cell painted last on the shown level, where a Ctrl line starts; NoCell when none.
  int lastCol_ = NoCell;
  int lastRow_ = NoCell;
};

}  // namespace quorbel

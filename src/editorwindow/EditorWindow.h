#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "editor/EditorHost.h"
#include "editor/EditorModel.h"
#include "editor/LevelTestRunner.h"
#include "editorwindow/EditorCanvas.h"
#include "editorwindow/EditorWidgets.h"
#include "resources/CellPictures.h"
#include "solver/Solver.h"

class QAction;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace quorbel {

class CountSpinEdit;
class EditorHistory;
class SolverRun;
struct SolverFindings;
class EditorPaintBox;
class LevelTestRunner;
class PalettePicture;
class PasswordValidator;

// The level editor window Form4. Created once at start, hidden; shown beside the game, not
// modal. Its close box runs the close query and then only hides it, so the collection and the
// shown level stay for the whole run. The rules live in EditorModel; this window turns widget
// events into model calls and draws the editor buffer.
//
// Beyond its menus the window has keyboard shortcuts (undo, redo, quick save, the solver) and
// a context menu on the level selector (duplicate, delete and move a level, the solver); see
// EditorCommands.cpp.
class TForm4 : public QMainWindow, private EditorHost {
  Q_OBJECT

 public:
  explicit TForm4(const CellPictures& pictures, QWidget* parent = nullptr);
  ~TForm4() override;  // FormDestroy
  TForm4(const TForm4&) = delete;
  TForm4& operator=(const TForm4&) = delete;

  void SetTestRunner(LevelTestRunner* runner);

  // The close query, also run by the game window before the program ends: asks whether to
  // save unsaved painting (Yes saves, No drops the changes). False when the close must be
  // cancelled: on Abbrechen, and when the save that Yes starts is cancelled or fails.
  bool FormCloseQuery();

  // The two file dialogs: given the file chosen in that dialog last (none after a new
  // collection) and the folder to open in, they return the chosen path, or an empty text when
  // cancelled. Replaceable so that tests choose the files.
  using FileDialog = std::function<QString(const QString& lastFile, const QString& folder)>;
  FileDialog SaveDialog1;
  FileDialog OpenDialog1;

  const EditorModel& Model() const { return model_; }

  // What one search of "Lösbar?" may spend (tests give it less).
  SolveBudget SolverBudget;

  // Drawing of the editor buffer.
  void DrawEditorCell(int kind, int c, int r) override;
  void DrawEditorCells(const PlayfieldGrid& grid) override;
  void DrawEditorPreviewCell(int kind, int c, int r) override;
  void DrawEditorGrid() { model_.DrawEditorGrid(); }
  void PresentEditor() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreatePalette();
  void CreateFields();
  void CreateMenu();
  void CreateShortcuts();
  void CreateLevelMenu();

  // Handlers, with their given names.
  void Image6Click(PalettePicture* sender);  // any of the seven palette pictures
  void PaintBox1MouseDown(int x, int y, PressGesture gesture);
  void PaintBox1MouseMove(int x, int y, bool leftButtonHeld);
  void PaintBox1MouseUp();
  bool PaintBox1KeyDown(const QKeyEvent& key);
  void LevelauswahlChange(int selected);
  void LevelauswahlEditingFinished();
  void Level1Click();          // "Neu" > "Level"
  void Levelsammlung1Click();  // "Neu" > "Levelsammlung"
  void Laden1Click();          // "Datei" > "Laden"
  void OfferLeftCopy();
  void Speichern1Click();              // "Datei" > "Speichern"
  void VerschlsseltSpeichern1Click();  // "Datei" > "Verschlüsselt Speichern"
  void Verschlsseltladen1Click();      // "Datei" > "Verschlüsselt laden"
  void TestenClick(QAction* sender);   // "Testen" > "Nur dieses Level" or "Alle Level"

  // The shortcuts and the selector's context menu.
  void RueckgaengigClick();      // Ctrl+Z
  void WiederholenClick();       // Ctrl+Y, Ctrl+Shift+Z
  void SchnellSpeichernClick();  // Ctrl+S
  void LevelMenuPopup(const QPoint& globalPosition);
  void LevelDuplizierenClick();
  void LevelLoeschenClick();
  void LevelVerschiebenClick(int step);  // -1 "Level nach vorn", +1 "Level nach hinten"
  void LoesbarClick();                   // Ctrl+L, "Lösbar?"
  void LinkKopierenClick();              // "Link kopieren"
  bool ShownLevelPlayable(const EditorState& state);
  void SolverFinished(const SolverFindings& findings, const EditorState& solved);

  // EditorHost.
  int SprengValue() const override;
  int EnergieValue() const override;
  std::string PasswortText() const override;
  void ShowLevelFields(int charges, int fields, const std::string& password) override;

  void CreateStatusLine();
  // The status line: the file with its mark, the cell under the pointer, the counts, shown
  // anew on the next pass of the event loop.
  void ShowStatus();
  void RefreshStatus();
  // A note in the status line on what a command did, for a few seconds.
  void ShowNote(const QString& note);

  int SelectedIndex() const;
  void FillSelector(int count, int selected);
  void SelectQuietly(int index);
  bool MaybeSave(QMessageBox::StandardButtons buttons);
  bool SavePlainly();  // "Speichern": true when the collection was written
  // Ctrl+S and Ja on the save question: to the collection's file without a dialog, or as
  // "Speichern" when it has none. True when the collection was written.
  bool SaveToCollectionFile();
  bool SavePlainTo(const QString& path);
  // The chosen file of a save, once the designer agreed to replace another file there; empty
  // when the dialog was cancelled or the answer was Nein.
  QString ChooseSaveFile(QString& lastFile, bool scrambled);
  // The folder a file dialog opens in: the collection file's, else the one used last, else
  // the user's documents folder.
  QString DialogFolder() const;
  void ShowModelLevel();
  QString RunDialog(const FileDialog& dialog, QString& lastFile);
  static const Message& SaveQuestion();
  QMessageBox::StandardButton Ask(const Message& question, QMessageBox::StandardButtons buttons);
  void Show(const Message& message);

  CellPictures pictures_;
  std::array<QImage, PictureCount> previewPictures_;  // the cell pictures as a rectangle's preview
  EditorCanvas EditorBuffer;
  EditorModel model_;
  LevelTestRunner* runner_ = nullptr;
  // The file each dialog chose last, offered by it the next time.
  QString lastPlainFile_;
  QString lastScrambledFile_;
  QString lastOpenFile_;
  QString lastFolder_;      // of the file chosen last in any of them
  QPoint pointer_{-1, -1};  // the pixel of the grid under the pointer, (-1, -1) outside
  std::unique_ptr<EditorHistory> history_;
  std::unique_ptr<SolverRun> solverRun_;           // while "Lösbar?" searches
  ReplaySpeed replaySpeed_ = ReplaySpeed::Normal;  // chosen last in the answer of "Lösbar?"
  std::vector<PalettePicture*> palettePictures_;   // in the order of the table's palette

  // Components, with their given names; the palette pictures Image1 .. Image9 are named in
  // EditorWindow.cpp.
  EditorPaintBox* PaintBox1 = nullptr;          // the grid being painted
  QLabel* cursorIMG = nullptr;                  // the blue bar under the chosen palette picture
  CountSpinEdit* SprengEDIT = nullptr;          // the level's number of charges
  CountSpinEdit* EnergieEDIT = nullptr;         // the level's number of energy fields
  QLineEdit* PWEDIT = nullptr;                  // the level's password
  PasswordValidator* PasswortFilter = nullptr;  // the filter of PWEDIT
  QComboBox* LevelauswahlCB = nullptr;          // "Levelauswahl": chooses the level shown
  QAction* NurdiesesLevel1 = nullptr;           // "Testen" > "Nur dieses Level"
  QMenu* LevelMenu = nullptr;                   // the context menu of LevelauswahlCB
  QTimer* statusTimer_ = nullptr;               // runs RefreshStatus once after changes
  QLabel* DateiLBL = nullptr;                   // status line: the file and its mark
  QLabel* FeldLBL = nullptr;                    // status line: the cell under the pointer
  QLabel* AnzahlLBL = nullptr;                  // status line: suns, moons, free cells
};

}  // namespace quorbel

// The desktop editor's model played by a list of steps, for the page's editor tests: each line
// of the standard input is one step, called on EditorModel and EditorHistory in the order the
// desktop's editor window calls them; the plain file "Speichern" would write then goes to the
// standard output.
//
//   select KIND        a palette picture
//   press X Y          a press on the grid at pixel (X, Y)
//   drag X Y           a move there with the left button held
//   release
//   fields C F PW      the counts and the password (UTF-8, may be empty) typed, the field left
//   newlevel           "Neu" > "Level"
//   switch I           "Levelauswahl" chooses entry I
//   undo | redo
#include <iostream>
#include <sstream>
#include <string>

#include "editor/EditorHistory.h"
#include "editor/EditorModel.h"
#include "levels/CodePage.h"
#include "levels/LevelFile.h"
#include "support/RecordingEditorHost.h"

using namespace quorbel;

int main() {
  RecordingEditorHost host;
  host.passwort = StartPassword;
  EditorModel model(host);
  EditorHistory history(model, [] {});
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string step;
    words >> step;
    int a = 0;
    int b = 0;
    if (step == "select" && words >> a) {
      model.SelectKind(a);
    } else if (step == "press" && words >> a >> b) {
      history.Record();
      model.PressAt(a, b);
    } else if (step == "drag" && words >> a >> b) {
      model.DragTo(a, b, true);
    } else if (step == "release") {
      model.FinishRectangle();
      history.Record();
    } else if (step == "fields" && words >> a >> b) {
      std::string password;
      words >> password;
      host.spreng = a;
      host.energie = b;
      host.passwort = Utf8ToCodePageLossy(password);
      model.FieldEdited();
      history.Record();
    } else if (step == "newlevel") {
      history.Record();
      model.AppendLevel(model.CurrentLevel);
      history.Record();
    } else if (step == "switch" && words >> a) {
      history.Record();
      model.SwitchLevel(a);
      history.Follow();
    } else if (step == "undo") {
      history.Undo();
    } else if (step == "redo") {
      history.Redo();
    } else if (!step.empty()) {
      std::cerr << "editor-steps: unknown step: " << line << "\n";
      return 2;
    }
  }
  model.LevelSichern(model.CurrentLevel);
  std::cout << WritePlainLevelFile(model.EditorLevels);
  return 0;
}

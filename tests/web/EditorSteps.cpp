// The desktop editor's model played by a list of steps, for the page's editor tests: each line
// of the standard input is one step, called on EditorModel and EditorHistory in the order the
// desktop's editor window calls them; the plain file "Speichern" would write then goes to the
// standard output.
//
//   select KIND        a palette picture
//   press X Y          a press on the grid at pixel (X, Y)
//   shiftpress X Y     a press with Shift there: a rectangle starts
//   drag X Y           a move there with the left button held
//   release
//   fields C F PW      the counts and the password (UTF-8, may be empty) typed, the field left
//   newlevel           "Neu" > "Level"
//   newcollection      "Neu" > "Levelsammlung", its question answered
//   switch I           "Levelauswahl" chooses entry I
//   duplicate | delete | forward | backward   the level list's commands on the shown level,
//                      a deletion's question answered Ja
//   load PATH          "Laden" of the plain file PATH; its message, if any, goes to the
//                      standard error as its caption and text, a line each
//   undo | redo
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "editor/EditorHistory.h"
#include "editor/EditorModel.h"
#include "levels/CodePage.h"
#include "levels/LevelFile.h"
#include "support/RecordingEditorHost.h"

using namespace quorbel;

// The desktop's fields: the spin boxes clamp a level's counts to 0 .. 99 when they show them.
class SpinBoxHost : public RecordingEditorHost {
 public:
  void ShowLevelFields(int charges, int fields, const std::string& password) override {
    RecordingEditorHost::ShowLevelFields(std::clamp(charges, 0, 99), std::clamp(fields, 0, 99),
                                         password);
  }
};

int main() {
  SpinBoxHost host;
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
    } else if (step == "shiftpress" && words >> a >> b) {
      history.Record();
      model.StartRectangle(a, b);
    } else if (step == "drag" && words >> a >> b) {
      if (model.RectangleActive()) {
        model.DragRectangleTo(a, b);
      } else {
        model.DragTo(a, b, true);
      }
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
    } else if (step == "newcollection") {
      model.NewCollection();
      history.Forget();
    } else if (step == "duplicate" || step == "delete" || step == "forward" || step == "backward") {
      history.Record();
      if (step == "duplicate") {
        model.DuplicateLevel(model.CurrentLevel);
      } else if (step == "delete") {
        model.DeleteLevel(model.CurrentLevel);
      } else {
        model.MoveLevel(model.CurrentLevel, step == "forward" ? -1 : 1);
      }
      history.Record();
    } else if (step == "load") {
      std::string path;
      std::getline(words >> std::ws, path);
      const EditorLoadResult result = model.LoadPlainFile(path);
      if (result.Loaded) history.Forget();
      if (result.Message)
        std::cerr << result.Message->Caption << "\n" << result.Message->Text << "\n";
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

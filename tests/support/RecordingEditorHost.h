#pragma once

#include <string>
#include <vector>

#include "editor/EditorHost.h"

namespace quorbel {

// An editor host for the editor's rules without a window: records the drawing and plays the
// three fields of the shown level.
class RecordingEditorHost : public EditorHost {
 public:
  struct Draw {
    int kind, c, r;
    friend bool operator==(const Draw&, const Draw&) = default;
  };

  std::vector<Draw> draws;
  std::vector<Draw> previews;  // DrawEditorPreviewCell
  int presents = 0;
  int spreng = 0;
  int energie = 0;
  std::string passwort = "KometZ";

  void DrawEditorCell(int kind, int c, int r) override { draws.push_back({kind, c, r}); }
  void DrawEditorPreviewCell(int kind, int c, int r) override { previews.push_back({kind, c, r}); }
  void PresentEditor() override { ++presents; }
  int SprengValue() const override { return spreng; }
  int EnergieValue() const override { return energie; }
  std::string PasswortText() const override { return passwort; }
  void ShowLevelFields(int charges, int fields, const std::string& password) override {
    spreng = charges;
    energie = fields;
    passwort = password;
  }
  void Forget() {
    draws.clear();
    previews.clear();
    presents = 0;
  }
};

}  // namespace quorbel

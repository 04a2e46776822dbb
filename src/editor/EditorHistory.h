#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/EditorModel.h"

namespace quorbel {

// The editor's undo history: one list of steps for the whole collection, so a step made on one
// level is undone from any other, and undoing shows the level it was made on. A step is what
// lies between two recorded states of the model (EditorState snapshots): a stroke, a changed
// count or password, a new, copied, deleted or moved level, a rectangle fill.
//
// The window calls Record() after each of these and before every other command, so a change
// of the fields that is still being typed becomes a step of its own first. Recording compares
// with the last state and adds nothing when nothing changed.
class EditorHistory {
 public:
  // `shown` runs after an undo or redo has put a state back (the window follows it).
  EditorHistory(EditorModel& model, std::function<void()> shown);

  // The model's state now ends a step, if it differs from the last one recorded.
  void Record();
  // The state changed without a step (another level shown): the next step starts from here.
  void Follow();
  // A new collection or a load: no steps, the state now is the start.
  void Forget();
  // The collection was saved plainly: undoing or redoing back to here clears Modified.
  void MarkSaved();

  void Undo();
  void Redo();
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }

  // How many steps are kept; older ones are dropped.
  static constexpr std::size_t StepLimit = 500;

 private:
  using State = std::shared_ptr<const EditorState>;
  // One step: the states before and after it. Consecutive steps share the state between them,
  // unless Follow() moved on in between.
  struct Step {
    State before;
    State after;
  };
  void PutBack(const State& state);
  void Shown();

  EditorModel& model_;
  std::function<void()> shown_;
  std::vector<Step> steps_;
  std::size_t done_ = 0;  // steps_[0 .. done_) are made, the rest can be redone
  // How many steps were made when the collection was saved; none when no undo or redo can
  // come back to the saved state.
  std::optional<std::size_t> saved_ = 0;
  State last_;
};

}  // namespace quorbel

#include "editorwindow/EditorHistory.h"

#include <utility>

namespace quorbel {

// One step: the states before and after it. Consecutive steps share the state between them.
class EditorHistory::Step : public QUndoCommand {
 public:
  Step(EditorHistory& history, std::shared_ptr<const EditorState> before,
       std::shared_ptr<const EditorState> after)
      : history_(history), before_(std::move(before)), after_(std::move(after)) {}

  // The first redo comes from the push: the change is made already.
  void redo() override {
    if (pushed_) history_.PutBack(after_);
    pushed_ = true;
  }
  void undo() override { history_.PutBack(before_); }

 private:
  EditorHistory& history_;
  std::shared_ptr<const EditorState> before_;
  std::shared_ptr<const EditorState> after_;
  bool pushed_ = false;
};

EditorHistory::EditorHistory(EditorModel& model, std::function<void()> shown)
    : model_(model),
      shown_(std::move(shown)),
      last_(std::make_shared<const EditorState>(model.Snapshot())) {
  stack_.setUndoLimit(StepLimit);
}

void EditorHistory::Record() {
  auto now = std::make_shared<const EditorState>(model_.Snapshot());
  if (*now == *last_) return;
  stack_.push(new Step(*this, last_, now));  // the stack owns its commands
  last_ = std::move(now);
}

void EditorHistory::Follow() {
  last_ = std::make_shared<const EditorState>(model_.Snapshot());
}

void EditorHistory::Forget() {
  stack_.clear();
  // A collection that is not the saved one has no state to come back to.
  if (model_.Modified) stack_.resetClean();
  Follow();
}

void EditorHistory::MarkSaved() {
  stack_.setClean();
}

void EditorHistory::Undo() {
  Record();
  if (!stack_.canUndo()) return;
  stack_.undo();
  Shown();
}

void EditorHistory::Redo() {
  Record();
  if (!stack_.canRedo()) return;
  stack_.redo();
  Shown();
}

void EditorHistory::PutBack(const std::shared_ptr<const EditorState>& state) {
  model_.Restore(*state);
  last_ = state;
}

// Back at the saved state there is nothing to save; anywhere else there is.
void EditorHistory::Shown() {
  model_.Modified = !stack_.isClean();
  shown_();
}

}  // namespace quorbel

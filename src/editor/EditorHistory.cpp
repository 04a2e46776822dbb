#include "editor/EditorHistory.h"

#include <utility>

namespace quorbel {

EditorHistory::EditorHistory(EditorModel& model, std::function<void()> shown)
    : model_(model),
      shown_(std::move(shown)),
      last_(std::make_shared<const EditorState>(model.Snapshot())) {}

void EditorHistory::Record() {
  auto now = std::make_shared<const EditorState>(model_.Snapshot());
  if (*now == *last_) return;
  // A new step drops the steps that were undone; the saved state may go with them.
  steps_.resize(done_);
  if (saved_ && *saved_ > done_) saved_.reset();
  steps_.push_back({last_, now});
  ++done_;
  if (steps_.size() > StepLimit) {
    steps_.erase(steps_.begin());
    --done_;
    if (saved_) saved_ = *saved_ == 0 ? std::nullopt : std::optional(*saved_ - 1);
  }
  last_ = std::move(now);
}

void EditorHistory::Follow() {
  last_ = std::make_shared<const EditorState>(model_.Snapshot());
}

void EditorHistory::Forget() {
  steps_.clear();
  done_ = 0;
  // A collection that is not the saved one has no state to come back to.
  saved_ = model_.Modified ? std::nullopt : std::optional<std::size_t>(0);
  Follow();
}

void EditorHistory::MarkSaved() {
  saved_ = done_;
}

void EditorHistory::Undo() {
  Record();
  if (!CanUndo()) return;
  --done_;
  PutBack(steps_[done_].before);
  Shown();
}

void EditorHistory::Redo() {
  Record();
  if (!CanRedo()) return;
  PutBack(steps_[done_].after);
  ++done_;
  Shown();
}

void EditorHistory::PutBack(const State& state) {
  model_.Restore(*state);
  last_ = state;
}

// Back at the saved state there is nothing to save; anywhere else there is.
void EditorHistory::Shown() {
  model_.Modified = saved_ != done_;
  shown_();
}

}  // namespace quorbel

// The editor's level list (duplicate, delete, move) and the states its undo steps keep.
#include <string>
#include <utility>

#include "editor/EditorModel.h"
#include "levels/LevelFile.h"
#include "levels/LevelMap.h"
#include "texts/Text.h"

namespace quorbel {

void EditorModel::ShowStoredLevel(int i) {
  LoadEditorLevel(i);
  CurrentLevel = i;
  Modified = true;
}

int EditorModel::DuplicateLevel(int selected) {
  if (!IsEntry(selected)) return CurrentLevel;
  LevelSichern(selected);
  const int copy = selected + 1;
  LevelEntry entry = EditorLevels[static_cast<std::size_t>(selected)];
  entry.Password = UnusedPassword([copy](int k) { return DefaultPassword(copy + 1 + k); });
  EditorLevels.insert(EditorLevels.begin() + copy, std::move(entry));
  ShowStoredLevel(copy);
  return copy;
}

namespace {

// The level that takes the place of a deleted one: the next, or the one before the last.
int SuccessorIndex(int deleted, int count) {
  return deleted + 1 < count ? deleted + 1 : deleted - 1;
}

}  // namespace

std::optional<Message> EditorModel::DeletionRefusal(int selected) const {
  const std::string& caption = Text(TextId::ErrorCaption);
  if (!IsEntry(selected)) return Message{caption, Text(TextId::EditorLevelDoesNotExist)};
  if (LevelCount() == 1) {
    return Message{caption, Format(TextId::OnlyLevelCannotBeDeleted, {{"level", selected + 1}})};
  }
  // The level shown after the deletion must be one the grid can show.
  const int successor = SuccessorIndex(selected, LevelCount());
  if (auto problem = UnusableMapText(successor)) {
    return Message{caption, Format(TextId::SuccessorCannotBeShown,
                                   {{"level", selected + 1}, {"reason", *problem}})};
  }
  return std::nullopt;
}

bool EditorModel::DeleteLevel(int selected) {
  if (DeletionRefusal(selected)) return false;
  const int shown = SuccessorIndex(selected, LevelCount()) < selected ? selected - 1 : selected;
  EditorLevels.erase(EditorLevels.begin() + selected);
  ShowStoredLevel(shown);
  return true;
}

bool EditorModel::MoveLevel(int selected, int step) {
  const int neighbour = selected + step;
  if (!IsEntry(selected) || !IsEntry(neighbour)) return false;
  LevelSichern(selected);
  std::swap(EditorLevels[static_cast<std::size_t>(selected)],
            EditorLevels[static_cast<std::size_t>(neighbour)]);
  // The grid and the fields show the moved level already; only its number changed.
  CurrentLevel = neighbour;
  Modified = true;
  return true;
}

EditorState EditorModel::Snapshot() const {
  EditorState state{EditorLevels, CurrentLevel};
  if (IsEntry(CurrentLevel)) {
    StoreShownLevelInto(state.Levels[static_cast<std::size_t>(CurrentLevel)]);
  }
  return state;
}

void EditorModel::Restore(const EditorState& state) {
  rectangle_.reset();
  shiftMovedUnique_ = false;
  EditorLevels = state.Levels;
  CurrentLevel = state.CurrentLevel;
  LoadEditorLevel(CurrentLevel);
}

std::optional<Message> EditorModel::UnplayableShownLevel(const EditorState& state) {
  const LevelEntry& level = state.Levels[static_cast<std::size_t>(state.CurrentLevel)];
  const auto problem = FindMapProblem(level.Map);
  if (!problem) return std::nullopt;
  return Message{Text(TextId::ErrorCaption),
                 Format(TextId::LevelUnplayable, {{"level", state.CurrentLevel + 1},
                                                  {"reason", DescribeMapProblem(*problem)}})};
}

}  // namespace quorbel

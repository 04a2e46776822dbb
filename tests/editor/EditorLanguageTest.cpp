// The files the editor writes do not depend on the language of the texts: a collection made
// and saved in English is byte for byte the one made and saved in German.
#include <gtest/gtest.h>

#include <string>

#include "editor/EditorModel.h"
#include "levels/FileAccess.h"
#include "levels/LevelLink.h"
#include "levels/ProgramRandom.h"
#include "support/RecordingEditorHost.h"
#include "support/ScratchFolder.h"
#include "texts/Language.h"
#include "texts/Text.h"

using namespace quorbel;

namespace {

struct SavedCollection {
  std::string Plain, Scrambled, Link;
};

std::string Read(const std::string& path) {
  std::string bytes;
  FileProblem error;
  EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << FileProblemText(error);
  return bytes;
}

// A designer's session in `language`: paints, adds levels with the editor's own passwords and
// counts, duplicates one, then saves both forms beside an older file's extra section.
SavedCollection MakeAndSave(Language language, const ScratchFolder& folder) {
  ChooseLanguage(language);
  RecordingEditorHost host;
  EditorModel model{host};
  model.PressAt(32 * 4 + 7, 32 * 5 + 19);
  model.AppendLevel(0);
  model.SelectedKind = CellMoon;
  model.PressAt(32 * 9 + 7, 32 * 2 + 19);
  host.spreng = 2;
  model.FieldEdited();
  model.DuplicateLevel(1);
  const std::string plain = folder.File(std::string(CodeOf(language)) + ".lvl");
  const std::string scrambled = folder.File(std::string(CodeOf(language)) + "-game.lvl");
  FileProblem error;
  EXPECT_TRUE(WriteFileAtomically(plain, "[Notizen]\r\nvon Hand\r\n", error))
      << FileProblemText(error);
  EXPECT_EQ(model.SavePlainFile(plain), std::nullopt);
  SeedProgramRandom(31);  // the scrambled form's filler lines
  EXPECT_EQ(model.SaveScrambledFile(scrambled), std::nullopt);
  model.LevelSichern(model.CurrentLevel);
  SavedCollection saved{Read(plain), Read(scrambled), LevelLinkFragment(model.EditorLevels)};
  ChooseLanguage(Language::German);
  return saved;
}

TEST(EditorLanguageTest, ACollectionSavedInEnglishIsTheOneSavedInGerman) {
  const ScratchFolder folder;
  const SavedCollection german = MakeAndSave(Language::German, folder);
  const SavedCollection english = MakeAndSave(Language::English, folder);
  EXPECT_NE(german.Plain.find("[Notizen]"), std::string::npos) << "the merge kept the section";
  EXPECT_EQ(english.Plain, german.Plain);
  EXPECT_EQ(english.Scrambled, german.Scrambled);
  EXPECT_EQ(english.Link, german.Link);
}

}  // namespace

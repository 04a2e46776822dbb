// The packing of solver states: a state packed from its parent's words and the cells that
// changed is the one a whole pack gives, unpacks to what packs the same again, and is kept by
// the table byte for byte; the moons kept in their cells or as a list tell states apart alike.
#include "solver/PackedState.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/BuiltinLevels.h"
#include "levels/LevelFile.h"
#include "solver/PatientPlay.h"
#include "solver/StateTable.h"
#include "support/LegendMap.h"

using namespace quorbel;
using solver::PlayState;
using solver::StateLayout;
using Words = std::vector<std::uint64_t>;

namespace {

LevelEntry OpenLevel(std::size_t number) {
  FileProblem error;
  const auto contents = ReadLevelFileAt(QUORBEL_OPEN_LEVELS, ReadPlainLevelFile, error);
  if (!contents) throw std::runtime_error(FileProblemText(error));
  return contents->levels.at(number - 1);
}

struct PackedLevel {
  const char* name;
  LevelEntry level;
  bool listsMoons;  // the layout that packs smaller
};

void PrintTo(const PackedLevel& packed, std::ostream* out) {
  *out << packed.name;
}

// A row of moons over stardust, moons scattered in stardust, charges and fields among moons
// (built-in level 7), and a blast that destroys a moon beside it, in the last columns and rows.
std::vector<PackedLevel> PackedLevels() {
  return {
      {"RowOfMoons", BuiltinLevelCollection()[0], false},
      {"ScatteredMoons", OpenLevel(6), true},
      {"ChargesAndFields", BuiltinLevelCollection()[6], true},
      {"BlastedMoon",
       Level({"@..o:", "::.::", "::*:E"},
             {.charges = 1, .fields = 1, .layout = {.anchor = Anchor::BottomRight}}),
       true},
  };
}

// A level laid in an engine, with a layout of either way of keeping the moons.
class Packing {
 public:
  Packing(const LevelEntry& level, StateLayout::Moons moons)
      : play_(level), layout_(play_.Engine(), moons) {}

  const StateLayout& Layout() const { return layout_; }
  QuietEngine& Engine() { return play_.Engine(); }

  Words Pack() {
    Words words(layout_.Words());
    layout_.Pack(play_.Engine(), words.data());
    return words;
  }

  // Breadth-first over the first `count` states, each told apart by this layout: calls
  // `reached(parent, parentWords, child)` after every key that leads on, with the engine
  // holding the state it led to and `child` its words packed from the parent's.
  template <class Reached>
  void Walk(std::uint32_t count, Reached reached) {
    solver::StateTable table(layout_.Bytes());
    table.Insert(Pack().data(), solver::StateTable::NoParent, 0);
    Words parentWords(layout_.Words()), child(layout_.Words());
    for (std::uint32_t number = 0; number < table.Size() && number < count; ++number) {
      table.State(number, parentWords.data());
      const PlayState parent = layout_.Unpack(parentWords.data());
      for (unsigned key = 0; key < solver::SearchKeys.size(); ++key) {
        if (play_.Press(parent, key) != solver::PressResult::Moved) continue;
        layout_.PackChild(play_.Engine(), parent, parentWords.data(), child.data());
        reached(parent, parentWords, child);
        const auto inserted = table.Insert(child.data(), number, key);
        Words kept(layout_.Words());
        table.State(inserted.number, kept.data());
        ASSERT_EQ(kept, child) << "state " << inserted.number;
      }
    }
  }

 private:
  solver::PatientPlay play_;
  StateLayout layout_;
};

class StateLayoutOnLevel : public testing::TestWithParam<PackedLevel> {};

TEST_P(StateLayoutOnLevel, PacksAChildAsAWholePackAndBack) {
  for (const auto moons : {StateLayout::Moons::InCells, StateLayout::Moons::Listed}) {
    SCOPED_TRACE(moons == StateLayout::Moons::Listed ? "listed" : "in cells");
    Packing packing(GetParam().level, moons);
    std::uint64_t children = 0;
    packing.Walk(3000, [&](const PlayState&, const Words&, const Words& child) {
      ++children;
      ASSERT_EQ(child, packing.Pack()) << Show(packing.Engine().Playfield);
      const PlayState unpacked = packing.Layout().Unpack(child.data());
      solver::Apply(unpacked, packing.Engine());
      ASSERT_EQ(packing.Pack(), child) << Show(unpacked.Playfield);
    });
    EXPECT_GT(children, 10u);
  }
}

// Two states pack alike with the moons in their cells exactly when they pack alike with the
// moons listed.
TEST_P(StateLayoutOnLevel, KeepsTheMoonsEitherWayAlike) {
  Packing inCells(GetParam().level, StateLayout::Moons::InCells);
  Packing listed(GetParam().level, StateLayout::Moons::Listed);
  std::map<Words, Words> listedOf, inCellsOf;
  inCells.Walk(3000, [&](const PlayState&, const Words&, const Words& child) {
    solver::Apply(solver::PlayStateOf(inCells.Engine()), listed.Engine());
    const Words other = listed.Pack();
    ASSERT_EQ(listedOf.emplace(child, other).first->second, other);
    ASSERT_EQ(inCellsOf.emplace(other, child).first->second, child);
  });
  EXPECT_GT(listedOf.size(), 10u);
}

TEST_P(StateLayoutOnLevel, ListsTheMoonsWhereThatPacksSmaller) {
  const PackedLevel& packed = GetParam();
  const Packing smaller(packed.level, StateLayout::Moons::Smaller);
  const Packing inCells(packed.level, StateLayout::Moons::InCells);
  const Packing listed(packed.level, StateLayout::Moons::Listed);
  EXPECT_EQ(smaller.Layout().ListsMoons(), packed.listsMoons);
  EXPECT_EQ(smaller.Layout().Bytes(), std::min(inCells.Layout().Bytes(), listed.Layout().Bytes()));
}

INSTANTIATE_TEST_SUITE_P(Levels, StateLayoutOnLevel, testing::ValuesIn(PackedLevels()));

// Each field of the position changed on its own packs apart from the position before, but the
// earth's place, which the packing takes from the start. A field added to PlayState breaks the
// binding below until it has its row here.
TEST(StateLayout, PacksEveryFieldOfThePosition) {
  Packing packing(Level({"@:o::", ":::*E"}, {.charges = 2, .fields = 2}),
                  StateLayout::Moons::InCells);
  PlayState before = solver::PlayStateOf(packing.Engine());
  before.ChargeCol = before.ChargeRow = 1;
  before.FieldCol = 0;
  before.FieldRow = 1;
  solver::Apply(before, packing.Engine());
  const Words packedBefore = packing.Pack();

  PlayState changed = before;
  auto& [playfield, playerX, playerY, sunsLeft, chargesLeft, fieldsLeft, earthCol, earthRow,
         chargeCol, chargeRow, fieldCol, fieldRow] = changed;
  const struct {
    const char* field;
    std::function<void()> change;
    bool packsApart;
  } changes[] = {
      {"Playfield", [&] { playfield(2, 1) = CellEmpty; }, true},  // the stardust under the moon
      {"PlayerX", [&] { playerX += TileSize; }, true},
      {"PlayerY", [&] { playerY += TileSize; }, true},
      {"SunsLeft", [&] { --sunsLeft; }, true},
      {"ChargesLeft", [&] { --chargesLeft; }, true},
      {"FieldsLeft", [&] { --fieldsLeft; }, true},
      {"EarthCol", [&] { --earthCol; }, false},
      {"EarthRow", [&] { --earthRow; }, false},
      {"ChargeCol", [&] { ++chargeCol; }, true},
      {"ChargeRow", [&] { --chargeRow; }, true},
      {"FieldCol", [&] { ++fieldCol; }, true},
      {"FieldRow", [&] { --fieldRow; }, true},
  };
  for (const auto& [field, change, packsApart] : changes) {
    SCOPED_TRACE(field);
    changed = before;
    change();
    ASSERT_NE(changed, before);
    solver::Apply(changed, packing.Engine());
    EXPECT_EQ(packing.Pack() != packedBefore, packsApart);
  }
}

}  // namespace

// Which sound may cut which: the priority rule as the moves, the tick and the blast use it.
#include "support/GameFixture.h"

using namespace quorbel;

namespace {

// Each case lays a small map, sets whether a sound is playing and at what priority, then sends its
// keys and runs its ticks. The sounds started, in order, and the priority left behind must both
// match, so a refused sound shows as an empty list with the priority unchanged.
struct SoundCase {
  const char* name;
  Rows rows;
  LevelSetup setup;
  std::vector<std::uint16_t> keys;
  int ticks;
  bool playing;  // a sound plays before the action
  // Counts only while a sound plays: StepWhenSilent starts from 5, still plays and leaves 0.
  int priorityBefore;
  std::vector<SoundId> started;
  int priorityAfter;
};
void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.name;
}

class SoundTest : public GameTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(SoundTest, FollowsThePriorityRule) {
  const SoundCase& sound = GetParam();
  PlayMap(sound.rows, sound.setup);
  // Set after the map is laid and before the first key, so the action meets exactly these values.
  host.playing = sound.playing;
  engine.SoundPriority = sound.priorityBefore;
  for (const auto key : sound.keys) engine.FormKeyDown(key);
  Ticks(sound.ticks);
  EXPECT_EQ(host.sounds, sound.started);
  EXPECT_EQ(engine.SoundPriority, sound.priorityAfter);
}

const Rows StepMap{"@.E"};
const Rows SunMap{"@*E"};
const Rows PushMap{"@o.E"};
const Rows FallMap{"o@", "..", "#E"};
const Rows BlastMap{"@..E"};
// One tick drops the moon to row 1, directly above the player in row 2, which is a hit.
const Rows HitMap{"o", ".", "@", "E"};
using enum SoundId;

// At equal priority a push or fall restarts its sound (3 over 3, 2 over 2), but a sun at 1 does
// not. Blast and field start even over 8. A hit leaves the number alone: over a playing 8 the fall
// sound at 2 is then refused, while in silence it follows the hit and leaves 2.
INSTANTIATE_TEST_SUITE_P(
    Rule, SoundTest,
    testing::Values(
        SoundCase{"StepWhenSilent", StepMap, {}, {Key::Right}, 0, false, 5, {Step}, 0},
        SoundCase{"StepNeverCuts", StepMap, {}, {Key::Right}, 0, true, 0, {}, 0},
        SoundCase{"SunWhenSilentAndNoStepAfterIt", SunMap, {}, {Key::Right}, 0, false, 5, {Sun}, 1},
        SoundCase{"SunCutsStep", SunMap, {}, {Key::Right}, 0, true, 0, {Sun}, 1},
        SoundCase{"SunDoesNotCutSun", SunMap, {}, {Key::Right}, 0, true, 1, {}, 1},
        SoundCase{"PushWhenSilent", PushMap, {}, {Key::Right}, 0, false, 8, {Moon}, 3},
        SoundCase{"PushCutsPush", PushMap, {}, {Key::Right}, 0, true, 3, {Moon}, 3},
        SoundCase{"PushDoesNotCutBlast", PushMap, {}, {Key::Right}, 0, true, 7, {}, 7},
        SoundCase{"FallWhenSilent", FallMap, {}, {}, 1, false, 7, {Moon}, 2},
        SoundCase{"FallCutsFall", FallMap, {}, {}, 1, true, 2, {Moon}, 2},
        SoundCase{"FallDoesNotCutPush", FallMap, {}, {}, 1, true, 3, {}, 3},
        SoundCase{"BlastAlways",
                  BlastMap,
                  {.charges = 1},
                  {Key::Space, Key::Right, Key::Right},
                  0,
                  true,
                  8,
                  {Blast},
                  7},
        SoundCase{"FieldAlways",
                  {"@E"},
                  {.fields = 2},
                  {Key::Return, Key::Return},
                  0,
                  true,
                  8,
                  {Field, Field},
                  8},
        SoundCase{"HitAlwaysKeepsPriority", HitMap, {}, {}, 1, true, 8, {Hit}, 8},
        SoundCase{"HitThenFallSound", HitMap, {}, {}, 1, false, 0, {Hit, Moon}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "engine/BuiltinLevels.h"

#include "engine/GameScrambler.h"

namespace quorbel {

// The nine levels the game plays after start, in order.
const std::array<BuiltinLevel, 9> BuiltinLevels = {{
    {// Level 1: digging through stardust; moons fall into every cell the player leaves.
     .Map = "43333333333333333333"
            "41022222222222222223"
            "41111111111611111123"
            "41111111111111111123"
            "41111311333133113123"
            "41111311323132113123"
            "41111311323133113123"
            "41111311323123111123"
            "41111331333133113123"
            "41111111111111111123"
            "41111111111111111113"
            "44444444444444444443",
     .ScrambledPassword = "dAbW\\lZ[\\",
     .Charges = 0,
     .Fields = 0},
    {// Level 2: pushing moons: a loop of two halls, each shut twice by a moon under a pillar. A
     // moon pushed twice from the right side stops on the floor; pushed from the wrong side it
     // rolls into the pit of a sun beyond it, so the loop can be walked round one way only.
     .Map = "44444444444444444444"
            "45565554555354555554"
            "40555552555552555554"
            "45444544454444444354"
            "45444444434444444454"
            "45444444444444444454"
            "45444444444444444454"
            "45555545555554555554"
            "45555525555552555554"
            "44445444444544444544"
            "44443444444344444344"
            "44444444444444444444",
     .ScrambledPassword = "dAbW\\[Pb\\",
     .Charges = 0,
     .Fields = 0},
    {// Level 3: rolling moons: two moons side by side on the top, each held by the sun beside it
     // and each above a staircase that leads down to a sun in a pit. A moon whose sun is taken
     // rolls down its staircase, a step a tick, into the pit and buries its sun, so the feet come
     // first; the moon's own sun is the nearest from the start. The top edge leads over the moons.
     .Map = "44444444555555444444"
            "40555555532235555564"
            "44444444554455444444"
            "44444445544445544444"
            "44444455444444554444"
            "44444554444444455444"
            "44445544444444445544"
            "44445444444444444544"
            "44443444444444444344"
            "44444444444444444444"
            "44444444444444444444"
            "44444444444444444444",
     .ScrambledPassword = "bEf]V\\e",
     .Charges = 0,
     .Fields = 0},
    {// Level 4: pushes into chutes: a gallery above a hall, joined by shafts at both ends and by a
     // short shaft with a bend. The moon on the hall floor goes into its pit only when pushed
     // from the west, where the stardust is; from the east it shuts the hall for good. The
     // gallery's moon, pushed on, drops down a chute into a pit and buries its sun unless that
     // was taken first. The sun at the top of the bend is the nearest, but the moon over it
     // drops behind the player and shuts the bend: taken before the hall is opened, it cuts
     // the way back to the earth.
     .Map = "44444444444444444444"
            "46424444443444443444"
            "40435555555525555554"
            "45454444444444544454"
            "45455544444444544454"
            "45444544444444544454"
            "45444544444444544454"
            "45555512555555555554"
            "44444444454444543444"
            "44444444444444344444"
            "44444444444444444444"
            "44444444444444444444",
     .ScrambledPassword = "cl]e\\X",
     .Charges = 0,
     .Fields = 0},
    {// Level 5: energy fields: three moons hang in the ceiling on the suns of three niches, and
     // three pits in the floor hold two suns and the earth. A sun taken from below lets its moon
     // fall after the player unless a field holds it; the right niche has a side door and needs
     // none. A moon let go rolls into the pit beside it, so each pit's sun comes first; the
     // second field lets the first moon go, so the one beside the earth's pit is held last.
     .Map = "44444444444444444444"
            "44424444442444442444"
            "44434444443444443554"
            "40555555555555555554"
            "45555555555555555554"
            "45555555555555555554"
            "45555555555555555554"
            "44445444445444454444"
            "44446444443444434444"
            "44444444444444444444"
            "44444444444444444444"
            "44444444444444444444",
     .ScrambledPassword = "\\rX\\^US",
     .Charges = 0,
     .Fields = 2},
    {// Level 6: charges: two halls, one above the other, joined by a shaft at the right. The
     // field holds the moon over the start. Each wall of the upper hall hides a sun in a
     // pocket, and only one place of the charge opens both the pocket and the way on: a blast
     // in front of the pocket opens the pocket alone, one beside a sun destroys it. The ceiling
     // moon at the right drops down the shaft into the pit once its sun is taken, so the pit
     // comes first; the earth sits in the lower wall, and only the blast at the foot of that
     // wall opens the way into the small room behind it, with the last sun, without destroying
     // the earth.
     .Map = "23555434555434555424"
            "04531445555545555535"
            "55555455555545555555"
            "44444444444444444454"
            "44444444444444444454"
            "44444445556455555555"
            "44444445554555355555"
            "44444445534555555555"
            "44444444444444444454"
            "44444444444444444434"
            "44444444444444444444"
            "44444444444444444444",
     .ScrambledPassword = "jHg\\XZ_lhZQ",
     .Charges = 3,
     .Fields = 1},
    {// Level 7: fields and charges together: one band of rooms under the top edge, the start under
     // a moon in a niche above a shaft, and two walls with suns in pockets, each opened with its
     // way on by one place of the charge only, as in level 6. The first field holds the moon over
     // the start, the second the moon over the sun of a niche that opens downwards only; raising
     // the second switches the first off, and the start's moon falls down the shaft onto the sun at
     // its foot unless that was taken first. The earth lies at the foot of a deep shaft below the
     // last room.
     .Map = "42453434245434553555"
            "30551444345545555555"
            "45455455555545535555"
            "45444444444444444445"
            "45444444444444444445"
            "43444444444444444445"
            "44444444444444444445"
            "44444444444444444445"
            "44444444444444444445"
            "44444444444444444445"
            "44444444444444444445"
            "44444444444465555555",
     .ScrambledPassword = "^kaebm^\\",
     .Charges = 2,
     .Fields = 2},
    {// Level 8: hanging moons and a charge: four suns hang from the ceiling of a hall, each holding
     // up a moon that drops when it is taken, and three suns lie in pits in the floor, where a
     // dropped moon rolls in and buries them: the pits come first. The moon over the pillar rolls
     // to the side the player does not stand on. The last sun and the earth are walled in at the
     // right, and the one blast that opens both lies at the foot of the right pit: its ceiling
     // moon must stay up until the blast, or it fills the place of the charge.
     .Map = "44444444444444444444"
            "44244442444424442444"
            "40355553555535553554"
            "45555555555545555554"
            "45555455555545555554"
            "45554455555545555454"
            "45555555555555555554"
            "44454444444544445444"
            "44454444444544445444"
            "44454444444544445444"
            "44434444444344443444"
            "44444444444444344464",
     .ScrambledPassword = "_p[_WVddVSb^\\",
     .Charges = 1,
     .Fields = 0},
    {// Level 9: everything at once: the player starts in an attic and pushes its moon down the
     // chute into a hall with three hanging suns over two pits and a shaft. A moon pushed or
     // dropped into a pit before its sun is taken buries it (the right pit's sun lies in a pocket
     // beside its foot, which a moon at the foot shuts); the moon over the pillar rolls to the
     // side the player does not stand on. The last sun and the earth are walled in at the
     // bottom left, opened only by a blast at the shaft's foot (the pocket beside it would take
     // the earth too), and the moon of the ceiling sun above must not drop before it.
     .Map = "44444444444444444444"
            "44444444444445525504"
            "44444444444445444444"
            "44442442444245444444"
            "45553553555355555554"
            "45555554555555555554"
            "45555555555555555554"
            "44454444544444445444"
            "44454444544444445444"
            "44454444544444445444"
            "44554444344444445444"
            "46444553444444445344",
     .ScrambledPassword = "_lS[SZiaRTX^",
     .Charges = 1,
     .Fields = 0},
}};

LevelCollection BuiltinLevelCollection() {
  LevelCollection levels;
  for (const BuiltinLevel& level : BuiltinLevels) {
    levels.push_back({.Map = std::string(level.Map),
                      .Password = GameScrambler::dekodieren(level.ScrambledPassword),
                      .Fields = level.Fields,
                      .Charges = level.Charges});
  }
  return levels;
}

}  // namespace quorbel

#include "engine/BuiltinLevels.h"

#include "engine/GameScrambler.h"

namespace quorbel {

// The nine levels the game plays after start, in order.
const std::array<BuiltinLevel, 9> BuiltinLevels = {{
    {// Level 1: digging through stardust; moons fall into every cell the player leaves.
     "43333333333333333333"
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
     "dAbW\\lZ[\\", 0, 0},
    {// Level 2: pushing single moons: each moon of the two corridors rests on the floor and
     // blocks the way; pushed once towards the pit beside it, it rolls in and the way is free.
     "44444444444444444444"
     "40525553525553255354"
     "44444544444544445454"
     "44444444444444444454"
     "46552355523555253554"
     "44544445444454444444"
     "44444444444444444444"
     "44444444444444444444"
     "44444444444444444444"
     "44444444444444444444"
     "44444444444444444444"
     "44444444444444444444",
     "dAbW\\[Pb\\", 0, 0},
    {// Level 3: moons roll off anything: the suns under a pyramid bring its moons down behind the
     // player; below, two suns lie beside moons that roll into their cell once it is empty, so
     // the player must step back from each and let the moon roll down its shaft before going on.
     "44444444444444444444"
     "44444444244444444444"
     "44444442224444444444"
     "44444053333355555554"
     "44444444444444444454"
     "44444444444442355454"
     "44444444444444543554"
     "44444442355543544444"
     "44444444544445544444"
     "46555555555555554444"
     "44444444544444444444"
     "44444444444444444444",
     "bEf]V\\e", 0, 0},
    {// Level 4: pushing and rolling together: moons pushed off the top corridor roll down chutes
     // into the corridor below, where each must be pushed once more so that it rolls into a pit;
     // the bottom corridor repeats the push and roll to the right.
     "44444444444444444444"
     "44444402555525553544"
     "44444444454444544544"
     "44444444454444544544"
     "45355535553555555344"
     "45444445444454444444"
     "45444444444444444444"
     "45525535255352553644"
     "44444544445444454444"
     "44444444444444444444"
     "44444444444444444444"
     "44444444444444444444",
     "cl]e\\X", 0, 0},
    {// Level 5: energy fields: a moon crowns each of three shafts; two end on a sun that a falling
     // crown would bury, so the player raises a field under the crown before he climbs down. The
     // second field switches the first off, so the first shaft must be done by then; the third
     // crown may simply fall to the bottom of its deeper shaft.
     "44444444444444444444"
     "44442444424444244444"
     "40551553515535155364"
     "44445444454444544444"
     "44445444454444544444"
     "44445444354444534444"
     "44445444454444544444"
     "44443444434444544444"
     "44444444444444544444"
     "44444444444444444444"
     "44444444444444444444"
     "44444444444444444444",
     "\\rX\\^US", 0, 2},
    {// Level 6: charges: three walls shut the way, and each opens to a blast placed beside it; a
     // blast is no help under the double crown of the shaft, whose upper moon would fall on the
     // player: he goes down it under a field.
     "44444444444444244444"
     "44444444444444244444"
     "40535545355555144444"
     "44444444444444544444"
     "44444444444444544444"
     "44444444444444544444"
     "44455555354535544444"
     "44454444444444444444"
     "44454444444444444444"
     "44455535555354644444"
     "44444444444444444444"
     "44444444444444444444",
     "jHg\\XZ_lhZQ", 3, 1},
    {// Level 7: fields and charges together: a crown bars the shaft down to the earth's floor, and
     // only a field raised in its column gets the player past it; a blast opens the wall under
     // the moon column, whose moons fall into the hole and roll aside; another opens the way to
     // the earth, beyond which the last sun lies in a dead end under a hanging moon: a second
     // field holds that moon while he steps down to the sun and back.
     "44444444444444444444"
     "40553555555355444444"
     "44444434424445444444"
     "44444444424445444444"
     "44442444424445444444"
     "44441553541131444444"
     "44445444444444444444"
     "44445444444444444444"
     "44445444444444444424"
     "44445131113111114614"
     "44444444344434444434"
     "44444444444444444444",
     "^kaebm^\\", 2, 2},
    {// Level 8: one charge: the player climbs three floors, taking suns from under hanging moons
     // and pushing moons into pits; the top floor opens only to a blast, placed beside its moon so
     // that the moon rolls into the hole instead of barring the way to the last sun and the earth.
     "44444444444444444444"
     "44444444444444444444"
     "44555355555552355644"
     "44444444444444444444"
     "45552555352553525554"
     "45444454444454444544"
     "45424424442444244444"
     "45535535553555355554"
     "44454454445444544454"
     "44442444244424424454"
     "40553555355535535554"
     "44445444544454454444",
     "_p[_WVddVSb^\\", 1, 0},
    {// Level 9: everything at once: two dead ends, the bottom floor with moons to push into
     // pits and the left end of the third floor, behind a moon that must roll into its pit;
     // hanging suns and a pyramid between them; one charge for the top floor, placed where both
     // of its moons drop into the hole; the top floor's far end is stardust.
     "44444444444444444444"
     "44444444444444444444"
     "44555355252111311644"
     "44444444444444444444"
     "43552555355535525554"
     "44544444442445444454"
     "44442444422244442454"
     "45553555333335553554"
     "45445444444444445444"
     "45444444444444444444"
     "40525553525553255534"
     "44444544444544445444",
     "_lS[SZiaRTX^", 1, 0},
}};

LevelCollection BuiltinLevelCollection() {
  LevelCollection levels;
  for (const BuiltinLevel& level : BuiltinLevels) {
    levels.push_back({std::string(level.Map), GameScrambler::dekodieren(level.ScrambledPassword),
                      level.Fields, level.Charges});
  }
  return levels;
}

}  // namespace quorbel

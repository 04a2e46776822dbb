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
    {// Level 2: pushing single moons: each room is shut by a moon in its doorway that can only be
     // pushed into the next room; the doubled moon at the top right of room two does not move.
     "44444444444444444444"
     "40111411314131141114"
     "41313413132213141314"
     "41131255344113143134"
     "41314413132551325514"
     "41111411344131441314"
     "44444444444444444414"
     "41552113141311411314"
     "41314431341355213114"
     "43114113141131443134"
     "46134135521131431114"
     "44444444444444444444",
     "dAbW\\[Pb\\", 0, 0},
    {// Level 3: moons roll off anything: digging out the suns under the two pyramids brings them
     // down in slides, and the player must step aside as they roll.
     "44444444444444444444"
     "40111111141111111114"
     "41112111141111211114"
     "41122211141112221114"
     "41222221141122222114"
     "41333331141133333114"
     "41131311141113131114"
     "41111111141111111114"
     "45544455545554445514"
     "43555553555355555314"
     "43131313116113131314"
     "44444444444444444444",
     "bEf]V\\e", 0, 0},
    {// Level 4: pushing and rolling together: each moon of the staircase must be pushed off its
     // step, and every push starts it rolling down the steps below.
     "44444444444444444444"
     "40325555555555555554"
     "44443255555555555554"
     "41144432555555555554"
     "41313144325555555554"
     "41313131443255555554"
     "41313131314432555554"
     "41313131313144325554"
     "41313131313131443254"
     "41111111111111144414"
     "43131313131313131364"
     "44444444444444444444",
     "cl]e\\X", 0, 0},
    {// Level 5: energy fields: a moon crowns each sun shaft, so the player can only come back down
     // after raising a field under it; the second field lets the first crown fall.
     "44444444444444444444"
     "41114222411422241114"
     "41314424411442441314"
     "41311434111143411314"
     "41311434133143411314"
     "41111434111143411114"
     "41311434133143411314"
     "41311434111143411314"
     "41111434111143411114"
     "41111111111111111114"
     "40131313116131313114"
     "44444444444444444444",
     "\\rX\\^US", 0, 2},
    {// Level 6: charges: two vaults and the earth's vault open only to a blast, placed two cells
     // away from the suns; the sun shaft in the middle still needs the field.
     "44444444444444444444"
     "40112144424441211114"
     "41444444424444444114"
     "41431344434443134114"
     "41412144434441214114"
     "41431344434443134114"
     "41444444434444444114"
     "41111114434411111114"
     "41121111111112111114"
     "41313114444411313114"
     "43131314565413131314"
     "44444444444444444444",
     "jHg\\XZ_lhZQ", 3, 1},
    {// Level 7: fields and charges together: a field must hold the moon column on the left in the
     // air before its floor is blown away; one well-placed blast opens both the way to the right
     // and the earth's vault; the right shaft needs the second field.
     "40131313131313444314"
     "41142411111111424114"
     "41142411313111424134"
     "41342411111111434114"
     "41112111111111434134"
     "41444441131311434114"
     "41443441111111434114"
     "41443441311131434134"
     "41443441111111434114"
     "41443441144444111114"
     "41444441345654313114"
     "44444444444444444444",
     "^kaebm^\\", 2, 2},
    {// Level 8: one charge: three floors climbed from the bottom, moons hanging over every sun;
     // the top floor opens only to a blast, best beside the two moons in its wall that cannot
     // be pushed.
     "44444444444444444444"
     "41313144313131313164"
     "43131322521212121214"
     "41313144313131313134"
     "44144444444444444444"
     "41313131312121213234"
     "41111111111111111114"
     "43131313131313131314"
     "44444444444444444144"
     "40131313121212131314"
     "43131313131313131314"
     "44444444444444444444",
     "_p[_WVddVSb^\\", 1, 0},
    {// Level 9: everything at once: push the door moon, bring down the pyramid, keep clear of the
     // moons that roll into the way down, and blow open the earth's vault without hitting a sun.
     "44444444444444444444"
     "40131411111211111314"
     "41313411112221111314"
     "43131255122222111314"
     "41314433133333131314"
     "41111413131313131114"
     "44444411111111144444"
     "43131314444444131314"
     "41212114356534112124"
     "43131314444444131314"
     "41313131313131313134"
     "44444444444444444444",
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

# Level 9: everything at once. Every key is
# followed by '*'.
#
# The bottom floor to the right: three moons pushed into pits, four suns; it ends in a dead
# end, and the way up is beside the start.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R*
# Back over the moons in their pits, and up the ladder.
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L* U* U* U*
# The second floor to the right: a hanging sun, the five suns under the pyramid, whose moons
# fall behind the player, another hanging sun.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R*
# Up the ladder at the right.
U* U* U*
# The third floor to the left: a moon pushed so that it rolls into its pit, a sun, then the
# sun under the top floor's two moons.
L* L* L* L* L* L* L* L* L* L*
# The charge there. On the way to the sun at the floor's left end it goes off: one moon above
# falls into the hole, the other rolls into it, and neither bars the top floor. The moon in
# the way is pushed once and rolls into its pit.
S* L* L* L* L* L* L* L*
# Back, up, the sun at the left, then along the stardust past the last sun to the earth.
R* R* R* R* R* R* U* U* L* L* R* R*
R* R* R* R* R* R* R* R* R* R*

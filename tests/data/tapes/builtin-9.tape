# Level 9: everything at once. Every key is
# followed by '*'.
#
# The bottom floor to the right: three moons pushed into pits, three suns.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R*
# Up the ladder.
U* U* U*
# The second floor to the left: a hanging sun, the five suns under the pyramid, whose moons
# fall behind the player, another hanging sun.
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L*
# Up the ladder at the left.
U* U* U*
# The third floor to the right: a moon pushed into its pit, a sun.
R* R* R* R* R* R* R* R* R*
# The charge under the right one of the top floor's two moons: the blast lets it fall and
# the other roll into the hole, so neither bars the top floor.
S* R* R* R*
# Back, up, the sun at the left, then along the stardust past the last sun to the earth.
L* L* U* U* L* L* L* L* L* L* R* R*
R* R* R* R* R* R* R* R* R* R*

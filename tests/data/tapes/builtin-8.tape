# Level 8: three floors, one charge for the fourth. Every key is
# followed by '*'.
#
# The bottom floor to the right: each sun lies under a hanging moon, which falls into the pit
# under the sun once the player walks on.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R*
# Up the ladder.
U* U* U*
# The second floor to the left, four hanging suns.
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L*
# Back to the third of them: its moon has fallen into the pit, and its niche and the pit of
# the floor above now make a way up.
R* R* R* U* U* U*
# The third floor to the right: the moon pushed into its pit, a sun.
R* R* R* R* R*
# The charge; two steps on it goes off and opens the way up. The moon of the top floor
# rolls into the hole instead of barring the way to the earth.
S* R* R*
# Back, up to the top floor, its last sun at the left, then the earth.
L* U* U* L* L* L* L* L* L* L* R* R*
R* R* R* R* R* R* R* R* R* R*

# Level 9: the finale, with one charge. Every key is followed by '*'.
#
# The first room: its suns, then two pushes move the doorway moon out of the way.
R* R* R* D* L* L* L* D* R* R* D* L*
U* R* R* R* R*
# Beside and under the moon that was pushed, then under the pyramid: each moon drops into the
# cell the player has just left.
D* R* R* R* R* R* R* R* R*
# The suns at the right edge.
R* R* R* U* U* U* D* D* D* D*
# Leftwards along the row below; the fallen pyramid follows the player down, one moon at a time.
L* L* L* L* L* L* L* L* L* L* L*
# Down into the lower hall. The moon at the corner would roll onto the player's head if he went
# straight down, so he lures it into the cell beside him first.
D* R* L* D* L*
# The lower left: the suns under the two moons are taken from the side.
L* L* L* L* D* D* R* R* R* R* D* L*
L* L* L* U* R* R* R* R* R* D*
# Along the bottom row and the lower right, never under the moons there.
R* R* R* R* R* R* R* R* R* R* R* U*
D* R* L* L* L* U* U* U* R* R* L* L*
L* D* D* D*
# The earth's vault: the charge under its floor, two steps away, then in for its two suns.
L* L* L* L* S* L* L* R* U* U* L* R*
R* R* R* L* L*

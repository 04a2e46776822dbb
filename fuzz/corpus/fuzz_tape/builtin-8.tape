# Level 8: three floors, climbed from the bottom, with one charge. Every key is followed by '*'.
#
# The bottom floor: its suns, walking beside and beneath the moons so that each one drops into
# a cell the player has just left, never into the one above him. Then up the gap at the right.
D* R* R* U* R* R* D* R* R* U* D* R*
R* R* R* R* R* R* R* U* R* R* D* U*
U* U*
# The middle floor: its lower row of suns from right to left.
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L*
# Its upper row as far as the first moon.
U* U* R* R* R* R* R* R* R*
# Along the stardust beneath the three moons; each drops behind the player.
D* R* R* R* R* R* R* R* R*
# The two suns beside the last moon: up and down again each time, then back to the gap at the left.
U* D* R* R* U* D*
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L*
# The top floor, left part: its seven suns.
U* U* U* U* L* U* R* R* D* U* R* R*
D* L* D* R* U*
# The two moons in the wall cannot be pushed, so the charge goes beside them. Both suns in
# reach of the blast are gone already; two steps away set it off, and the inner moon rolls
# into the crater.
S* L* L*
# Through the wall, then along the lower row: each moon drops into the cell the player leaves.
R* R* R* R* R* D* R* R* R* R* R* R*
R* R* R* R*
# Up past the earth and along the top row for the last suns, then back to the earth.
U* U* L* L* L* L* L* L* L* L* L* L*
R* R* R* R* R* R* R* R* R* R*

# Level 2: eight rooms; a moon stands in each doorway between two of them. Every key is
# followed by '*'.
#
# The doorway moons rest on walls, so they never roll away by themselves: the player has to
# push each of them twice into the next room before he can pass.
# Room one: its suns, then two pushes move the doorway moon into room two.
R* D* R* D* U* R* L* L* D* D* U* R*
R* R* R*
# Room two: its suns. The doubled moon at its top right cannot be pushed (only one moon
# moves at a time), so the way on is the lower doorway.
U* R* U* R* R* D* L* D* L* D* R* D*
U*
# Two pushes open the lower doorway into room three.
R* R* R*
# Room three and the push through its doorway into room four.
D* R* R* U* U* U* U* L* R* D* D* R*
D* R* R*
# Room four, then down the gap at its bottom right into the lower rooms.
U* U* R* R* D* D* L* D* L* R* R* D*
D*
# Room five: its suns, then two pushes to the left through its doorway.
L* L* D* D* R* R* L* L* D* L* R* U*
U* L* L*
# Room six: its suns; its doorway lies on the floor at the left.
L* D* L* L* U* U* D* D* R* D* L* L*
L* L*
# Room seven: its suns and the last doorway.
U* U* U* L* L* D* R* D* L* D* U* U*
U* L* L*
# The last room: its suns, then the earth in its corner.
L* D* L* L* D* D* R* R* L* L*

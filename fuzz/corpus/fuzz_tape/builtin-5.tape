# Level 5: two sun shafts, each crowned by moons, and two energy fields. Every key is followed
# by '*'.
#
# The bottom row to the left shaft, then the suns on the left.
R* R* R* R* R* R* U* L* L* L* L* L*
U* U* U* U* U* U* U* D* D* D* D* D*
D* D*
# Up the left shaft to its top sun. The crown rests on the player now and would follow him down,
# so he raises a field under it: the moons rest on the field and he can climb down again.
R* R* R* R* U* U* U* U* U* U* E* D*
D* D* D* D* D*
# The suns in the middle and on the right.
R* R* U* U* U* R* R* U* U* L* R* R*
D* D* D* D* D* R* R* R* R* R* R* U*
U* U* U* U* U* U* D* D* D* D* D* D*
D*
# The bottom row on the right, then up the right shaft. The second field replaces the first:
# the left crown falls down its empty shaft while the player is safe under the new field.
D* L* L* L* L* L* U* R* U* U* U* U*
U* U* E* D* D* D* D* D* D*
# Back down and to the earth.
L* L* L* D*

# Level 9: an attic with a moon over a chute, a hall with three hanging suns, two pits and a
# shaft, and at the bottom left the earth and the last sun walled in. One charge. Every key is
# followed by '*'.
#
# Out of the attic: the moon pushed left rolls down the chute and lands on the hall's floor.
L* L* L* L* L* D* D* D*
# The sun in the right pit's side pocket, before any moon can be pushed into the pit.
R* R* R* D* D* D* D* D* D* D* R*
# Back up out of the pit and left along the floor, pushing the fallen moon ahead of him, to
# the first hanging sun, taken from below.
L* U* U* U* U* U* L* L* L* L* L* U* U*
# Its moon drops to the floor behind him; the middle pit's sun.
L* L* L* D* D* D* D* D* D*
# The sun on the pillar: he steps on left, and its moon rolls off the pillar away from him, to
# the right, into the emptied pit.
U* U* U* U* U* U* L* L* L*
# Down the shaft to its foot; the charge there opens the earth's wall and the sun's alike.
D* L* L* D* D* D* D* D* S* U* U* U* U*
# The last hanging sun only now: its moon rolls into the shaft and drops through the hole.
R* U* U* L*
# Down into the hole, along the opened floor to the walled-in sun, and back round the moon to
# the earth.
D* D* D* D* D* R* D* D* R* R* R* L* L* L* U* L* L* D* L

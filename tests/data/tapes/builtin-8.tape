# Level 8: four suns hang from the hall's ceiling, each holding up a moon that drops once the
# sun is taken; three suns lie in pits in the floor, and the earth and the last sun are walled
# in at the right. One charge. Every key is followed by '*'.
#
# The left pit's sun first: the moon over the first hanging sun rolls into that pit.
D* R* R* D* D* D* D* D* D* D*
# Up under the first hanging sun; along the ceiling the moons behind him drop, the first into
# the emptied pit, the second onto the floor.
U* U* U* U* L* U* U* U* U* R* R* R* R* R* R* R* R* R* R*
# The sun over the pillar: he steps back left at once, so that its moon rolls off the pillar
# to the right, away from the middle pit, whose sun he takes next.
L* D* D* D* D* D* D* D* D*
# Up again, the fallen moon pushed aside; down the right pit to its sun.
U* U* U* U* R* R* U* R* R* R* D* D* D* D* D*
# The charge at the pit's foot, the one place whose blast opens both the walled-in sun and
# the earth. Up the pit to the last hanging sun; the blast goes off behind him.
S* U* U* U* U* U* U* U* U*
# Its moon drops through the pit into the hole, where it no longer fills the charge's place.
L* R* D* D* D* D* D* D* D*
# The walled-in sun, round the moon to the earth.
L* D* D* L* R* U* R* R* D* R

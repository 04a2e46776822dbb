# Sternenreise level 27, Grubenrand: two moons shut the upper corridor, each between an empty
# pit and a shaft with a sun at its foot. Pushed from the west, where the player starts, a moon
# rolls into the shaft and buries its sun; pushed from the east, into the empty pit. And the
# earth lies in a pit below the lower corridor's sun, under a moon: the one field, raised on
# that sun, keeps the earth free. Every key is followed by '*'.
#
# Down the west passage and east along the lower corridor to its two suns; the field on the
# second holds the moon over the earth's pit.
D* D* D* D* D* D* D* R* R* R* R* R* R* R* R* R* E*
# On east and up the east passage to the upper corridor's east end.
R* R* R* R* R* R* R* R* U* U* U* U* U* U* U*
# The eastern shaft's sun, then its moon pushed west into the empty pit.
L* L* L* D* D* D* D* U* U* U* U* L* L*
# The sun between the moons, the western shaft's, and the western moon pushed into its pit.
L* L* L* L* L* D* D* D* D* U* U* U* U* L* L*
# Back west, down the west passage and along the lower corridor to the earth.
L* L* L* L* L* D* D* D* D* D* D* D* R* R* R* R* R* R* R* R* R* D* D

# Level 3: two pyramids of moons stand on rows of suns. Every key is followed by '*'.
#
# A moon rolls off anything but the player into a free cell beside and below it, so the player
# takes the suns under a pyramid from the side and lets the moons slide down behind him.
# Down the left edge and along under the left pyramid: each moon drops into the cell just left.
D* D* D* D* R* R* R* R* R* R*
# Back along the row below for its suns; the fallen moons settle above the player's trail.
D* L* L* L* L* L* L*
# Down the left edge to the bottom row.
D* U* U* D* D* D* D* D*
# Along the bottom: its suns and those in the gallery above it.
R* R* R* R* R* R* U* R* R* R* R* R*
R* D* R* R* R* R*
# Up the right edge, then leftwards under the right pyramid, which slides down behind.
U* U* U* U* U* L* L* L* L* L* L*
# The last suns below it, then down through the gallery to the earth.
D* R* R* R* R* R* D* L* L* L* L* L*
D* L* D* D*

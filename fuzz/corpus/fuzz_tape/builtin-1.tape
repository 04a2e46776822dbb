# Level 1: collect all 60 suns, then reach the earth. Every key is followed by '*': the
# player waits until the moons have settled, as a careful player does.
#
# The top row first: left onto the stardust, up into the row of suns, along it to the right
# edge, one step down for the sun at (19, 1) and back. Walking down the right edge from the
# top would let the moons of column 18 roll in above the player.
L* U*
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* R*
D* U*
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L* L*
# Down column 1 and along row 3: row 2 stays whole, so the moons of row 1 keep resting on it.
D* D* D* R* R* R* R*
# The L: its column from the top, then the sun at its foot.
D* D* D* D* D* R*
# The O from below: up its left side, so the moons inside roll down behind the player.
D* R* R* U* U* U* U* U*
# Across its top and down its right side; then in under the last moon and out again, so
# that it drops into the freed cell beside him, not onto him.
R* R* D* D* D* D* L* R*
# The third letter from below: in under each moon, then sideways out of its way.
D* R* R* U* R* U* U* L* U* U* R*
# The exclamation mark, top to bottom.
R* R* R* D* D* D* D*
# Under the moons of column 18 and right onto the edge: the stack drops behind the player.
D* D* R* R* R*
# Up the right edge: the moons that roll off column 18 land below the player.
D* U* U* U* U* U* U* U* U* U*
# Along row 2 to the earth; each moon of row 1 drops into the cell the player has just left.
L* L* L* L* L* L* L* L*

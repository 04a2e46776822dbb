# Level 7: a band of rooms under the top edge, the start under a moon in a niche above a shaft,
# two walls with suns in pockets and a niche whose sun hangs under a moon. Two fields, two
# charges. Every key is followed by '*'.
#
# The first field holds the moon over the start. Down the shaft to the sun at its foot, before
# the start's moon can fall onto it, and back up.
E* D* D* D* D* U* U* U* U*
# The sun beside the start, then the one over the place of the charge.
L* R* R* R* U* R* D*
# The charge on the stardust beside the wall's middle, two steps back: the blast opens the
# pocket and the wall's foot together.
S* L* L*
# The pocket's sun, then through the foot of the wall.
R* R* U* R* R* L* D* D* R* R*
# Up into the niche for its sun; the second field holds the niche's moon while he steps back
# down, and lets the start's moon fall into the emptied shaft.
R* U* E* D*
# The next wall's pocket is closed on every side: the charge at the wall's foot opens its
# floor and the way on, two steps back.
R* R* R* S* L* L*
# Up into the pocket for its sun, then the last room's two suns, and down the deep shaft at
# its end to the earth.
R* R* R* U* U* D* R* R* R* D* U* R* U* R* D* R* R* D* D* D* D* D* D* D* D* D* D* L* L* L*
L* L* L* L

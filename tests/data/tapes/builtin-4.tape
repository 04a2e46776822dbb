# Level 4: a gallery above, a hall below, joined by two shafts at the ends and a short shaft
# with a bend at the left. A moon lies on the hall floor before a pit, a second in the gallery
# before a chute, and a third hangs over the sun at the top of the bend. Every key is followed
# by '*'.
#
# Down the left shaft into the hall.
D* D* D* D* D*
# East to the moon on the hall floor: dig the stardust before it and push it, and it rolls
# into the pit beyond. From the east side the stardust would keep it where it is.
R* R* R* R* R* R*
# On to the pit under the chute: its sun first, before the gallery's moon comes down.
R* R* R* R* R* R* R* D* D* U* U*
# The sun in the floor further east.
R* R* D* U*
# Back west and up the short shaft, round the bend to the sun under the hanging moon. Taken
# from below it drops behind the player and shuts the bend: the hall must be done by now.
L* L* L* L* L* L* L* L* L* L* L* U* U* U* L* L* U* U*
# East along the gallery to the sun in the first niche.
R* R* R* R* R* R* R* U* D*
# The gallery's moon pushed once rolls into the chute and drops into the emptied pit.
R* R*
# The sun in the niche at the gallery's end.
R* R* R* R* U* D*
# Down the right shaft, back along the hall and up the left shaft to the earth.
R* R* D* D* D* D* D* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* U* U* U* U* U* U

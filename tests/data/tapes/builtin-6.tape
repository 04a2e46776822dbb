# Level 6: two halls joined by a shaft at the right; three charges for three walls, and each
# wall opens to one place of the charge only. Every key is followed by '*'.
#
# The field first: it holds the moon over the start, which would follow him down. Then the
# sun beside that moon and the one in the middle of the first room.
E* D* R* R* U* U* L* R* R* D*
# The charge on the stardust beside the wall's middle, two steps back: the blast opens both
# the pocket with its sun and the wall's foot; in front of the pocket it would open the
# pocket alone, and the room's sun, had it not been taken, would have gone with the wall.
R* S* L* L*
# The pocket's sun, then through the foot of the wall into the second room.
R* R* U* R* R* L* D* D* R* R* R* R* R* R*
# The next wall's pocket is closed on every side: the charge at the wall's foot opens its
# floor and the way on, two steps back; higher up the blast would destroy the sun.
S* L* L*
# Up into the pocket for its sun, and into the third room.
R* R* R* U* U* D* R* D* R* R* R* R* R*
# Down the shaft to the sun in the pit before the ceiling moon can fill it.
D* D* D* D* D* D* D* U* U* U* U* U* U* U*
# The ceiling sun from the side: stepping back out lets its moon drop down the shaft into
# the emptied pit.
R* U* L* R*
# Down into the lower hall and its sun.
D* L* D* D* D* D* L* L* L* L*
# The earth sits in the wall ahead: the charge at the wall's foot, two steps back, opens the
# way below it; one step higher the blast would destroy the earth.
D* L* L* L* S* R* R*
# Through the opened foot into the room behind the wall, its sun, and up to the earth.
L* L* L* L* U* U* R

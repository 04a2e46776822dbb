# Sternenreise level 9, Kronenwache: a corridor between two caves, and in it, under a moon in
# a niche each, the two suns that lead into the caves. A sun taken lets its moon drop into the
# corridor behind the player; the one field, raised on the western sun, holds its moon up, so
# that the western cave can be left again. Every key is followed by '*'.
#
# The sun in the niche over the corridor.
L* U* D*
# West to the first moon's sun; the field on it keeps the way back open.
L* L* L* E*
# The western cave's four suns.
L* L* D* L* L* D* U* U* U* U* U* R* D* D* R* D* R*
# Back east over the field and through the second moon's sun, which drops its moon behind:
# the eastern cave's sun and the earth.
R* R* R* R* R* R* R* R* R* R* R* R* R* R* U* U* U* L* D* D* D

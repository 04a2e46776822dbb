# Level 7: two fields, two charges, a crown, a moon column and a hanging moon over the last
# sun. Every key is followed by '*'.
#
# To the first sun; a field raised here holds every moon of this column, the crown far below
# included, which the player passes on his way down later.
R* R* R* E*
# The sun in the pocket at the right.
R* R* D* U*
# Along the top corridor and down the shaft at its end.
R* R* R* R* R* R* R* D* D* D* D*
# A charge beside the wall under the moon column; two steps back it goes off. The column's
# moons fall into the hole and roll aside out of the corridor.
L* L* L* S* R* R*
# Left through the hole to the crown, under it thanks to the field, and down.
L* L* L* L* L* L* L* L* D* D* D* D*
# Along the stardust of the bottom corridor, with its two suns in pockets.
R* R* R* R* D* U* R* R* R* R* D* U*
# A charge beside the wall in front of the earth, two steps back; then over the earth into the
# dead end, where the moon above rests on the player.
R* R* R* S* L* L* R* R* R* R* R*
# The second field holds that moon: down to the last sun, back up under it and onto the earth.
# Without the field the moon would follow him down, or drop onto the sun as he left.
E* D* U* L*

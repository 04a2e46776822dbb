# Sternenreise level 21, Gewitterfront: two moons rest on stardust over two shafts. The field,
# raised on the stardust under the eastern moon, keeps the shaft down to the lower corridor
# open; the one charge, laid in the corridor above the room of two suns, opens the room from
# above. Every key is followed by '*'.
#
# Through the stardust under the western moon and back: it drops to the foot of its shaft,
# beside the pocket's sun, which is taken after it.
R* R* R* R* L* D* D* R*
# Up again and east to the stardust under the eastern moon: the field there holds it up.
L* U* U* R* R* R* R* R* R* R* R* E*
# The charge in the corridor over the room, two steps on to set it off, and the sun at the
# corridor's end.
R* R* R* R* S* R* R*
# Down through the blasted ceiling into the room for its two suns.
L* L* D* D* D* D*
# Back up, west to the field and down the shaft, its moon held, to the lower corridor's sun.
L* U* U* U* U* L* L* L* D* D* D* D* D* D*
# The sun at the lower corridor's west end, and all the way east to the earth.
L* L* L* L* L* L* L* L* L* L* L*
R* R* R* R* R* R* R* R* R* R* R* R* R* R* R* R

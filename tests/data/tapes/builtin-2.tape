# Level 2: two corridors, three moons resting on the floor in each. Every key is
# followed by '*'.
#
# Each moon blocks the corridor; pushed once towards the pit beside it, it rolls in and the
# player walks over it. The top corridor to the right: three pushes, three suns.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R*
# Down the shaft at its end.
D* D* D*
# The lower corridor to the left: three more pushes and suns, then the earth.
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L*

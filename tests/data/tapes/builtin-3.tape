# Level 3: two moons side by side on the top, each held by the sun beside it, each above a
# staircase that leads down to a sun in a pit. A moon whose sun is taken rolls down its
# staircase, step by step, into the pit. Every key is followed by '*'.
#
# East along the ledge to the top of the left staircase.
R* R* R* R* R* R* R*
# Down the stairs to the sun at their foot, before its moon can bury it.
D* D* L* D* L* D* L* D* L* D* D*
# Back up the stairs.
U* U* R* U* R* U* R* U* R* U* U*
# The left moon's sun, from the ledge; stepping back lets the moon roll down into the
# emptied pit.
R* L*
# Over the two moons along the top edge and down the right staircase to the other foot.
U* R* R* R* R* R* D* D* D* R* D* R* D* R* D* R* D* D*
# Back up, the right moon's sun, and along the ledge to the earth.
U* U* L* U* L* U* L* U* L* U* U* L* R* R* R* R* R* R

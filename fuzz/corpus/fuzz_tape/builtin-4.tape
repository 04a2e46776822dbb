# Level 4: a staircase with a moon and a sun on every step. Every key is followed by '*'.
#
# A moon sits at the edge of each step; pushed over the edge it rolls down the steps below,
# so the player works from the top down and stays above the moons he sets rolling.
# The top step: its sun, then two pushes send its moon over the edge and down the stairs.
R* R* R* D* U* R* R* R* R*
# Down to the next steps for their suns while the moons roll on below.
D* D* D* R* R* D* U* U* U* L* L* L*
L*
# Along the third step and down the right side of the staircase.
D* R* R* R* R* R* R* R* R*
# The lower steps, each moon already rolled away or pushed off in turn.
D* D* D* D* U* U* L* L* D* U* R* R*
R* R* D* D* D* U* R* R* D* D* D*
# Along the bottom row to the left edge, under the field of suns.
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L*
# Up through the field of suns beneath the staircase, column by column.
U* U* R* U* U* U* U* R* R* D* D* D*
D* R* R* U* U* U* D* R* R* D* D* R*
R* U* D* R* R*
# Down to the bottom row and right to the earth.
D* D* R* R* R* R* R* R*

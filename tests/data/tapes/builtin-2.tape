# Level 2: a loop of two halls, each shut twice by a moon under a pillar. Every key is
# followed by '*'. A moon pushed from the wrong side rolls into the pit of a sun beyond it, so
# the loop is walked round one way only: down, right below, up, left above.
#
# Down the left shaft; the sun in the first pit of the lower hall.
D* D* D* D* D* R* R* R* D* D* D* U* U*
# The first lower moon, pushed right twice, stops on the floor short of the next pit; over it
# and on to that pit's sun.
R* R* R* R* U* R* R* R* D* D* D* U* U*
# The second lower moon likewise, then the sun in the last pit.
R* R* R* U* R* R* R* D* D* D* U* U*
# Up the right shaft; the sun below the upper hall's right end.
R* U* U* U* U* U* L*
# The right upper moon, pushed left twice, stops beside the middle pit; over it to the sun in
# the hall and the one in the pit.
U* L* L* L* L* L* U* L* L* L* D* D* D* U* U*
# The left upper moon, pushed left, rolls into the dip beside the earth.
L* L* L* L* L* L* U

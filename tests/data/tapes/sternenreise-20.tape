# Sternenreise level 20, Weichensteller: three suns hold up the moons above them, each sun on a
# rock between two pits. A sun left to one side lets its moon fall onto the rock and roll off
# it the other way (the player beside it keeps it from rolling towards him), into the pit
# there and onto that pit's sun, unless that was taken first. Every key is followed by '*'.
#
# The first rock: its left pit first, then its sun, left to the right, so that the moon rolls
# into the empty left pit; then the sun in the right pit.
R* R* R* R* D* D* U* U* R* R* D* U*
# The second rock the same way: its left pit, its sun left to the right, its right pit.
R* R* R* R* R* D* D* U* U* R* R* D* D* U* U*
# Round to the lower corridor: the third rock from the east, its right pit first, then its
# sun, left to the left, and the shallow left pit.
R* R* R* R* D* D* D* D* D* L* L* L* L* L* L* L* D* D* U* U* L* L* D* U*
# West to the earth.
L* L* L* L* L* L* L* L

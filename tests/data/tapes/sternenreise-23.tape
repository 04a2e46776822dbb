# Sternenreise level 23, Feldwechsel: two shafts hang from the corridor, each plugged by a sun
# under a moon, and the earth lies at the foot of the western one. Two fields: the second one
# lets the first one's moon go, so the eastern shaft gets the first and the earth's shaft the
# last. Every key is followed by '*'.
#
# East to the eastern plug: the first field on it holds its moon, and the corridor's east end.
R* R* R* R* R* R* E* R* R* R*
# Down the eastern shaft to its two pockets and its foot.
L* L* L* D* D* D* L* R* D* D* R* L* D* D* D*
# Up again and west to the western plug: the second field on it holds its moon, and the first
# moon falls down the emptied eastern shaft.
U* U* U* U* U* U* U* U* L* L* L* L* L* L* L* L* L* L* L* E*
# The sun round the corner at the corridor's west end.
L* L* L* D* U* R* R* R*
# Down the western shaft to its two pockets and the earth at its foot.
D* D* L* R* D* D* D* R* L* D* D* D

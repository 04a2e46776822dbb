# Sternenreise level 23, Feldwechsel: a corridor steps down across the field, and from its top
# and its bottom step hang two shafts, each plugged by a sun under a moon; the earth lies at the
# foot of the western one. Two fields: the second one lets the first one's moon go, so the
# eastern shaft gets the first and the earth's shaft the last. Every key is followed by '*'.
#
# Down the steps to the eastern plug: the first field on it holds its moon; on to the sun at
# the corridor's east end.
R* R* R* D* D* R* R* R* E* R* R* R*
# Down the eastern shaft to its two pockets and its foot.
L* L* L* D* D* L* R* D* D* R* L* D*
# Up again and up the steps to the western plug: the second field on it holds its moon, and
# the first moon falls down the emptied eastern shaft.
U* U* U* U* U* L* L* L* U* U* L* L* L* L* L* L* U* U* L* L* E*
# The sun at the corridor's west end.
L* L* L* R* R* R*
# Down the western shaft to its two pockets and the earth at its foot.
D* D* D* L* R* D* D* D* R* L* D* D* D

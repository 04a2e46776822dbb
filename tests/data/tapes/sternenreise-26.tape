# Sternenreise level 26, Dreischacht: three shafts hang from the upper corridor, each plugged
# by a sun under a moon that a plug taken drops down its shaft. A tunnel below the start
# crosses the middle shaft and ends in the eastern one, so those two are cleared from below
# before their plugs are passed; the one field goes to the western plug, whose shaft has no
# other way in. Every key is followed by '*'.
#
# Down the passage below the start and east to the middle shaft: its foot and its pocket.
D* D* D* D* D* D* R* R* R* D* D* U* U* U* U* L*
# Back down to the tunnel and east to the eastern shaft: its foot, its two pockets, and up it
# to its plug; out east, its moon falls down the emptied shaft.
R* D* D* R* R* R* R* D* D* U* U* U* R* L* U* U* L* R* U* U* U*
# The corridor's east end, and west along it, through the middle plug, whose moon now falls
# onto nothing that matters, to the western plug.
R* R* R* R* L* L* L* L* L* L* L* L* L* L* L* L* L* L*
# The field on the western plug holds its moon while its shaft is cleared.
E* D* D* L* R* D* D* D* D* D* D*
# Up again and west to the earth.
U* U* U* U* U* U* U* U* L* L

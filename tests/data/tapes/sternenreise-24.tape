# Sternenreise level 24, Hintertuer: two shafts hang from the corridor, each plugged by a sun
# under a moon that a plug taken from the corridor drops onto the sun at the shaft's foot. The
# eastern shaft has a back door from the passage below the start and is climbed from it; the
# one field goes to the western plug, whose shaft has none. Every key is followed by '*'.
#
# Down the passage, east along the tunnel and down to the foot of the eastern shaft.
D* D* D* D* D* D* D* D* R* R* R* D*
# Up the shaft to its pocket and on to the plug, taken from below; out east, its moon falls.
U* U* U* U* U* R* L* U* U* U* U*
# The sun round the corner at the corridor's east end.
R* R* R* D* D* D* U* U* U*
# West to the western plug: the field on it holds its moon.
L* L* L* L* L* L* L* L* L* L* L* L* L* E*
# Down the western shaft to its two pockets and its foot, and back up to the earth.
D* D* D* L* R* D* D* R* L* D* D* D*
U* U* U* U* U* U* U* U* L* L* L* L

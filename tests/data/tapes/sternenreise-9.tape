# Sternenreise level 9, Mondfinsternis: three rooms in a ring, joined by three gates, each a
# sun under a moon at the top of a bend that lets the player pass from the bend only; the
# ring must be walked in one direction, and the nearest gate from the start, entered from
# the side, shuts the way home. Every key is followed by '*'.
#
# West along the lower room, past the earth, for its sun and into the western bend.
L* L* L* L* L* L* L* L*
# Up through the first gate and round to the upper room, for its sun.
U* L* L* U* U* U* U* R* R* R* R* R* R* R* R*
# Up through the second gate into the top room, east for its sun and down its shaft.
U* R* R* R* R* R* R* R* R* R* D* D* D* D* D* D*
# West into the last bend, up through the third gate, and back down to the earth.
L* L* L* L* U* L* L* D* L* L* L* L

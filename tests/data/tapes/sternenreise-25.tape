# Sternenreise level 25, Schutzladung: three shafts hang from the corridor, each plugged by a
# sun under a moon that a plug taken from the corridor drops onto the sun at the shaft's foot.
# A tunnel reached over the top of the field joins the feet of the two eastern shafts, which
# are climbed from it; the western one has no way in but its plug, so its plug is taken last,
# and the one charge, laid on it, holds its moon up until the blast takes it. Every key is
# followed by '*'.
#
# Up from the start, east over the top and down the east side into the tunnel: the foot of the
# eastern shaft, and up it past its pocket to its plug, taken from below.
U* U* U* U* R* R* R* R* R* R* R* R* R* R* R* D* D* D* D* D* D* D* D* L* L* L* D*
U* U* U* R* L* U* U*
# Out west, so that its moon falls down the emptied shaft, and back down it to the tunnel and
# the foot of the middle shaft.
L* R* D* D* D* D* L* L* L* L* L* D*
# The middle shaft's pocket, and up it to its plug; out west, its moon falls, and on to the
# western plug.
U* R* U* L* U* U* U* L* L* L* L* L* L*
# The charge on the western plug: its moon rests on the charge, and goes with the blast once
# the player is two cells down the shaft.
S* D* D* D* D* D*
# The shaft's pocket, and back up and west to the earth.
U* U* U* L* U* U* L* L

# Sternenreise level 22, Schachtsohle: two shafts hang from the corridor, each plugged by a sun
# under a moon; a plug taken from the corridor drops its moon down the shaft onto the sun at
# its foot. The eastern shaft is climbed from the tunnel below the start; the western one has
# no way in but its plug, until the one charge, laid at the tunnel's west end, opens its foot.
# Every key is followed by '*'.
#
# Down the passage below the start and east along the tunnel to the foot of the eastern shaft.
D* D* D* D* D* D* R* R* R* R* R* R* R* D*
# Up the shaft past its sun to the plug, taken from below; out east, so that its moon falls
# down the emptied shaft, and the sun round the corner.
U* U* U* U* U* U* U* R* R* D* D*
# Back down the passage and west along the tunnel to the sun at its end.
U* U* L* L* D* D* D* D* D* D* L* L* L* L* D* D* L* L* L* L* L* L* L*
# The charge there, two steps back to set it off: the wall to the western shaft's foot is gone.
S* R* R*
# In to the foot of the western shaft and up it, its pockets on the way, to the plug.
L* L* L* U* L* U* U* R* L* U* U* L* R* U* U* U*
# Out west to the earth; the moon falls down behind.
L* L

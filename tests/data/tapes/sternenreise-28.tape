# Sternenreise level 28, Sternenring: a ring of corridors round a block of wall. On the top of
# the ring a sun plugs a shaft under a moon, and its moon buries the sun at the shaft's foot
# unless that sun is taken first, through the door beside the foot; further east a moon between
# a pit and a sun's shaft buries that sun if pushed from the west. The one charge opens the
# earth's vault from the bottom of the ring. Every key is followed by '*'.
#
# West along the bottom of the ring to its sun and up the west side to the door at the foot of
# the plugged shaft: the sun below it.
L* L* L* L* L* L* L* L* L* L* L* U* U* U* R* R* R* D*
# Up the shaft to the plug, taken from below; out west, and its moon falls down the shaft.
U* U* U* U* U* U* U* L* L* L*
# Down the west side and east along the bottom to the sun under the vault: the charge there.
D* D* D* D* D* D* D* D* D* R* R* R* R* R* R* R* R* R* R* R* R* R* R* R* S*
# Two steps east to set it off, and up the east side to the sun of the ring's east part.
R* R* U* U* U* U* U* U* U* U* U* L* L* L*
# The sun in the shaft beside the moon, from the east; the moon stays where it is.
L* L* L* D* D* D* U* U* U*
# Back round the east side to the blasted vault and the earth.
R* R* R* R* R* R* D* D* D* D* D* D* D* D* L* L* L* U

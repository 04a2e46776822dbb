# Sternenreise level 6, Weltraumhafen: a port with two gates, each a plug under a moon at the
# top of a bend. Passed from the bend, a gate drops its moon into the bend behind the player;
# entered from the side, it lets him only step back, and the moon drops all the same. The
# right gate's plug is a sun, the nearest from the start: taken from inside the port, it shuts
# the way home. Every key is followed by '*'.
#
# Out of the port: up through the plug of the left gate, whose moon drops behind into the
# bend and shuts it.
L* L* L* U* U* R* R* U* R*
# The cave's seven suns, and down its eastern side to the bend of the right gate.
R* R* R* U* U* L* U* U* R* U* R* R* R* R* R* R* R*
R* D* R* R* D* D* D* L* L* L* L* L* R* D* D* D* L* D*
# Along the bend and up through the gate's sun: its moon drops behind.
L* L* L* U*
# Back in the port, to the earth.
L* L* L* L* L* D* L* L* L

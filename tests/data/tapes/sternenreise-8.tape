# Sternenreise level 8, Weltraumhafen: the port with the start and the earth has two gates,
# each a sun under a moon at the top of a bend. Passed from the bend, a gate drops its moon
# into the bend behind the player; entered from the side, it lets him only step back, and
# shuts the bend all the same. The nearest, east of the start, is the way home. Every key is
# followed by '*'.
#
# West through the port's sun into the western bend, and up through the western gate.
L* L* L* L* L* L* L* U* L*
# Back into the gate's emptied cell and up its shaft to the upper corridor.
R* U* U*
# East along it for its sun and down to the lower corridor.
R* R* R* R* R* R* R* R* R* R* R* R* R* R* D* D* D* D*
# West to the eastern bend and up through the eastern gate into the port, to the earth.
L* L* L* L* L* U* L* L* L* L* L* L

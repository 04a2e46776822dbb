# Sternenreise level 6, Morgenrot: the sun beside the start holds up the moon over the earth,
# which lies in a pit below it: taken, it drops the moon onto the earth, unless the player
# steps down onto the earth at once, so it is the last sun. The moon in the corridor, pushed,
# rolls into the shaft and shuts a sun's niche; the shaft is the way round. Every key is
# followed by '*'.
#
# West, down and along the lower corridor to the niche's sun.
L* L* D* D* D* D* D* R* R* R* R* R* R* R* R* R* R* R*
# Up the shaft behind the moon and east for the two suns of the corridor.
L* L* U* U* U* U* U* R* R* R* R* R* R* R* R*
# The same way back round to the start.
L* L* L* L* L* L* L* L* D* D* D* D* D* L* L* L* L* L* L* L* L* L* U* U* U* U* U*
# The last sun, and down onto the earth under its moon.
R* R* R* D

# Sternenreise level 11, Mondturm: two suns hang one above the other in one shaft, each holding
# up a moon that falls on the player who steps down from under it. The one field holds every
# moon of its column from its own cell down: raised at the upper sun, it holds both moons;
# raised at the lower one, the nearer, it leaves the upper moon free to fall. Every key is
# followed by '*'.
#
# Up the western shaft and along the passage to the upper sun, and the field on it.
R* R* U* U* U* U* U* R* R* R* U* E*
# Back down and round to the foot of the shaft.
D* L* L* L* D* D* D* D* D* R* R* R*
# Up to the lower sun, whose moon the field holds too, back down, and to the earth.
U* U* U* D* D* D* R

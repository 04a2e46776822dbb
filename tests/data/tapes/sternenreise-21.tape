# Sternenreise level 21, Zwillingstor: two moons side by side shut the upper corridor. A
# player who climbs up through their floor from the corridor below drops both into it behind
# him: the upper corridor opens, the lower one is shut. Every key is followed by '*'.
#
# Down the shaft to the lower corridor: the sun on it, and the one in the pit below.
D* D* R* R* D* D* D* U* U* U*
# East under the twin moons to the caves at the corridor's east end, and their three suns.
R* R* R* R* R* R* R* R* R* R* D* D* R* R* D* U* U* U* R* R* R* D* D* L* R* U* U*
# Back west under the twins: up through their floor, the sun in it, and both moons drop.
L* L* L* L* L* L* L* L* U* L* R* U*
# The upper corridor to its two suns and the earth.
R* R* R* R* U* D* R* R* R* R

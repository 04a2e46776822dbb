# Sternenreise level 7, Sprengmeister: a sun in a vault under a moon, which only a blast at
# the end of the lower corridor opens, and the blast takes the moon's floor too: a field
# raised above the moon first holds it up. The sun beside the start, under a moon of its own,
# shuts the upper corridor once taken. Every key is followed by '*'.
#
# East along the upper corridor and up beside the vault's moon: the field above it.
R* R* R* R* R* U* R* E*
# Back west through the sun beside the start; its moon drops behind, and the upper corridor
# is shut.
L* D* L* L* L* L* L* L* L* L*
# Down the shaft and east along the lower corridor, past its sun, to the vault's wall.
D* D* R* R* R* R* R* R* R* R*
# The charge at the wall, two steps back: the blast opens the vault, and the field holds the
# moon over it.
S* L* L*
# Into the vault for its sun, and back west to the earth below the shaft.
R* R* R* D* D* D* U* U* L* L* U* L* L* L* L* L* L* L* D* D

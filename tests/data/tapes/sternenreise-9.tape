# Sternenreise level 9, Mondfinsternis: two moons stand on pillars between two pits, and a
# moon rolls into the first pit opened beside it, left before right. Above, the left pit holds
# two suns, one over the other, which its moon buries once the upper one is taken, so the
# moon must go into the right pit first, and that is reached only round through the lower
# corridor, whose moon the player sends into its left pit. Every key is followed by '*'.
#
# Down to the lower corridor and east past the earth to the left pit of its moon: its sun.
D* D* D* D* R* R* R* R* R* R* R* R* D* U*
# Stepping off the pit's top lets the moon roll into it; east over its pillar for the sun of
# the right pit.
L* R* R* R* D* U*
# East and up to the upper corridor, and west to the right pit of its moon: its sun.
R* R* U* U* U* U* L* L* L* L* D* U*
# Stepping off lets the moon roll into that pit; west over the pillar, down the left pit for
# both its suns.
R* L* L* L* D* D* U* U*
# West, down, and onto the earth.
L* L* L* L* L* L* D* D* D* D* R

# Level 5: three moons hang in the ceiling on the suns of three niches; a moon let go falls to
# the floor and rolls into the pit beside it. Every key is followed by '*'. Two fields for two
# niches that open only downwards, and the second field lets the first moon go.
#
# The pits' suns first, before any moon can bury them: the middle pit, under its niche.
R* R* R* R* R* R* R* R* R* D* D* D* D* D* U* U* U* U* U*
# The right pit.
R* R* R* R* R* D* D* D* D* D* U* U* U* U* U*
# The right niche through its side door: its moon falls when he steps back out, beside it, and
# rolls into the emptied right pit.
R* R* U* L* R* D*
# The middle niche from below; a field holds its moon while he steps back down.
L* L* L* L* L* L* L* U* E* D*
# The left niche likewise. The second field lets the middle moon go, into the emptied middle
# pit; this one, which would roll into the earth's pit, stays held.
L* L* L* L* L* L* L* U* E* D*
# Down the earth's pit.
R* D* D* D* D* D

# Level 4: an upper and a lower hall joined by shafts at both ends and by three chutes. Each
# hall is shut by moons; a moon pushed beside a chute rolls in and drops to the lower hall,
# where it may roll into a pit and bury its sun. Every key is followed by '*'.
#
# Down the left shaft; the sun in the pit at the lower hall's left end.
D* D* D* D* D* R* R* D* D* D* U* U*
# Up the first chute into the upper hall.
R* U* U* U* U* U* U*
# The left upper moon, pushed right twice, rolls into the middle chute and lands on the lower
# floor between two pits; the sun above it.
R* R* R* R* R* U*
# The right upper moon, pushed right, rolls into the right chute and lands short of the last
# pit; the sun at the hall's end.
R* D* R* R* R* R* R* R* R* U* R*
# Down the right shaft to the last pit's sun, then up the right chute past the landed moon.
D* D* D* D* D* D* L* D* D* D* U* U* L* U* L* U* U* U* U* U*
# Left along the upper hall, down the middle chute, the sun in the middle pit, then the earth.
L* L* L* L* L* D* D* D* D* D* R* R* D* D* D* U* U* L* L* L* L* U

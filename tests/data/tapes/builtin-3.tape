# Level 3: three moons wait on the hall floor beside the suns that plug three shafts; a moon
# rolls down its shaft once its sun is gone and nobody stands beside it. Every key is
# followed by '*'.
#
# From the start below, the suns at the foot of the first two shafts, before the moons above
# can bury them.
R* R* R* U* D* R* R* R* R* R* R* U* D*
# The third shaft: its foot, then up through the sun at its mouth into the hall; the moon
# beside it rolls down the shaft behind him, into the pocket under the corridor.
R* R* R* U* U* U* U* U* L* L* L*
# The middle moon's sun, taken from above while he stands where the moon would roll; then the
# moon is pushed left, away from its shaft, whose pocket-less foot it would shut.
D* U* L* L* L* L*
# The left moon's sun from above; the middle moon is pushed back right, and the left moon
# rolls down its shaft into its pocket.
U* L* L* D* D* U* R* L*
# Down the left shaft to the earth.
D* D* D* D* D* L* L* L* L

# Level 4: three corridors; moons are pushed so that they roll away. Every key is
# followed by '*'.
#
# The top corridor to the right: the two moons pushed off the floor roll down the chutes
# into the middle corridor.
R* R* R* R* R* R* R* R* R* R* R*
# Down to the middle corridor.
D* D* D*
# To the left: each moon that came down the chutes is pushed once more and rolls into a
# pit; suns on the way.
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L*
# Down to the bottom corridor.
D* D* D*
# To the right: three pushes, each moon rolls into its pit; the last suns, then the earth.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R*

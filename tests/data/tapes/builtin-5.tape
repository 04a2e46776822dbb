# Level 5: three crowns stand on stardust over three shafts; a crown falls down its shaft once
# its stardust is dug and left. Every key is followed by '*'. The second field switches the
# first off, so only two crowns can be held, and the earth lies at the foot of the middle one.
#
# Under the first crown, dug out from beside it; the first field holds the crown, which would
# follow him down the shaft.
R* D* D* R* R* E*
# The sun at the shaft's foot and back.
D* D* D* U* U* U*
# Through the hall over the other crowns to its two suns.
R* R* R* R* U* U* R* R* R* R* R* R* R* R* R* R*
# The third crown is dropped on purpose: dug under and left, it falls to the foot of its deep
# shaft, below the sun in the shaft's side pocket.
L* D* D* L* L* L* R*
# Down the third shaft to that sun and back up.
D* D* D* R* L* U* U* U*
# Under the middle crown the second field: the first is switched off and its crown falls into
# the emptied first shaft; the earth lies at the foot of this one.
L* L* L* L* L* E* D* D* D* D* D* D

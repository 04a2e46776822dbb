# Level 6: two vaults and the earth's vault open only to a blast; a sun shaft needs the field.
# Every key is followed by '*'.
#
# The left vault: a charge beside its wall, two steps down to set it off.
D* D* D* S* D* D*
# Back up into the crater and through the vault; each moon drops into a cell beside the player.
U* U* R* R* U* D* D* R* R* U* U* L*
L* D* L* L*
# Along to the shaft in the middle and up it; at the top a field holds the crown, then down again.
D* D* D* R* R* R* R* R* D* R* R* R*
U* U* U* U* U* E* D* D* D* D* D*
# Over to the right vault, a charge beside its wall and two steps up to set it off.
R* R* R* U* R* R* R* R* R* U* U* U*
S* U* U*
# Through the right vault, the same way as the left one.
D* D* L* L* U* D* D* L* L* U* U* R*
R* D* R* R*
# Down the right side and along the bottom: each sun under a moon is taken from the side.
D* D* D* D* D* D* L* U* L* D* L* U*
D* L* L* U* U* L* L* L* L* L* L* D*
D* L* U* L* L* L* D* R* L* L*
# The earth's vault: the sun beside it is taken, so the blast may come; then in to the earth.
U* U* R* R* R* R* R* D* D* S* U* U*
D* D* R* R* R*

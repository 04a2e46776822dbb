# Sternenreise level 29, Tresorgang: one long corridor winds up and down the whole field. Two
# charges for two vaults, a sun's at the west end and the earth's at the east end; the sun
# beside the start lies behind the one thin wall, and a charge spent on it leaves a vault shut.
# So the way to it is the long one. Every key is followed by '*'.
#
# Out of the start's niche, up and over, and down to the sun at the bottom of the second bend.
L* U* U* U* U* L* L* L* D* D* D* D* D* D* D* D* D*
# West, up the first bend to its top: the charge under the vault's wall, and two steps down.
L* L* L* U* U* U* U* U* U* U* U* S* D* D*
# Up into the blasted vault for its sun.
U* U* U* U*
# All the way back east and round to the sun behind the thin wall, from its own side.
D* D* D* D* D* D* D* D* D* D* R* R* R* U* U* U* U* U* U* U* U* U* R* R* R*
D* D* D* D* D* D* D* D* D* R* R* R* U* U* U* U* U*
# On to the sun at the top of the next bend.
U* U* U* U* R* R* R*
# Down, east and the charge beside the earth's vault; two steps back to set it off.
D* D* D* D* D* D* D* D* D* R* R* R* S* L* L*
# Into the blasted vault to the earth.
R* R* R* D* R

# Sternenreise level 30, Schlangenpfad: one corridor winds to and fro across the field, and the
# start lies in a niche beside it. The sun below the start lies behind a thin wall, and the one
# charge is for the earth's vault at the far end of the corridor, so the sun is reached the long
# way round, after the sun at the corridor's far west end. Every key is followed by '*'.
#
# Up out of the niche, east to the bend and up to the top corridor, west to its sun.
U* R* R* R* R* R* R* R* R* R* U* U* U* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L*
# Back east, down the bend, west along the start's corridor and down to the third one.
R* R* R* R* R* R* R* R* R* R* R* R* R* R* R* R* R* D* D* D*
L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* D* D* D*
# East along the third corridor: the sun behind the thin wall, and the one at its end.
R* R* R* R* R* R* R* R* R* R* R* R* R* R* R* R*
# Down the last bend and west along the bottom corridor to the vault's wall: the charge, two
# steps back to set it off, and into the vault to the earth.
R* D* D* D* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* L* S* R* R* L* L* L* L

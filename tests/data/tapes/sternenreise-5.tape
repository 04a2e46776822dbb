# Sternenreise level 5, Kometenschweif: a moon keeps the corridor, and pushed, it rolls into
# the shaft beyond it and shuts the niche of a sun at the shaft's foot. So the player leaves
# it where it is and goes round: down, east to the niche, and up the shaft behind the moon.
# Every key is followed by '*'.
#
# Down and east along the lower corridor to the sun in the niche.
D* D* D* D* R* R* R* R* R* R*
# Back to the shaft's foot, up behind the moon, and east past the sun to the earth.
L* U* U* U* U* R* R* R* R* R* R* R* R* R

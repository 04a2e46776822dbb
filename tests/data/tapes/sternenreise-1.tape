# Sternenreise level 1, Kieselweg: three suns along a corridor, each holding up a moon. Taken
# on the way east, each moon drops behind the player down its shaft into the lower corridor.
# Every key is followed by '*'.
#
# East through the three suns to the end of the corridor.
R* R* R* R* R* R* R* R* R* R* R* R* R*
# Down the last shaft to the earth.
D* D* D

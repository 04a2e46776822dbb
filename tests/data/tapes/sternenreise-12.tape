# Sternenreise level 12, Sonnenschacht: four shafts between an upper hall and a lower
# corridor, each with a sun at its top and one at its foot, and beside each top a moon that
# rolls into the shaft once its top sun is taken, down onto the sun at its foot unless that
# was taken first. Every key is followed by '*'.
#
# The eastern shaft's top sun, and the moon beside it pushed away to the east.
L* L* D* D* D* U* R* L*
# Down that shaft and along the lower corridor: the suns at the feet of three shafts.
D* D* D* D* D* L* L* L* L* U* D* L* L* L* L* U* D*
# Up the western shaft, and both its suns.
L* L* L* L* U* U* U* U* U*
# Back along the top: the top suns of the two middle shafts, whose moons now roll down
# empty shafts.
R* R* R* R* D* U* U* R* R* R* R* D* D* U*
# Down the western shaft to the lower corridor and the earth.
U* L* L* L* L* L* L* L* L* D* D* D* D* D* D* L* L

# Level 5: three shafts, each under a crowning moon. Every key is
# followed by '*'.
#
# To the stardust under the first crown; a field there holds the crown, so the player can
# climb down under it to the sun at the bottom, which a falling crown would bury.
R* R* R* E*
# Down to the sun and back up.
D* D* D* D* D* U* U* U* U* U*
# To the second crown; the second field holds it and switches the first off: the first
# crown falls down its shaft, which is done.
R* R* R* R* R* E*
# Down, the sun in the side pocket, down to the bottom sun, back up.
D* D* D* L* R* D* D* U* U* U* U* U*
# The third crown needs no field: standing under it and stepping aside lets it fall to the
# bottom of its deeper shaft.
R* R* R* R* R* R* L*
# Down to the sun beside the shaft and back up, then the last sun and the earth.
D* D* D* R* L* U* U* U* R* R* R* R*

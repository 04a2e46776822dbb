# Sternenreise level 10, Sternschnuppe: the sun at the mouth of a pit holds up a moon, as the
# field or the charge can once the sun is taken; a second sun lies under a moon deep in a
# shaft, and only the blast two cells above it frees it. So the field holds the first moon
# and the charge is kept for the shaft. Every key is followed by '*'.
#
# Down and east to the pit's mouth: the field on its sun, and down the pit for the second.
D* D* D* R* R* R* R* E* D* D* D*
# Up and east to the shaft, down it, the charge, two steps up: the moon over the sun is gone.
U* U* U* R* R* R* R* R* R* R* D* D* D* S* U* U*
# Down for the sun, up, and east to the earth.
D* D* D* D* U* U* U* U* U* R* R* R* R* U* R

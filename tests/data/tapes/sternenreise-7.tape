# Sternenreise level 7, Kronenwache: the sun at the mouth of a pit holds up a moon. Standing
# on it, the player can hold the moon with the field or blow it away with the charge; only
# the field leaves the charge that opens the wall before the earth. Every key is followed by
# '*'.
#
# East to the sun at the pit's mouth: the field on it, and down the pit for its sun.
R* R* R* R* R* R* E* D* D* D*
# Up under the held moon and east to the wall: the charge, two steps back.
U* U* U* R* R* R* R* R* R* R* S* L* L*
# Through the opened wall to the earth.
R* R* R* R

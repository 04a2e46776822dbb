# Sternenreise level 10, Sternschnuppe: a moon on a ledge beside the sun at the top of a pit
# rolls into the pit once the player is below it; the field or the charge stops it, and only
# the field leaves the charge for the moon that sits on the earth. Every key is followed by
# '*'.
#
# East to the pit, down through its sun: the field in the cell below, and down for the sun at
# the foot of the pit.
R* R* R* R* R* R* R* R* D* D* E* D* D* D* D*
# Up and east to the earth's shaft: the charge over the moon on the earth, two steps away.
U* U* U* U* U* U* R* R* R* R* R* R* R* R* R* D* S* U* L* L*
# Back and down onto the earth.
R* R* D* D* D

# Sternenreise level 4, Sprengmeister: a column of moons stands on the wall between the west
# and the east of the lower corridor, over a moon on a sun. The one blast that opens the wall
# takes the moons' floor too, and the field raised above the column first holds it up.
# Every key is followed by '*'.
#
# East along the upper corridor for its sun, and back over the column: the field.
R* R* R* R* R* R* R* R* R* R* L* L* L* L* E*
# West and down the shaft to the sun at the west end of the lower corridor.
L* L* L* L* L* L* D* D* D* D*
# East to the wall, the charge, two steps back: the wall and the moon on the sun are gone.
R* R* R* R* R* S* L* L*
# Through the opened wall, down for the sun, and east to the earth.
R* R* R* D* D* U* U* R* R* R* R* R

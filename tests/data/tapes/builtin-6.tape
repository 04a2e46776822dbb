# Level 6: three walls in the way, three charges, one field. Every key is
# followed by '*'.
#
# A charge beside the first wall; two steps away it goes off and opens the corridor.
R* R* R* R* S* L* L*
# Along the corridor to the double crown of the shaft; a blast would not help here, since
# its upper moon would fall after the player. The field holds both moons.
R* R* R* R* R* R* R* R* R* R* R* E*
# Down the shaft to the middle corridor.
D* D* D* D*
# A charge beside the second wall, past the sun; two steps back it goes off.
L* L* L* S* R* R*
# Left through the opened wall to the ladder, and down.
L* L* L* L* L* L* L* L* L* L* D* D*
D*
# Along the bottom corridor; a charge beside the earth's wall.
R* R* R* R* R* R* R* R* R* S* L* L*
# Through the opened wall onto the earth.
R* R* R* R*

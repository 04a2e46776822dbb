# Sternenreise level 14, Kettenreaktion: four rooms and three walls between them, and two
# charges. The one blast that opens two walls at once lies in the corner of the first room;
# a blast straight at the wall before the nearest sun spends the charge that the second wall
# needs. Every key is followed by '*'.
#
# The charge in the first room's corner, two steps back: the blast opens the walls to the
# south and to the east together.
R* R* R* D* D* S* L* L*
# The southern room's three suns.
R* D* D* L* L* L* D* R* D* R* R* R* D*
# Back up and through the eastern gap to the middle room's two suns.
U* U* U* U* R* U* R* U* U* R* R* R* R* D* D*
# The second charge beside the next wall, two steps up: the last room's sun and the
# earth.
R* U* S* U* U* D* R* R* R* R* R* U* R* D* D* D

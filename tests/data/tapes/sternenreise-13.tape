# Sternenreise level 13, Erdgrube: a sun holds up the moon above it on a rock between two pits;
# left to one side, it lets the moon fall onto the rock and roll off it the other way, into the
# pit there. The earth lies in the western pit and a sun in the eastern one, so the moon must
# not roll at all: the field holds it. The one charge opens the wall before the last sun. Every
# key is followed by '*'.
#
# Over the earth's pit to the sun on the rock, and the field on it.
R* R* R* R* R* E*
# The sun in the eastern pit.
R* D* D* U* U*
# The sun in the corridor, the charge before the wall, two steps back: the blast.
R* R* R* R* S* L* L*
# The last sun, and back to the earth in its pit.
R* R* R* R* L* L* L* L* L* L* L* L* D* D

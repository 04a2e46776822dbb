# Sternenreise level 14, Erdgrube: two suns hold up the moons above them, each on a rock
# between two pits. A sun left to one side lets its moon roll off the rock the other way, into
# the pit there. Beside the second rock the earth lies in its pit, so that rock's moon must not
# roll at all: the field holds it. The one charge opens the wall before the last sun. Every
# key is followed by '*'.
#
# The first rock: its left pit, its sun left to the right, so that the moon rolls into the
# empty pit, and its right pit.
R* R* D* D* U* U* R* R* D* D* U* U*
# Over the earth's pit to the second rock's sun, the field on it, and the pit beyond.
R* R* R* R* E* R* D* D* U* U*
# The sun in the corridor, the charge before the wall, two steps back: the blast.
R* R* R* S* L* L*
# The last sun, and back to the earth in its pit.
R* R* R* R* L* L* L* L* L* L* L* D* D

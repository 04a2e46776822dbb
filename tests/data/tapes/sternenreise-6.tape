# Sternenreise level 6, Morgenrot: the sun beside the start, in a nook over the earth, holds
# up the moon that would shut the earth's pit: taken before the others, the moon drops into
# the nook behind the player and the earth is lost, so it is the last sun, with one step down
# onto the earth. Every key is followed by '*'.
#
# East along the corridor for its sun, and down the eastern shaft for the next.
R* R* R* R* R* R* R* R* R* R* R* D* D* D* D*
# West along the lower corridor for its sun, and up the western shaft.
L* L* L* L* L* L* L* L* L* U* U* U* U*
# Back west to the nook: its sun last, and down onto the earth under its moon.
L* L* L* D

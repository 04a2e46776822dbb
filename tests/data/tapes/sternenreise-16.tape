# Sternenreise level 16, Fallgitter: three moons hang over stardust along a passage, each
# falling as soon as the stardust under it is dug. Under the first two lie shafts with suns
# in them; under the third a shaft with a sun and the earth, where only the field keeps the
# moon from following the player down. Every key is followed by '*'.
#
# Through the stardust under the first moon, which drops behind and is pushed away west, so
# that it cannot roll into the shaft after the player; down to the shaft's sun and back.
D* D* R* R* R* L* R* D* D* D* U* U* U*
# Through the stardust under the second moon and back: the moon falls to the foot of its
# shaft, and the sun in the shaft's side is fetched on the way down.
R* R* L* R* D* D* D* D* L* R*
# Up the emptied shaft and along the top, over the sun there, to the third moon.
U* U* U* U* U* U* R* R* R* R* R* R* R* R* R* R* D* D* L* L*
# The field on the stardust under it, and down past the sun to the earth.
E* D* D* D* D* D* D* D

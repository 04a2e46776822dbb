# Level 3: a pyramid of moons, then two suns beside moons that roll. Every key is
# followed by '*'.
#
# Along the suns under the pyramid: each moon above the player stays while he stands under
# it and falls behind him as he walks on; then to the shaft on the right.
R* R* R* R* R* R* R* R* R* R* R* R*
R*
# Down the shaft, and left to a sun.
D* D* D* L* L*
# Up and left to the sun beside the first rolling moon.
U* L* L*
# A step back: the moon rolls into the sun's cell and falls to the bottom of the shaft
# below it. Going down at once would bring it onto the player's head.
R*
# Now down the shaft after it, with a sun on the way, to the bottom corridor.
L* D* D* L* D* D*
# Left to the second rolling moon's shaft and up to its sun.
L* L* L* L* L* U* U*
# Again a step aside lets the moon roll and fall to the pit under the corridor.
R*
# Down after it and left to the earth.
L* D* D* L* L* L* L* L* L* L*

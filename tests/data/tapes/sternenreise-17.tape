# Sternenreise level 17, Doppelschlag: two rooms behind two moons, each moon over the plug of a
# bend that it drops into, and shuts, once the player has passed. One field and one charge:
# the field keeps one bend open, the charge opens the vault in the western room, and a charge
# spent on a dropped moon leaves the vault shut. Every key is followed by '*'.
#
# East to the second moon's plug: the field on it holds the moon up.
R* R* R* R* U* E*
# The eastern room's two suns, and back over the field.
R* R* R* R* R* D* L* L* L* U* L* L* D*
# West along the corridor and up through the first moon's plug, which drops its moon behind.
L* L* L* L* L* L* L* L* U* L* L*
# Down to the western room's floor: the charge beside the vault, two steps back.
D* D* D* S* L* L*
# The vault's sun, then the sun beside the earth, and the earth.
R* D* D* U* U* L* U* U* U* R* L

# Sternenreise level 26, Mondschieber: two moons shut the upper corridor, each between a pit and
# a shaft with a sun at its foot. Pushed from the east, where the player starts, a moon rolls
# into the shaft and buries its sun; pushed from the west, into the empty pit. So the way to
# them goes round by the lower corridor, and the one charge opens the earth's vault. Every key
# is followed by '*'.
#
# Down the east passage and west along the lower corridor, past its first sun.
D* D* D* D* D* L* L* L* L* L* L* L* L* L* L*
# The charge at the vault's wall, on the way west: it goes off behind.
S* L* L* L*
# On to the west passage and up it to the upper corridor's west end.
L* L* L* L* U* U* U* U* U* R* R*
# Down the first shaft for its sun, then the western moon pushed east into its pit.
R* D* D* D* U* U* U* R* R*
# The sun between the moons and the second shaft's; the eastern moon pushed into its pit.
R* R* R* R* R* R* D* D* D* U* U* U* R* R*
# Round by the east passage and the lower corridor to the earth in the blasted vault.
R* R* R* R* D* D* D* D* D* L* L* L* L* L* L* L* L* L* D* D

# Sternenreise level 15, Sackgasse: rooms joined by doors of stardust in tunnels, each under a
# moon that drops into it once the player has passed. Below the middle room a tunnel leads
# through such a door to a sun at its dead end; the one charge opens that door again for the
# way back. The western room's sun is nearer, but its door does not open again. Every key is
# followed by '*'.
#
# Down and through the first door into the middle room.
L* L* D* D* D* D* L* L* L* L* U* U* L* L*
# Down the shaft into the dead end: through its door, the charge beyond it, and the sun at
# the end, from where the blast clears the door's moon away.
D* D* D* D* D* R* R* R* S* R* R*
# Back up into the middle room: its sun, then through the last door to the sun and the earth.
L* L* L* L* L* U* U* U* U* U* L* L* L* D* D* L* L* L* L* U* U* L* U

# Sternenreise level 19, Schleusenring: three rooms joined by three doors of stardust in
# tunnels, each under a moon that drops into it once the player has passed, so that each door
# lets him through once. The sun of the long tunnel lies just behind the start room's door:
# fetched from there, the nearest way, it shuts the start room's door behind the player, and the
# earth's room can then only be reached by one door too few. Every key is followed by '*'.
#
# Down and through the first door into the middle room, and its sun.
D* D* R* R* D* D* R* R* R* R* U* U* R* R*
# On through the second door into the earth's room, over the earth while a sun is left.
R* D* D* R* R* R* R* U* U* R* R* R*
# Down the long tunnel to its sun, short of the start room's door, and back up to the earth.
D* D* D* D* D* L* L* L* L* L* L* L* L* L* L* L* L*
R* R* R* R* R* R* R* R* R* R* R* R* U* U* U* U* U

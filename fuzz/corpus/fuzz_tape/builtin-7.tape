# Level 7: two charges and two energy fields. Every key is followed by '*'.
#
# On top of the moon column at the left the player raises a field: every moon below it in
# that column now stays where it is.
R* R* R* E*
# Down beside the column, a charge next to its foot, two steps away: the blast takes the two
# lowest moons and the floor under them, and the rest of the column hangs in the air.
L* L* D* D* D* D* R* S* L* L*
# Under the hanging moons and down the shaft for its suns, then out again.
R* R* R* D* D* D* D* D* U* U* U* U*
U* L* L*
# Along the top row of suns and through the middle.
R* R* R* R* U* U* U* U* L* R* R* R*
R* R* R* R* R* D* D* L* L* L* L* L*
D* D* R* D* R* R* D* D* R* L* L* L*
L* D* D* D* U* U*
# The second charge opens both the way to the right and the earth's vault.
R* R* R* R* R* S* L* L*
# The suns on the right, up to the top row.
R* R* D* R* D* R* R* U* R* U* R* U*
U* U* U* U* U* U* U* U* L*
# Down to the right shaft and up it; the second field holds its crown and lets the hanging
# column on the left fall into its empty shaft.
D* D* D* D* D* D* D* D* D* L* L* U*
U* U* U* U* U* E* D* D* D* D* D* D*
# Into the opened vault to the earth.
L* L* L* D* L*

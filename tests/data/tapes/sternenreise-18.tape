# Sternenreise level 18, Regenschirm: two suns hang in niches over shafts, each holding up a
# moon that falls on the player who steps down from under it. One field and one charge: the
# field holds the eastern moon up, and the charge, put down under the western niche before
# its sun is fetched, is an umbrella: standing on it, the player is not hit by the moon that
# follows him, and its blast takes the moon and opens the way to the earth beside the niche.
# Every key is followed by '*'.
#
# Round by the lower corridor to the eastern niche: its sun, and the field on it.
R* D* D* R* R* R* R* R* R* R* R* R* R* U* U* U* U* E*
# Back down and round to the western shaft.
D* D* D* D* L* L* L* L* L* L* L* L* L* L* U* U* R* R* R* U*
# The charge under the niche, the sun, back down onto the charge, and away: the blast.
S* U* D* D* L* L*
# Through the blasted wall to the earth.
R* R* R* U* U* U

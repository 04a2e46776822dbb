# Sternenreise level 11, Seitenpforte: two suns hang in niches over shafts, each holding up a
# moon. The western niche has a side door: left through it, its sun lets the moon fall down
# the shaft into the corridor, which cuts off the corridor's western end. The eastern niche
# has none: only the field lets its sun be left again. Every key is followed by '*'.
#
# The sun at the western end of the corridor first.
L* L* L* L* R* R* R* R*
# Up to the western niche's sun and out through its side door; the moon drops behind.
U* U* U* R* R* D* D* D*
# East to the eastern niche: its sun, the field on it, and down to the earth.
R* R* R* R* R* R* U* U* U* E* D* D* D* R* R

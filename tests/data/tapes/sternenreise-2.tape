# Sternenreise level 2, Pfoertner, as quorbel-levels solve found it: best-first, 65 keys, 108 states.
L* D* D* D* D* D* R* R* R* D* D* D*
U* U* R* R* R* R* R* U* R* R* R* D*
D* D* U* U* R* R* U* U* U* U* U* L*
U* L* L* L* D* D* D* U* U* R* R* R*
R* D* D* D* D* L* L* L* L* L* D* L*
L* L* L* L* L

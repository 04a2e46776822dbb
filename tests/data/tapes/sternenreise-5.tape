# Sternenreise level 5 as quorbel-levels solve found it: best-first, 75 keys, 382 states.
U* U* U* L* U* R* R* L* U* U* D* R*
D* D* R* L* L* U* L* L* D* U* L* L*
L* L* L* U* R* D* R* D* D* D* D* L*
L* R* D* R* R* R* R* R* R* R* R* R*
R* R* R* R* U* R* L* U* R* U* U* U*
U* L* D* D* D* D* L* D* D* L* L* L*
L* L* D

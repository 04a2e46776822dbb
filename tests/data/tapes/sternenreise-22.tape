# Sternenreise level 22 as quorbel-levels solve found it: best-first, 83 keys, 368 states.
U* U* U* L* U* R* R* L* U* U* D* R*
D* D* R* L* L* U* L* L* D* U* L* L*
L* L* L* U* L* D* R* L* D* D* D* D*
R* R* R* R* R* R* R* D* R* R* R* R*
R* R* R* R* U* R* L* U* R* U* U* U*
U* L* L* L* L* L* L* L* D* D* D* R*
R* L* L* R* D* R* L* D* L* D* D

# Sternenreise level 17 as quorbel-levels solve found it: best-first, 71 keys, 244 states.
U* U* U* R* R* R* R* R* U* U* U* U*
L* L* L* L* L* L* L* L* L* L* L* L*
D* D* D* D* D* D* U* U* R* R* R* R*
R* R* R* R* U* R* R* R* R* U* U* U*
R* R* R* R* R* R* L* D* D* D* D* D*
D* L* L* L* L* L* L* L* L* L* D

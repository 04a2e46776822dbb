# Sternenreise level 13 as quorbel-levels solve found it: best-first, 69 keys, 204 states.
D* D* D* D* D* R* R* U* U* R* R* R*
L* L* R* D* R* L* D* R* R* L* R* D*
D* L* L* L* L* L* D* R* R* R* R* U*
R* R* R* R* R* R* R* R* R* R* R* U*
L* L* L* U* U* U* L* L* L* R* D* L*
R* D* L* L* R* L* D* D* D

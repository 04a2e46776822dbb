# Level 8 as quorbel-levels solve found it (best-first, 124 keys, 451 states).
D* R* R* U* R* R* D* R* R* U* R* D*
R* R* R* R* R* R* R* U* R* R* D* U*
U* U* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L* L* R* U* U* R* R* R*
R* R* R* L* L* L* L* L* L* U* U* L*
U* R* R* L* U* R* R* R* D* L* D* L*
L* D* D* R* R* R* R* R* R* R* D* R*
R* R* R* R* R* R* U* L* R* R* R* S*
L* L* R* R* U* U* L* L* L* L* L* L*
L* L* L* L* U* U* R* R* R* R* R* R*
R* R* R* R

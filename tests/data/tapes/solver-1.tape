# Level 1 as quorbel-levels solve found it (best-first, 124 keys, 345 states).
U* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* R* D* D* U* U* L* L*
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* R* D* D* R* R* R* R* R*
R* R* R* R* D* R* D* D* D* R* L* L*
L* U* U* L* L* D* D* D* L* L* L* U*
U* U* D* D* D* D* R* R* R* R* R* U*
R* D* R* R* U* U* U* U* R* R* R* D*
D* D* D* R* D* L* D* R* R* R* D* U*
U* U* U* U* U* U* U* L* L* L* L* L*
L* L* L* U

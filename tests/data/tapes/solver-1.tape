# Level 1 as quorbel-levels solve found it: best-first, 134 keys, 399 states.
U* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* R* D* D* U* U* L* L*
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* R* D* D* R* R* L* D* R*
R* D* R* R* R* R* R* D* D* R* R* U*
U* R* D* D* D* R* D* L* L* L* L* L*
L* U* U* U* L* L* L* L* D* R* L* D*
R* R* D* L* R* U* R* R* U* R* R* D*
U* R* R* R* R* R* R* U* U* D* D* D*
D* R* D* L* D* R* R* R* D* U* U* U*
U* U* U* U* U* L* U* L* L* L* L* L*
L* L

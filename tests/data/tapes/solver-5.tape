# Level 5 as quorbel-levels solve found it: best-first, 143 keys, 780 states.
R* R* R* R* R* R* L* U* U* U* U* U*
U* U* E* D* D* D* D* D* D* D* R* R*
R* R* R* R* R* R* R* R* L* L* L* U*
U* U* U* U* U* D* D* D* D* D* L* L*
L* U* U* U* L* U* U* R* L* D* D* R*
D* D* D* R* R* R* R* R* R* R* U* U*
U* U* U* U* U* D* D* D* D* D* D* D*
L* L* L* L* L* L* L* D* L* L* L* L*
L* L* L* L* U* U* U* U* U* U* U* U*
D* D* D* D* D* D* D* R* R* R* R* R*
R* R* R* R* R* R* U* U* U* U* U* U*
E* D* D* D* D* D* D* L* L* L* D

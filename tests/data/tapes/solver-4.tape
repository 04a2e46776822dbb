# Level 4 as quorbel-levels solve found it: best-first, 97 keys, 833 states.
D* D* D* D* D* R* R* R* R* R* R* R*
R* R* R* R* R* R* D* D* U* U* R* R*
D* U* L* L* U* U* U* U* U* R* R* U*
D* L* L* D* D* D* D* D* L* L* L* L*
L* L* L* L* L* U* U* U* L* L* U* U*
R* R* R* R* R* R* R* U* D* R* R* R*
R* D* D* D* D* D* L* L* L* L* L* L*
L* L* L* L* L* L* L* U* U* U* U* U*
U

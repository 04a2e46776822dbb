# Level 5 as quorbel-levels solve found it: best-first, 71 keys, 162 states.
R* R* R* E* R* R* R* L* L* L* D* D*
D* D* D* U* U* U* U* U* R* R* R* R*
R* E* R* R* R* R* R* R* R* R* L* L*
L* D* D* D* R* L* U* U* U* L* L* L*
L* L* D* D* D* L* R* D* D* U* U* U*
U* U* R* R* R* R* R* R* R* R* R

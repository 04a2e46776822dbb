# Level 5 as quorbel-levels solve found it: best-first, 71 keys, 166 states.
R* R* R* R* R* R* R* L* L* D* D* L*
L* E* D* D* D* U* U* U* R* R* R* R*
R* R* E* D* D* D* D* D* U* U* U* U*
U* R* R* R* R* R* R* R* R* U* U* L*
L* L* D* D* D* D* D* R* L* U* U* U*
L* L* L* L* L* D* D* D* D* D* D

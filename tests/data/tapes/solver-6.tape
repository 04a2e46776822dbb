# Level 6 as quorbel-levels solve found it: best-first, 97 keys, 1032 states.
D* S* D* D* U* R* R* R* R* D* D* L*
L* U* U* L* L* D* D* D* D* R* D* D*
L* D* R* R* R* R* L* U* R* R* S* U*
U* D* R* R* R* U* U* U* U* U* E* D*
D* D* D* D* R* R* R* D* R* R* L* D*
R* R* R* R* L* U* U* U* S* L* L* R*
U* U* L* L* U* U* R* R* D* D* D* D*
L* L* D* L* L* L* L* L* L* D* D* R*
R

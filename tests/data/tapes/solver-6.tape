# Level 6 as quorbel-levels solve found it: best-first, 92 keys, 20400 states.
E* D* R* R* R* U* L* U* L* R* R* R*
D* S* U* L* L* R* R* R* R* L* D* D*
R* R* R* R* R* R* S* U* L* L* R* R*
R* U* D* R* R* R* R* R* D* R* D* D*
D* D* D* D* D* U* U* L* L* L* L* U*
R* R* R* R* U* U* U* U* U* L* L* L*
L* L* L* L* L* D* D* S* R* R* L* L*
L* D* D* D* D* U* U* R

# Level 9 as quorbel-levels solve found it: best-first, 131 keys, 915 states.
R* R* L* D* L* D* R* R* L* D* U* R*
R* U* D* R* R* D* R* R* R* R* R* R*
R* R* R* D* L* L* L* L* L* L* L* L*
L* R* L* D* D* L* L* L* L* L* D* D*
R* R* L* D* R* R* R* R* L* U* D* R*
R* R* R* R* R* R* R* R* R* R* L* U*
R* R* U* U* L* L* R* R* D* R* D* D*
U* L* L* L* L* S* U* U* D* L* L* L*
L* L* L* R* R* R* R* R* R* U* U* L*
R* U* R* U* R* R* U* U* U* D* D* D*
L* L* L* D* D* D* D* L* L* L* L

# Level 9 as quorbel-levels solve found it (best-first, 163 keys, 637 states).
R* R* L* D* L* D* R* R* L* D* R* U*
R* U* D* R* R* D* R* R* R* R* R* R*
R* R* R* D* L* L* L* L* L* L* L* L*
L* D* R* L* D* L* L* L* L* L* D* D*
R* R* L* D* R* R* R* R* L* U* R* D*
R* R* R* R* R* R* R* R* R* R* L* U*
R* R* U* U* L* L* R* R* R* D* D* D*
U* L* U* L* L* L* S* R* R* L* L* L*
L* L* L* L* L* R* R* R* R* R* D* D*
L* L* L* L* L* L* L* U* U* L* R* U*
U* R* R* U* U* R* R* U* R* R* R* R*
R* R* R* U* U* D* D* D* L* L* L* U*
L* L* L* L* L* D* D* D* R* R* R* R*
R* L* D* D* L* L* L

# Level 9 as quorbel-levels solve found it: best-first, 116 keys, 193360 states.
L* L* L* L* L* D* D* D* L* L* L* L*
L* L* R* D* D* D* D* D* D* U* U* U*
U* U* U* L* L* L* D* L* L* D* D* D*
D* D* S* U* U* U* U* R* U* U* L* D*
D* D* D* D* R* D* D* R* R* R* L* L*
L* U* L* U* U* U* U* R* R* R* R* R*
R* R* R* U* R* R* R* R* R* D* D* D*
D* D* D* R* L* U* U* U* U* U* L* L*
U* L* L* L* L* L* L* D* L* L* L* L*
L* D* D* D* L* D* D* L

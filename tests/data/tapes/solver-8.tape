# Level 8 as quorbel-levels solve found it: best-first, 164 keys, 555 states.
D* R* R* U* R* R* D* R* R* U* D* R*
R* R* R* R* R* R* R* U* R* R* D* U*
U* U* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L* L* R* U* U* R* R* R*
R* R* R* L* L* L* L* L* L* U* U* L*
U* R* R* L* U* R* R* R* D* L* D* L*
L* D* D* R* R* R* R* R* R* S* D* D*
U* U* U* U* U* U* R* R* R* R* R* R*
R* R* D* D* L* L* L* L* L* L* R* U*
R* R* R* R* R* R* R* D* U* L* L* L*
L* L* L* L* D* L* L* D* D* R* R* D*
R* R* R* R* R* U* D* R* R* U* L* L*
L* L* L* L* L* L* L* U* U* R* R* U*
R* R* R* R* R* R* R* U

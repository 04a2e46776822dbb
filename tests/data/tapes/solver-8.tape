# Level 8 as quorbel-levels solve found it: best-first, 135 keys, 155232 states.
D* R* R* U* R* R* R* R* R* R* R* R*
R* L* R* R* R* R* D* R* D* D* D* D*
D* D* D* U* U* U* U* U* U* U* L* U*
L* L* L* L* D* D* D* D* D* D* D* D*
U* U* U* U* U* U* U* U* L* L* L* L*
L* L* L* L* D* D* D* D* D* D* D* D*
U* U* U* U* L* U* U* U* U* R* R* R*
R* R* R* R* R* R* R* R* R* R* D* R*
D* D* D* D* D* D* D* S* U* U* D* L*
D* D* L* R* R* U* U* U* U* U* U* U*
U* U* L* R* D* D* D* D* D* D* D* R*
D* D* R

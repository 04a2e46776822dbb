# Level 4 as quorbel-levels solve found it: best-first, 122 keys, 338 states.
R* R* R* D* U* R* R* R* R* D* D* D*
U* R* R* D* D* U* R* R* D* D* U* R*
R* D* D* U* R* R* D* D* U* U* L* L*
L* U* L* L* U* L* L* U* L* U* L* L*
D* R* R* R* R* R* R* R* R* R* R* R*
R* D* D* D* D* D* D* D* L* L* L* L*
L* L* L* L* L* L* L* L* L* L* L* L*
L* R* U* U* U* U* U* U* R* R* D* D*
D* D* R* R* U* U* U* D* R* R* D* D*
R* R* U* D* R* R* D* D* R* R* R* R*
R* R

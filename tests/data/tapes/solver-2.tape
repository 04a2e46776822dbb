# Level 2 as quorbel-levels solve found it: best-first, 117 keys, 318 states.
R* D* R* R* L* D* L* D* U* R* R* R*
R* U* R* R* R* L* U* D* D* L* D* R*
R* L* D* U* R* R* R* D* R* R* U* U*
U* L* U* D* R* D* D* R* R* R* U* R*
R* L* U* D* L* D* D* R* R* L* R* D*
D* L* L* D* D* R* R* L* L* D* L* R*
U* U* L* L* L* D* L* L* U* U* D* D*
R* D* L* L* L* L* U* L* R* U* L* L*
R* U* D* L* D* D* U* U* U* L* L* L*
D* L* L* D* D* R* R* L* L

# Level 1 as quorbel-levels solve found it: best-first, 136 keys, 682 states.
U* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* R* D* D* U* U* L* L*
L* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* R* D* D* R* R* L* D* R*
R* D* R* R* R* R* R* D* D* R* R* U*
U* R* D* D* D* U* L* R* D* D* L* L*
L* L* L* U* U* U* R* R* D* D* L* U*
L* L* L* L* D* D* R* L* U* U* U* R*
R* R* R* R* R* R* R* R* R* R* U* D*
D* D* D* R* D* L* D* R* R* R* D* U*
U* U* U* U* U* U* U* L* U* L* L* L*
L* L* L* L

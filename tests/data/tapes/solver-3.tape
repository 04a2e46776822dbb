# Level 3 as quorbel-levels solve found it: best-first, 51 keys, 1388 states.
R* R* R* U* U* U* U* U* R* R* R* R*
U* R* R* D* D* U* L* R* D* D* D* D*
D* R* R* R* U* U* U* U* U* L* L* L*
D* D* D* D* D* L* L* L* L* L* L* L*
L* L* L

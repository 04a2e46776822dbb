# Level 3 as quorbel-levels solve found it: best-first, 70 keys, 203 states.
D* D* D* D* R* R* R* R* R* R* D* L*
L* L* L* L* L* D* U* U* D* D* D* D*
D* R* R* R* R* R* R* U* R* R* R* R*
R* R* D* R* R* R* R* U* L* U* U* L*
U* U* L* L* L* R* D* U* R* R* R* L*
L* L* L* L* D* D* D* L* D* D

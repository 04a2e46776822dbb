# Level 3 as quorbel-levels solve found it: best-first, 46 keys, 63 states.
R* R* R* R* R* R* R* R* R* R* R* R*
R* D* D* D* L* L* U* L* L* R* L* D*
D* L* D* D* L* L* L* L* L* U* U* R*
L* D* D* L* L* L* L* L* L* L

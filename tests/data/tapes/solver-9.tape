# Level 9 as quorbel-levels solve found it: best-first, 121 keys, 74008 states.
U* U* U* R* R* R* R* R* R* R* L* L*
L* L* L* L* L* D* D* D* R* R* R* R*
R* R* R* R* R* R* R* R* R* R* R* R*
R* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L* L* U* U* U* R* R* R*
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* U* U* U* L* L* L* L* L* L* L*
L* L* L* L* L* L* L* L* L* L* R* R*
R* R* R* R* R* S* L* L* R* U* U* L*
L* R* R* R* R* R* R* R* R* R* R* R*
R

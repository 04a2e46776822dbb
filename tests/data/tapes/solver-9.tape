# Level 9 as quorbel-levels solve found it: best-first, 107 keys, 52117 states.
U* U* U* R* R* R* R* R* R* R* L* L*
L* L* L* L* L* D* D* D* R* R* R* R*
R* R* R* R* R* R* R* R* R* R* R* R*
R* L* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L* L* U* U* U* R* R* R*
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* U* U* U* L* L* L* L* L* L* L*
L* L* L* S* L* L* R* U* U* L* L* R*
R* R* R* R* R* R* R* R* R* R* R

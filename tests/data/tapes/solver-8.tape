# Level 8 as quorbel-levels solve found it: best-first, 75 keys, 8062 states.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* U* U* U* L* L* L* L*
L* L* L* L* L* L* L* L* L* L* L* R*
R* R* U* U* U* R* R* R* R* R* R* R*
S* R* R* L* U* U* L* L* L* L* L* L*
L* L* L* R* R* R* R* R* R* R* R* R*
R* R* R

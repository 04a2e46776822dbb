# Level 9 as quorbel-levels solve found it: best-first, 77 keys, 19855 states.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* U* U* U* L* L* L* L*
L* L* L* L* L* L* L* L* L* L* L* L*
L* U* U* U* R* R* R* R* R* R* R* R*
R* R* R* R* L* L* L* L* L* S* L* L*
R* U* U* L* L* R* R* R* R* R* R* R*
R* R* R* R* R

# Level 2 as quorbel-levels solve found it: best-first, 37 keys, 49 states.
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* D* D* D* L* L* L* L*
L* L* L* L* L* L* L* L* L* L* L* L*
L

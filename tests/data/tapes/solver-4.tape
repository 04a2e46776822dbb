# Level 4 as quorbel-levels solve found it: best-first, 49 keys, 69 states.
R* R* R* R* R* R* R* R* R* R* R* D*
D* D* L* L* L* L* L* L* L* L* L* L*
L* L* L* L* L* L* D* D* D* R* R* R*
R* R* R* R* R* R* R* R* R* R* R* R*
R

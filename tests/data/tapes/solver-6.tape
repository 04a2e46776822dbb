# Level 6 as quorbel-levels solve found it: best-first, 58 keys, 630 states.
R* R* R* R* S* L* L* R* R* R* R* R*
R* R* R* R* R* R* E* D* D* D* D* L*
L* L* S* R* R* L* L* L* L* L* L* L*
L* L* L* D* D* D* R* R* R* R* R* R*
R* R* R* S* L* L* R* R* R* R

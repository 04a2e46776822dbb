# Level 7 as quorbel-levels solve found it: best-first, 64 keys, 429 states.
R* R* R* R* R* D* U* R* R* R* R* R*
R* R* D* D* D* D* L* L* L* S* R* R*
L* L* L* L* L* L* L* L* E* D* D* D*
D* R* R* R* R* D* U* R* R* R* R* D*
U* R* R* R* S* L* L* R* R* R* R* R*
E* D* U* L

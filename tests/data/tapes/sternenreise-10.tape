# Sternenreise level 10 as quorbel-levels solve found it: best-first, 89 keys, 371 states.
D* D* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* R* R* L* L* L* L* R*
D* D* D* R* L* L* L* L* L* L* L* L*
L* L* L* L* R* R* R* R* L* D* D* D*
L* R* R* R* R* R* R* R* R* L* L* L*
L* L* L* U* L* L* L* L* L* D* L* R*
U* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* D

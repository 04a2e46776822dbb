# Sternenreise level 11 as quorbel-levels solve found it: best-first, 69 keys, 240 states.
D* R* D* R* R* R* R* R* R* R* R* R*
R* R* R* R* R* L* D* D* D* L* L* D*
L* L* L* L* L* L* L* L* L* L* L* R*
R* R* R* R* R* R* R* R* R* U* R* R*
D* R* R* L* D* L* L* L* L* L* L* L*
L* L* L* L* L* L* L* D* D

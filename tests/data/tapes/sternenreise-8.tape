# Sternenreise level 8 as quorbel-levels solve found it: best-first, 51 keys, 205 states.
R* D* D* R* L* D* R* R* R* R* U* R*
R* R* R* R* R* R* L* D* R* R* R* R*
U* L* L* L* L* L* L* L* L* D* D* D*
L* D* D* R* L* D* R* R* R* R* U* L*
L* D* D

# Sternenreise level 20 as quorbel-levels solve found it: best-first, 90 keys, 325 states.
R* D* D* D* R* R* L* R* D* D* D* R*
L* L* L* R* R* D* R* R* R* R* L* D*
R* L* D* L* L* U* R* R* U* R* U* R*
R* R* R* R* R* R* R* U* L* R* U* U*
U* L* L* L* L* L* L* L* U* R* D* R*
R* R* R* D* D* D* D* D* R* L* D* L*
D* R* R* R* L* U* L* L* L* L* L* L*
L* L* L* L* L* D

# Sternenreise level 24 as quorbel-levels solve found it: best-first, 73 keys, 230 states.
R* D* D* D* R* R* R* R* D* D* R* R*
R* R* R* R* R* R* R* U* U* R* L* U*
L* L* L* L* L* L* U* D* L* L* L* D*
D* D* L* L* D* D* D* L* L* R* U* R*
R* R* R* R* R* R* D* R* R* R* R* R*
R* R* R* L* L* L* L* L* L* U* L* L*
D

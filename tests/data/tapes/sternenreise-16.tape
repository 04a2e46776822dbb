# Sternenreise level 16 as quorbel-levels solve found it: best-first, 68 keys, 222 states.
R* D* D* R* R* R* R* D* R* R* R* U*
R* R* L* R* D* D* D* D* R* L* L* L*
L* L* L* L* L* L* D* L* R* R* R* R*
R* R* R* R* R* R* R* R* R* R* R* R*
U* U* U* U* L* L* U* L* L* L* D* L*
L* D* D* D* L* L* D* D

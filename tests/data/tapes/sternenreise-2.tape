# Sternenreise level 2 as quorbel-levels solve found it: best-first, 56 keys, 217 states.
R* D* D* R* R* R* R* R* D* D* D* D*
L* L* L* L* L* R* R* U* R* R* R* D*
R* R* R* R* R* R* R* R* R* R* L* L*
U* U* U* U* L* R* R* L* L* L* D* D*
D* L* D* L* L* L* D* D

# Sternenreise level 3 as quorbel-levels solve found it: best-first, 52 keys, 158 states.
R* D* D* R* R* R* R* R* D* D* D* D*
L* L* L* L* L* R* R* U* R* R* R* D*
R* R* R* R* R* R* R* R* R* R* L* U*
U* U* U* L* L* L* L* L* D* D* D* D*
L* L* D* D

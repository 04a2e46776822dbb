# Sternenreise level 2 as quorbel-levels solve found it: best-first, 42 keys, 128 states.
R* D* D* R* L* D* R* L* D* R* R* D*
L* R* D* L* L* D* R* R* R* R* R* D*
R* R* R* R* R* R* R* U* R* R* L* U*
R* R* R* D* D* D

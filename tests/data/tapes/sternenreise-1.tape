# Sternenreise level 1 as quorbel-levels solve found it: best-first, 41 keys, 99 states.
D* D* D* D* R* R* R* R* U* U* D* D*
L* D* D* R* R* R* R* R* R* R* R* R*
R* U* U* U* U* D* D* D* D* D* L* L*
L* L* L* L* D

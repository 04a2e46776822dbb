# Sternenreise level 27 as quorbel-levels solve found it: best-first, 77 keys, 1735 states.
L* U* U* U* U* D* L* L* L* L* L* R*
R* R* U* U* U* U* L* L* L* L* R* R*
R* R* R* R* R* R* R* R* R* R* R* R*
R* R* L* U* L* L* L* L* L* D* L* R*
U* R* R* D* L* L* R* D* D* D* L* L*
R* R* R* D* R* R* L* D* L* L* L* L*
D* D* L* L* D

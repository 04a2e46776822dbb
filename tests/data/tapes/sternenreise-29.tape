# Sternenreise level 29 as quorbel-levels solve found it: best-first, 82 keys, 275 states.
D* D* D* D* D* D* D* R* R* U* L* L*
D* D* R* R* R* D* U* R* L* L* D* U*
R* L* L* D* L* R* U* R* R* R* R* R*
R* R* R* R* R* R* R* R* U* L* R* U*
R* U* U* U* U* U* R* R* L* D* R* L*
D* L* D* R* R* L* R* D* D* D* D* D*
L* L* L* L* L* L* L* L* L* L

# Sternenreise level 23 as quorbel-levels solve found it: best-first, 80 keys, 282 states.
R* R* D* D* D* R* L* D* L* L* D* D*
R* R* R* D* D* D* R* R* R* R* R* R*
U* U* U* U* L* U* R* D* R* R* L* U*
R* L* U* L* U* U* R* R* R* R* R* D*
D* R* L* D* L* D* R* L* D* R* R* L*
D* L* L* D* R* L* D* R* R* R* U* L*
L* L* U* L* L* L* U* U

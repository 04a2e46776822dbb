# Sternenreise level 30 as quorbel-levels solve found it: best-first, 105 keys, 1116 states.
R* D* D* R* R* L* D* R* R* D* L* R*
D* R* D* L* L* L* L* L* D* R* L* D*
U* U* R* R* D* L* U* R* R* D* R* L*
D* R* R* D* L* L* L* L* U* R* R* R*
R* R* R* R* R* R* R* R* R* R* R* L*
L* U* U* U* R* R* L* U* L* L* L* U*
U* L* L* R* R* U* R* R* R* R* R* L*
L* L* L* D* D* D* R* D* L* R* D* L*
L* R* L* D* D* L* L* U* U

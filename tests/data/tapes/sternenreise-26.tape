# Sternenreise level 26 as quorbel-levels solve found it: best-first, 95 keys, 225 states.
R* R* R* R* D* D* R* R* E* D* D* D*
U* U* U* R* R* R* U* U* R* R* R* R*
D* D* R* R* R* R* U* U* L* L* D* D*
D* D* D* D* R* L* U* U* U* U* L* L*
L* L* E* D* D* D* D* D* U* U* U* U*
U* L* L* L* L* L* L* L* L* L* L* R*
D* D* D* L* R* U* U* U* R* R* R* R*
R* R* R* R* R* D* D* D* D* D* D

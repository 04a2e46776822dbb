# Sternenreise level 19 as quorbel-levels solve found it: best-first, 65 keys, 13940 states.
L* L* D* D* D* U* R* L* D* D* D* D*
D* L* L* L* L* U* D* L* L* L* L* U*
D* L* L* L* L* U* U* U* U* U* R* R*
R* R* D* U* U* R* R* R* R* D* D* U*
U* L* L* L* L* L* L* L* L* D* D* D*
D* D* D* L* L

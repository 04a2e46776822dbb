# Sternenreise level 28 as quorbel-levels solve found it: best-first, 79 keys, 388396 states.
R* D* D* D* U* U* L* L* D* D* D* D*
D* R* R* D* D* D* U* U* L* L* U* U*
U* U* U* U* R* R* R* R* R* R* U* R*
R* D* R* R* R* U* R* R* D* R* R* R*
U* R* D* D* D* D* D* D* L* L* D* D*
D* U* U* L* L* L* L* U* L* L* L* D*
D* D* U* U* R* R* U

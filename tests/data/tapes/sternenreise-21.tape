# Sternenreise level 21 as quorbel-levels solve found it: best-first, 82 keys, 23933 states.
R* R* D* D* D* U* U* L* L* D* D* D*
D* D* R* R* R* D* D* D* U* U* L* L*
L* U* U* U* U* U* U* R* R* R* R* R*
R* U* R* R* R* D* D* D* U* U* R* R*
R* R* R* U* R* R* R* D* D* D* D* D*
D* L* D* L* L* L* L* L* D* D* U* U*
L* L* L* L* L* L* L* L* L* L

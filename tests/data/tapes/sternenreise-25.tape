# Sternenreise level 25 as quorbel-levels solve found it: best-first, 76 keys, 778 states.
R* R* R* L* R* D* D* R* L* U* U* R*
R* R* R* R* R* R* R* E* R* R* R* R*
R* R* L* L* L* L* L* L* D* D* D* D*
D* D* L* L* L* L* L* L* L* L* L* L*
L* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* S* R* R* L* U* U* U* U* D*
D* D* D* R

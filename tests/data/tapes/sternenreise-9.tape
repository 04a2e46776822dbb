# Sternenreise level 9 as quorbel-levels solve found it: best-first, 65 keys, 218 states.
R* R* R* L* R* D* D* R* L* U* U* R*
R* R* R* R* R* R* R* E* R* R* R* R*
R* R* L* L* L* L* L* L* D* D* D* D*
D* D* L* L* L* L* L* L* L* L* L* L*
L* R* R* R* R* R* R* R* R* R* R* R*
R* R* R* R* R

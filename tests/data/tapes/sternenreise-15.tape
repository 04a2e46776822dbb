# Sternenreise level 15 as quorbel-levels solve found it: best-first, 67 keys, 194 states.
R* R* D* D* R* L* L* D* D* R* R* R*
R* R* R* R* R* L* U* U* R* R* R* R*
R* L* L* D* D* R* R* R* R* R* D* D*
R* L* L* L* L* L* D* D* L* L* L* L*
L* L* L* L* L* L* L* L* U* R* D* R*
R* R* R* D* R* R* R

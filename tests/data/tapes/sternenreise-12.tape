# Sternenreise level 12 as quorbel-levels solve found it: best-first, 40 keys, 140 states.
R* R* D* D* R* R* S* L* L* R* R* R*
R* R* D* D* D* R* R* U* U* U* U* U*
S* L* L* R* R* R* R* R* R* R* R* D*
D* D* D* D

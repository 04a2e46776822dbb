# Sternenreise level 7 as quorbel-levels solve found it: best-first, 61 keys, 154 states.
R* R* R* R* R* R* R* D* D* R* U* R*
U* R* R* R* D* D* U* R* R* R* D* S*
R* R* L* L* D* D* D* D* L* L* L* U*
U* L* L* L* L* L* L* L* L* L* L* D*
D* R* R* D* D* D* R* R* R* R* U* U*
U

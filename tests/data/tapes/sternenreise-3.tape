# Sternenreise level 3, Felsentor, as quorbel-levels solve found it: best-first, 49 keys, 192 states.
R* R* D* D* R* U* R* U* R* R* R* R*
D* D* L* D* D* D* D* R* R* R* U* R*
U* U* S* U* U* D* R* R* R* R* R* U*
U* L* L* L* D* D* L* D* D* R* R* R*
D

# Sternenreise level 18 as quorbel-levels solve found it: best-first, 41 keys, 133 states.
R* R* R* R* D* D* D* D* U* S* U* U*
D* R* R* R* R* R* R* U* U* D* D* D*
D* S* L* L* R* R* R* R* R* R* R* U*
U* R* R* U* U

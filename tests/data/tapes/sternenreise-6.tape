# Sternenreise level 6 as quorbel-levels solve found it: best-first, 48 keys, 156 states.
R* D* D* R* L* L* D* D* D* D* R* R*
R* R* U* R* R* R* R* U* U* R* D* D*
D* D* D* R* R* R* R* R* R* U* U* R*
L* U* U* U* U* R* D* D* D* D* D* D

# Sternenreise level 14 as quorbel-levels solve found it: best-first, 51 keys, 5913 states.
D* D* R* R* R* L* R* D* D* D* U* U*
U* R* R* L* R* D* D* D* D* L* R* U*
U* U* U* U* U* R* R* R* R* R* R* R*
R* R* R* D* D* L* L* E* D* D* D* D*
D* D* D

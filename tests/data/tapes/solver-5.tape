# Level 5 as quorbel-levels solve found it (best-first, 103 keys, 393 states).
R* R* R* R* R* R* L* U* U* U* U* U*
U* U* E* D* D* D* D* D* D* L* L* L*
L* U* U* U* U* U* U* U* R* D* R* D*
D* D* D* D* D* R* R* R* R* R* U* U*
U* R* U* U* L* R* R* D* D* D* D* D*
R* D* R* R* R* R* R* U* U* U* U* U*
U* U* U* L* D* L* D* D* D* D* D* D*
L* L* U* U* U* U* U* U* E* D* D* D*
D* D* D* L* L* L* D

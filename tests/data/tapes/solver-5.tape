# Level 5 as quorbel-levels solve found it: best-first, 58 keys, 20071 states.
R* R* R* R* R* R* R* R* R* U* E* D*
D* D* D* D* D* U* U* R* R* R* R* R*
D* D* U* U* R* U* U* U* U* R* L* D*
L* L* L* L* L* L* L* L* L* L* L* L*
L* U* E* D* R* D* D* D* D* D

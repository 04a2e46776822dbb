# Level 7 as quorbel-levels solve found it: best-first, 79 keys, 89408 states.
E* L* R* R* R* U* R* L* D* L* L* D*
D* D* D* U* U* U* U* R* R* R* S* L*
L* R* R* R* U* R* L* D* D* R* R* R*
U* E* D* R* R* R* S* U* L* U* D* R*
R* U* D* R* R* R* D* R* U* U* R* R*
R* D* D* D* D* D* D* D* D* D* D* D*
L* L* L* L* L* L* L

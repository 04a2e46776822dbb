# Level 7 as quorbel-levels solve found it: best-first, 58 keys, 31193 states.
E* D* D* D* D* U* R* R* R* U* U* U*
L* U* L* R* R* R* D* S* U* L* L* R*
R* R* R* L* D* D* R* R* R* U* E* D*
R* R* R* S* U* L* U* D* R* R* U* D*
R* R* R* D* R* U* U* R* R* D

# Level 2 as quorbel-levels solve found it: best-first, 67 keys, 119 states.
D* D* D* D* D* R* R* R* D* D* D* U*
U* R* R* R* R* U* R* R* R* D* D* D*
U* U* R* R* R* U* R* R* R* D* D* D*
U* U* R* U* U* U* U* U* L* U* L* L*
L* L* L* U* L* L* L* D* D* D* U* U*
L* L* L* L* L* L* U

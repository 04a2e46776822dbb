# Level 4 as quorbel-levels solve found it: best-first, 88 keys, 8303 states.
D* D* D* D* D* R* R* D* D* D* U* U*
R* U* U* U* U* U* U* R* R* R* R* R*
U* R* D* D* D* D* D* D* R* R* D* D*
D* U* U* L* L* U* U* U* U* U* U* R*
R* R* R* R* R* R* U* R* D* D* D* D*
D* D* L* D* D* D* U* U* L* U* L* U*
U* U* U* U* L* L* L* L* L* D* D* D*
D* D* L* L

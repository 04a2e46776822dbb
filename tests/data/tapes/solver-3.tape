# Level 3 as quorbel-levels solve found it: best-first, 65 keys, 120 states.
R* R* R* R* R* R* R* D* D* L* D* L*
D* L* D* L* D* D* U* U* R* U* R* U*
R* U* R* U* R* U* U* R* R* R* D* L*
R* R* D* D* R* D* R* D* R* D* R* D*
D* U* U* L* U* L* U* L* U* L* U* U*
R* R* R* R* R

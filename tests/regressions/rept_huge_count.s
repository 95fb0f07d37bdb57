.code
.rept 2000000000
IAU.ADD I1, I1, 1
.endr

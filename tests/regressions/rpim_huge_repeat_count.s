.code
BRU.RPIM 0x7fffffff || IAU.ADD I1, I1, 1

.code
.rept 3
IAU.ADD I1, I1, 1
.endr
.irp reg, I1, I2, I3
IAU.ADD \reg, \reg, 1
SAU.ADD.I32 \reg, \reg, 2
.endr
.repeat (2*2)
NOP
.endr

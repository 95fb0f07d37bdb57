.bogus
.
.code
NOP || IAU.ADD I1, I2, I3
IAU.ADD I1, I2, I3 || IAU.ADD I4, I5, I6
IAU.ADD I99, I2, I3
IAU.ADD I1, I2, 300
XYZ.FOO
.word 1
.endif
.else
.endr
.endm
.exitm
.rept -1
NOP
.endr
.macro _bad
.endm
.include "missing.inc"
.include
.incbin
.align 12
.align
.section 0x12
.data 0xbad
.if 1

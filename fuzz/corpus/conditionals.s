.set X 3
.set Y (X*2)
.code
.if X > 2
IAU.ADD I1, I2, X
.elseif Y
IAU.ADD I1, I2, Y
.else
NOP
.endif
.ifdef X
.ifndef Z
.ifc "ab", "ab"
CMU.CPII I1, I2
.endif
.endif
.endif
.iflt 0-1
NOP
.endif
.unset X
.unsetall

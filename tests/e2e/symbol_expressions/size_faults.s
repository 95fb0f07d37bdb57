/* Size directives whose expression is no difference of two defined labels. */
.code
f:
IAU.ADD I1, I2, I3
g:
IAU.ADD I1, I2, I3
plus+sign:
IAU.ADD I1, I2, I3
.data
d:
.word 1
.code
.size s1, g - f + 4
.size s2, g - nowhere
.size s3, nowhere - f
.size s4, . - nowhere
.size s5, f - d
.size s6, plus+sign-
.size s7, plus+sign - -
.size s8, g + f
.size s9, g, f
.size s10, 4 + g - f
.size s11, g
.size s12, g - f - 4
.size s13, -
.size s14, plus+sign - g
NOP 6

.macro ADDI dst, val=1
IAU.ADD \dst, \dst, \val
.endm
.macro JUMP
BRU.BRA L\@
L\@:
.endm
.code
ADDI I4, 5
ADDI I5
ADDI I6, -
JUMP
.purgem ADDI
.macro EARLY a
.exitm
IAU.ADD \a, \a, \a
.endm
EARLY I1

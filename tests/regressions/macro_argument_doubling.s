.macro M a
M \a\a
.endm
.code
M x

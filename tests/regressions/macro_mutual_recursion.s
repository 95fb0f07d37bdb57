.macro M
N
N
.endm
.macro N
M
M
.endm
.code
M

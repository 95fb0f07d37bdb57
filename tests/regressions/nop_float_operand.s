.code
NOP 6 /)LSU1.LDI.12

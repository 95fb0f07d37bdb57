/* Instruction immediates and branch fields naming symbols in every shape they accept. */
.code
first:
IAU.ADD I1, I2, I3
second:
IAU.ADD I1, I2, I3
.Lnear:
IAU.ADD I1, I2, I3
.Lfar:
LSU0.LDIL I1, sym
NOP 6
LSU0.LDIL I1, sym+1
NOP 6
LSU0.LDIL I1, sym-2
NOP 6
LSU0.LDIL I1, 1+sym
NOP 6
LSU0.LDIL I1, 0x10+sym
NOP 6
LSU0.LDIL I1, second-first
NOP 6
LSU0.LDIL I1, second-first+4
NOP 6
LSU0.LDIL I1, second-first+0x4
NOP 6
LSU0.LDIL I1, .Lnear
NOP 6
LSU0.LDIL I1, .Lnear+8
NOP 6
LSU0.LDIL I1, .Lfar-.Lnear
NOP 6
LSU0.LDIL I1, sym+-4
NOP 6
LSU0.LDIL I1, 4+5
NOP 6
LSU0.LDIL I1, 4+.5
NOP 6
LSU0.LDIL I1, +4
NOP 6
LSU0.LDIL I1, EQ+1
NOP 6
LSU0.LDIH I1, sym+4
NOP 6
LSU0.LDIH I1, second-first
NOP 6
LSU0.LDIH I1, .Lnear-2
NOP 6
LSU0.LDA.32 I1, 3, sym+4
NOP 6
LSU0.LDA.32 I1, 3, second-first
NOP 6
LSU0.LDA.32 I1, 3, 4+sym
NOP 6
LSU1.STA.8 I4, WINDOW_A, .Lnear+1
NOP 6
BRU.BRA sym
NOP 6
BRU.BRA .Lfar
NOP 6
IAU.ADD I1, I2, 4+5
NOP 6
IAU.ADD I1, I2, (4)
NOP 6
LSU0.LDIL I1, second-first-4
NOP 6
LSU0.LDIL I1, second-4-first
NOP 6
LSU0.LDIL I1, second-first+6-2
NOP 6
LSU0.LDIH I1, second-first-0x2
NOP 6
LSU0.LDA.32 I1, 3, .Lfar-.Lnear-1
NOP 6

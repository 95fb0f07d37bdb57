/* Instruction immediates and branch fields naming symbols in shapes they refuse. */
.code
first:
IAU.ADD I1, I2, I3
second:
IAU.ADD I1, I2, I3
.Lnear:
IAU.ADD I1, I2, I3
.Lfar:
LSU0.LDIL I1, 4+second-first
NOP 6
LSU0.LDIL I1, (sym)
NOP 6
LSU0.LDIL I1, sym*2
NOP 6
LSU0.LDIL I1, 2*sym
NOP 6
LSU0.LDIL I1, -sym
NOP 6
LSU0.LDIL I1, sym+
NOP 6
LSU0.LDIL I1, EQ
NOP 6
LSU0.LDIL I1, 99999999999999999999
NOP 6
LSU0.LDIL I1, sym + 4
NOP 6
BRU.BRA sym+1
NOP 6
BRU.BRA 1+sym
NOP 6
BRU.BRA second-first
NOP 6
BRU.BRA (sym)
NOP 6
IAU.ADD I1, I2, sym
NOP 6
IAU.ADD I1, I2, sym+1
NOP 6
IAU.ADD I1, I2, 4+sym
NOP 6
IAU.ADD I1, I2, second-first
NOP 6
LSU0.LDIL I1, first+second
NOP 6
LSU0.LDIL I1, second--first
NOP 6
BRU.BRA second-first-4
NOP 6
/* One mistake in an immediate is one message: the evaluator's, for a group it refuses. */
LSU0.LDIL I1, (0b11)
NOP 6
LSU0.LDIL I1, (4*)
NOP 6
LSU0.LDIH I1, (0b11)
NOP 6
IAU.ADD I1, I2, (0b11)
NOP 6
IAU.ADD I1, I2, (4*)
NOP 6
IAU.INCS I1, (0b11)
NOP 6
IAU.INCS I1, (4*)
NOP 6
BRU.RPIM (0b11)
NOP 6
BRU.RPIM (4*)
NOP 6
LSU0.LDIL I1, (1/0)
NOP 6
IAU.ADD I1, I2, 4+(0b11)
NOP 6
LSU0.LDIL I1, 4+(0b11)
NOP 6
IAU.ADD I1, I2, (1 + x)
NOP 6
IAU.ADD (I1), I2, I3
NOP 6
IAU.ADD I1, I2, (0b11) || LSU0.LDIL I3, (4*)
NOP 6
NOP 4+(0b11)
IAU.ADD I1, I2, V3
NOP 6
LSU0.LDIL I1, 4*
NOP 6
/* A blank inside a refused group splits it over two operands: still its one message. */
BRU.RPL I1, I2, (2 3)
NOP 6
LSU0.LDA.32 I1, (2 3), 5
NOP 6
IAU.ADD I1, I2, (2 3)
NOP 6

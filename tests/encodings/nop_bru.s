// cv6392
// NOP and BRU words. A branch's delay-slot byte count lands in its top byte
// once the six delay cycles have been emitted; every branch below is followed
// by one compressed NOP of 6 cycles, so its count is 1.
.code
NOP                          // 0x7
BRU.NOP                      // 0x7
BRU.INC                      // 0x7
nop                          // 0x7
NOP 0                        // 0x7
NOP 1                        // nop 1
NOP 16                       // nop 16
NOP 20                       // nop 16 // nop 4
NOP SYNC                     // none
BRU.RFB8.Z 31                // 0xF_B087
BRU.RFB16.I 5                // 0x2_C087
BRU.RFB32.I 4                // 0x2_0087
BRU.RPI I5, 3                // 0x1_9687
BRU.RPI I5                   // 0x1687
BRU.RPI I5, 0                // 0x1687
BRU.RPIM 4                   // 0x2047
BRU.SWIC 7                   // 0x3C47
BRU.SWIH 2                   // 0x1547
BRU.SWIH 17                  // 0x8D47
BRU.BRA 8191                 // 0x017F_FCC7
NOP 6                        // nop 6
BRU.BRA -8192                // 0x0180_00C7
NOP 6                        // nop 6
BRU.BRA 0x3FFF               // 0x01FF_FCC7
NOP 6                        // nop 6
BRU.JMP I5                   // 0x01_2947
NOP 6                        // nop 6
BRU.JMP I9                   // 0x01_4947
NOP 6                        // nop 6
BRU.SWP I3                   // 0x01_1A47
NOP 6                        // nop 6
loop:
NOP                          // 0x7
NOP 6                        // nop 6
BRU.RPL I1, I2, loop         // 0x010_8B87
NOP 6                        // nop 6
BRU.RPS I1, 5, loop          // 0x010_9587
NOP 6                        // nop 6
// A branch target takes no expression over a symbol.
BRU.BRA foo+4                // error: Expression foo+4 cannot be stored in the field of this instruction
BRU.BRA 4+foo                // error: Expression 4+foo cannot be stored in the field of this instruction
// The label operand of the loop instructions cannot be left out.
BRU.RPL I1, I2               // error: Incorrect number of parameters(expected 3)
BRU.RPS I1, 5                // error: Incorrect number of parameters(expected 3)
loopEnd:
NOP                          // 0x7
NOP 6                        // nop 6
BRU.RPL I1, I2, loopEnd      // 0x010_8B87
NOP 6                        // nop 6
// A branch refused after its count field was met must not hold back the
// count of the next branch.
BRU.BRA 8192                 // error: Invalid operand(exceeds(-8192)- 8191): 8192
BRU.BRA 5                    // 0x0100_14C7
NOP 6                        // nop 6
BRU.JMP V1                   // error: Invalid register name: V1(expected format: I<regNo>)
BRU.JMP I1                   // 0x01_0947
NOP 6                        // nop 6
BRU.RFB8.Z 32                // error: Invalid operand(exceeds 31): 32
BRU.RPI I5, 40               // error: Invalid operand(exceeds 31): 40
BRU.RPI I5, X                // error: Incorrect number of parameters(expected 1)
BRU.NOP 1                    // error: This operation accepts no parameter
BRU.INC 3                    // error: This operation accepts no parameter
BRU.RFB8 3                   // error: Invalid operation "BRU.RFB8"

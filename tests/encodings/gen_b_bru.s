// cv6712 -a
// BRU words of the generation-B chips. A branch's delay-slot byte count lands
// in its top byte once the six delay cycles have been emitted: each branch
// below is followed by one compressed NOP of 6 cycles, a 1-byte bundle.
.code
BRU.BRA 100                              // 0x10064C7
NOP 6                                    // nop 6
BRU.BRA -32768                           // 0x18000C7
NOP 6                                    // nop 6
BRU.BRA 0xFFFF                           // 0x1FFFFC7
NOP 6                                    // nop 6
BRU.JMP I5                               // 0x12947
NOP 6                                    // nop 6
BRU.SWP I3                               // 0x11A47
NOP 6                                    // nop 6
// Two registers: the one-register row takes one operand only, so the 28-bit
// row is the one that encodes, and only its branch fix-up is kept.
BRU.SWP I3, I4                           // 0x119087
NOP 6                                    // nop 6
loop:
NOP                                      // 0x7
NOP 6                                    // nop 6
// The loop instructions' top byte gets the label's delay-slot byte count.
BRU.RPL I1, I2, loop                     // 0x108B87
NOP 6                                    // nop 6
BRU.RPS I1, 5, loop                      // 0x109587
NOP 6                                    // nop 6
// A branch target takes no expression over a symbol.
BRU.BRA foo+4                            // error: Expression foo+4 cannot be stored in the field of this instruction
BRU.BRA 4+foo                            // error: Expression 4+foo cannot be stored in the field of this instruction
// The label operand of the loop instructions cannot be left out.
BRU.RPL I1, I2                           // error: Incorrect number of parameters(expected 3)
BRU.RPS I1, 5                            // error: Incorrect number of parameters(expected 3)
// A branch refused after its count field was met must not hold back the
// count of the next one.
BRU.BRA 32768                            // error: Invalid operand(exceeds(-32768)- 32767): 32768
BRU.BRA 5                                // 0x10005C7
NOP 6                                    // nop 6
BRU.RPI I5, X                            // error: Incorrect number of parameters(expected 1)
BRU.INC                                  // 0x7
BRU.NOP                                  // 0x7
BRU.NOP I1                               // error: This operation accepts no parameter
BRU.INC 3                                // error: This operation accepts no parameter
BRU.RPI I5, 3                            // 0x32E47
BRU.RPI I5                               // 0x2E47
BRU.RPI I1, 32                           // error: Invalid operand(exceeds 31): 32
BRU.RPIM 8191                            // 0xFFF847
BRU.RPIM 8192                            // error: Invalid operand(exceeds 8191): 8192
BRU.SWIC 7                               // 0x3C47
BRU.SWIH 0x1FFF                          // 0xFFFD47
BRU.RFB8.Z 31                            // 0xFB347
BRU.RFB16.I 5                            // 0x2C347
BRU.RFB24.Z 1                            // 0xF347
BRU.RFB32.I 0                            // 0x347
BRU.RFB8.I 32                            // error: Invalid operand(exceeds 31): 32
BRU.JMP V5                               // error: Invalid register name: V5(expected format: I<regNo>)
BRU.BRA 32768                            // error: Invalid operand(exceeds(-32768)- 32767): 32768
BRU.BRA 0x10000                          // error: Invalid operand(exceeds(-32768)- 32767): 0x10000
BRU.RPS I1, 32, loop                     // error: Invalid operand(exceeds 31): 32
BRU.RPL I1, I2, loop, I3                 // error: Incorrect number of parameters(expected 3)
// A symbol target: the field holds its own byte offset in the bundle for the
// linker, and the delay-slot count still lands in the top byte.
BRU.BRA foo                              // 0x10001C7 // reloc 209 foo @1
NOP 6                                    // nop 6

// cv6752 -a
// The BRU, IAU and LSU0 rows of the cv6x5x table are those of the cv6x1x
// table: the same words and messages.
.code
LSU0.LD.32 I3, I4                        // 0x01083D82
LSU0.LDA.32 I5, WINDOW_C, 0x100          // 0x00802A50C2
LSU0.LDIL I7, 300                        // 0x012C3A82
LSU0.STI.16 I0.1, I1, I2                 // 0x0908209C2
LSU0.CP.16 I0, I1, I2, I3                // 0x08188208C2
LSU0.LD.32.U8.U32 I3, I4                 // 0x1483042
LSU0.LD.128 V7, V2.3                     // 0x78047D82
LSU0.CFLUSH I3, 4                        // 0x883742
BRU.RPI I1, 32                           // error: Invalid operand(exceeds 31): 32
IAU.ADD I1, I2                           // error: Invalid number <>
IAU.ADD I1, I2, I3                       // 0x018440C6
BRU.BRA 100                              // 0x10064C7
NOP 6                                    // nop 6
BRU.SWP I3, I4                           // 0x119087
NOP 6                                    // nop 6

// cv6752-nn -a
// The reduced core has no vector registers: its table keeps the integer forms
// of the BRU, IAU and LSU0 rows, and a mnemonic with vector forms only is
// unknown there.
.code
LSU0.LD.32 I3, I4                        // 0x01083D82
LSU0.LDA.32 I5, WINDOW_C, 0x100          // 0x00802A50C2
LSU0.STI.16 I0.1, I1, I2                 // 0x0908209C2
LSU0.CP.16 I0, I1, I2, I3                // 0x08188208C2
LSU0.CP.128 I3, I4                       // 0x02083782
LSU0.ST.16.F16.U8 I5, I6                 // 0x3CC5442
LSU0.CFLUSH WINDOW_A, 0x100              // 0x00800807C2
IAU.ADD I1, I2, I3                       // 0x018440C6
BRU.SWP I3, I4                           // 0x119087
NOP 6                                    // nop 6
LSU0.LD.128 V7, I8                       // error: Invalid operation "LSU0.LD.128"
LSU0.LD.128.16.R V7, I8                  // error: Invalid operation "LSU0.LD.128.16.R"
LSU0.STCV.X32 V1, I2, I3, 5              // error: Invalid operation "LSU0.STCV.X32"
LSU0.LD.8 V1.5, I2                       // error: Invalid register name: (expected format: I<regNo>)
LSU0.CP.32 V3.2, I4                      // error: Invalid register name: V3.2(expected format: I<regNo>)
LSU0.CP.128 V3, V4                       // error: Invalid register name: V4(expected format: I<regNo>)

// A symbol plus or minus a number, in either order, is relocated against
// the symbol with the number as addend; the field holds 0.
LSU0.LDIL I1, foo+4                      // 0x0A82 // reloc 200 foo +4 @2
LSU0.LDA.32 I5, WINDOW_C, 4+foo          // 0x2A50C2 // reloc 207 foo +4 @2
LSU0.LDIH I2, foo+bar                    // error: Expression foo+bar cannot be stored in the field of this instruction

// cv6392
// Symbol operands become relocations whose ELF type (base 200) tells the
// kind and the bit position of the field within its byte. Bundle sizes, for
// the ".L" addend below: 4, 7, 4, 7, 5, 8, 5, 4, 1, 7, 1, 4, 4, 1 bytes.
.code
LSU0.LDIL I1, foo                               // 0x0A82 // reloc 200 foo +0 @2
LSU0.LDIL I1, foo || VAU.ADDCI V1, V2, V3       // 0x0A82 // 0x184_4C23 // reloc 201 foo @4
LSU0.LDIH I2, bar                               // 0x1382 // reloc 202 bar @2
LSU0.LDIH I2, bar || VAU.ADDCI V1, V2, V3       // 0x1382 // 0x184_4C23 // reloc 203 bar @4
LSU0.LDA.32 I1, 3, foo                          // 0x3A_10C2 // reloc 207 foo @2
LSU0.LDA.32 I1, 3, foo || VAU.ADDCI V1, V2, V3  // 0x3A_10C2 // 0x184_4C23 // reloc 206 foo @5
LSU1.STA.8 I4, WINDOW_A, baz                    // 0xE_44C9 // reloc 207 baz @2
BRU.BRA foo                                     // 0x0100_04C7 // reloc 204 foo @1
NOP 6                                           // nop 6
BRU.BRA foo || CMU.CPII I1, I2                  // 0x0100_0CC7 // 0x2_2481 // reloc 205 foo @3
NOP 6                                           // nop 6
LSU1.LDIL I5, .Lnear                            // 0x2A89 // reloc 200 S.text +62 @2
BRU.BRA .Lnear                                  // 0x0100_04C7 // reloc 204 S.text +62 @1
NOP 6                                           // nop 6
.Lnear:
NOP                                             // 0x7

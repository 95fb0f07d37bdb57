// cv6712 -a
// The cv6x1x chips hold the same LSU1 rows as the cv6x5x chips.
.code
LSU1.LDIL I5, 0x1234             // 0x1234_2A89
LSU1.LDO.64 V4.0, I2, 8          // 0x00_1044_42C9
LSU1.LDX.16 V2.5, I4, I6         // 0x01_6988_2BC9
LSU1.LDX.128.I8.I16 V1, I2, I3   // 0xA0C4_1889
LSU1.STCV.X32 V3, I1, I2, 5      // 0x5082_3589
LSU1.ST.16.F32.F16 I5, I7        // 0xE_5449
LSU1.CFLUSH I3, 5                // 0xA8_3749
LSU1.CFLUSH I3, -5               // error: Invalid operand(exceeds 131071): -5

// An inverted element field stores 1 for element 0 and 0 for any other
// element, so a higher element encodes as element 1 does.
LSU1.LDA.64 V5.3, 2, 0x100       // 0x802050C9
LSU1.LDA.64 V5.15, WINDOW_C, 0x100 // 0x802050C9
LSU1.STA.64 V5.3, 2, 0x100       // 0x802054C9
LSU1.STA.64 V5.9, KESTAV_LOCAL, 0x100 // 0x804054C9
LSU1.LDO.64 V5.3, I2, 8          // 0x100452C9
LSU1.STO.64 V5.12, I2, 8         // 0x100456C9
// The obsolete segment name is reported once per instruction, however many
// of its rows read it.
LSU1.STA.64 V7.1, SLICE_LOCAL, 0x100 // 0x804074C9 // warning 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead
LSU1.STA.64 V7.16, SLICE_LOCAL, 65504F16 // error: Invalid register name: V7.16(expected format: V<regNo>.<subregNo>) // warning 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead
// A symbol plus or minus a number, in either order, is relocated against
// the symbol with the number as addend (a local label through its section
// symbol, its offset added); the field holds 0.
LSU1.LDIL I5, .Lnear+4           // 0x2A89 // reloc 200 S.text +88 @2
LSU1.LDIH I5, 0x10+.Lnear        // 0x2B89 // reloc 202 S.text +100 @2
LSU1.LDA.32 I1, 3, foo+4         // 0x3A_10C9 // reloc 207 foo +4 @2
LSU1.STA.32 I5, WINDOW_A, ext-8  // 0xA_54C9 // reloc 207 ext -8 @2
LSU1.STA.32 I5, WINDOW_A, ext/8  // error: Expression ext/8 cannot be stored in the field of this instruction
NOP 6                            // nop 6
.Lnear:
NOP                              // 0x7

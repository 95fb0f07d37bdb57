// cv6392
// LSU0 and LSU1 words; an LSU1 word is the LSU0 word with the unit code 9.
// A refused line that named a symbol leaves no relocation behind.
.code
LSU0.BYPASS_ON                   // 0x018_0742
LSU1.BYPASS_ON                   // 0x018_0749
LSU0.CFLUSH 2, 256               // 0x00_8028_07C2
LSU0.CFLUSH WINDOW_B, 256        // 0x00_8018_07C2
LSU0.CFLUSH I5, 12               // 0x188_5742
LSU0.CFLUSH SLICE_LOCAL, 256     // 0x00_8048_07C2 // warning 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead
LSU0.CINVAL I5, 0x7F             // 0xFEA_5742
LSU0.CP V1.2, I3                 // 0x246_1842
LSU0.CP I1, V3.2                 // 0x286_1842
LSU0.CP I1, I2                   // 0x004_1842
LSU0.CP V1, V2                   // 0x0C4_1842
LSU0.LD.32 I1, I2                // 0x644_1042
LSU1.LD.32 I1, I2                // 0x644_1049
LSU0.LD.64 I1, I2                // 0x604_1042
LSU0.LD.128.U8.F16 V1, I2        // 0x084_1042
LSU0.LDI.32 I1, I2               // 0xE44_1042
LSU0.LDI.32 I1, I2, I3           // 0xC8C4_1082
LSU0.LDI.16 I1, I2               // 0xE84_1042
LSU0.LDI.128.F16.F32 V1, I2, I3  // 0x20C4_1082
LSU0.LDI.128.F16.F32 V1, I2      // 0x904_1042
LSU0.LDX.32 I1, I2, I3           // 0xC8C4_1882
LSU1.LDX.32 I1, I2, I3           // 0xC8C4_1889
LSU0.LDA.32 I1, 3, 256           // 0x00_803A_10C2
LSU0.LDA.64.H V1, WINDOW_D, 256  // 0x00_8030_10C2
LSU0.LDA.16 I1, KESTAV_LOCAL, 0x100 // 0x00_804C_10C2
LSU0.LDO.8 I1, I2, -4            // 0xFF_F9C4_12C2
LSU0.LDO.64.H V1, I2, 16383      // 0x7F_FE04_12C2
LSU0.LDO.64.H V1, I2, -16384     // 0x80_0004_12C2
LSU0.LDIL I1, 0x1234             // 0x1234_0A82
LSU0.LDIH I1, 0x1234             // 0x1234_0B82
LSU0.LDIH I1, 0x12345678         // 0x1234_0B82
LSU0.LDIL I1, 0x12345678         // 0x5678_0A82
LSU0.LDIL I1, 1.5F16             // 0x3E00_0A82
LSU0.LDIH I1, 1.5                // 0x3FC0_0B82
LSU0.LDCV.X32 V1, I2, I3, 5      // 0x50C4_1182
LSU1.LDD64.H V1, I2              // 0x004_1249
LSU0.LDXV V1, I2                 // 0x004_1142
LSU0.LDXVI V1, I2, I3            // 0x8C4_1142
LSU0.ST.32 I1, I2                // 0x644_1442
LSU1.ST.32 I1, I2                // 0x644_1449
LSU0.STI.32 I1, I2               // 0xE44_1442
LSU0.STI.32 I1, I2, I3           // 0xC8C4_1482
LSU0.STX.32 I1, I2, I3           // 0xC8C4_1C82
LSU0.ST.128.F16.U8 V1, I2        // 0x084_1442
LSU0.STA.32 I1, 3, 256           // 0x00_803A_14C2
LSU0.STO.8 I1, I2, -4            // 0xFF_F9C4_16C2
LSU0.STCV.X32 V1, I2, I3, 5      // 0x50C4_1582
LSU0.STXV V1, I2                 // 0x004_1542
LSU0.STXVI V1, I2, I3            // 0x8C4_1542
LSU0.SWZC8 [01234567]            // 0x05_3977_2FC2 // warning 43: LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input
LSU1.SWZMV4.BYTE [0123], [UVZ1]  // 0x1B1B_9F89 // warning 43: LSU1.SWZMV4.BYTE has no effect in pipe. There is no VAU operation with VRF input
LSU0.SWZMS8.L [0123], [UVZ1]     // 0x01_B053_4EC2 // warning 43: LSU0.SWZMS8.L has no effect in pipe. There is no SAU operation with VRF input
VAU.ADD.I32 V1, V2, V3 || LSU0.SWZV8 [01234567] // 0x0184_4033 // 0x05_3977_1FC2
CMU.CPVV V1, V2 || LSU0.SWZMC4.WORD [3210], [1ZVU] // 0x2_2681 // 0xE4E4_2F82
SAU.ADD.I32 I1, I2, I3 || LSU0.SWZMS8.H [0123], [UVZ1] // 0x0184_403C // 0x01_B053_CEC2 // warning 43: LSU0.SWZMS8.H has no effect in pipe. There is no SAU operation with VRF input
LSU0.BYPASS_ON 1                 // error: This operation accepts no parameter
LSU0.CP V1.2, V3                 // error: No vector element descriptor: V1.2
LSU0.LDA.32 I1, 256              // error: Invalid operation "LSU0.LDA.32"
LSU0.LDO.32 I1, I2               // error: Invalid number <>
LSU0.LDCV.X32 V1, I2             // error: Invalid number <>
LSU0.LDXV V1, I2, I3             // error: Incorrect number of parameters(expected 2)
LSU0.STX.32 I1, I2               // error: Invalid register name: (expected format: I<regNo>)
LSU0.STA.32 I1, 8, 256           // error: Invalid operand(exceeds 7): 8
LSU0.STA.32 I1, 3, 131072        // error: Invalid operand(exceeds 131071): 131072
LSU0.STXV V1, I2, I3             // error: Incorrect number of parameters(expected 2)
LSU0.CINVAL I5, -4               // error: Invalid operand(exceeds 131071): -4
LSU0.CINVAL I5, 100              // error: Invalid operand(exceeds(-64)- 63): 100
LSU0.CP V1.4, I3                 // error: Invalid subregister value '4' in V1.4 (max value: 3)
LSU0.LD.64 V1, I2                // error: Invalid register name: V1(expected format: I<regNo>)
LSU0.ST.64 V1, I2                // error: Invalid register name: V1(expected format: I<regNo>)
LSU0.LD.32 I1, I2, I3            // error: Incorrect number of parameters(expected 2)
LSU0.LDX.32 I1, I2               // error: Invalid register name: (expected format: I<regNo>)
LSU0.LDD64.H V1, I2              // error: Invalid operation "LSU0.LDD64.H"
LSU0.LDIL I1, EQ                 // error: Invalid register name: EQ(expected format: 0x)
LSU0.LDO.8 I1, I2, -16385        // error: Invalid operand(exceeds(-16384)- 16383): -16385
LSU0.STO.16 I1, I2, foo          // error: Invalid number <foo>
LSU0.LDA.32 V1, WINDOW_A, qux    // error: Invalid register name: V1(expected format: I<regNo>)
// A symbol plus or minus a number, in either order, is relocated against
// the symbol with the number as addend, as a data word is (a local label
// through its section symbol, its offset added); any other expression over
// a symbol is refused.
LSU0.LDIL I1, foo+4 || VAU.ADDCI V1, V2, V3      // 0x0A82 // 0x184_4C23 // reloc 201 foo +4 @4
LSU0.LDIH I2, 4+bar                              // 0x1382 // reloc 202 bar +4 @2
LSU0.LDA.32 I1, 3, ext-8                         // 0x3A_10C2 // reloc 207 ext -8 @2
LSU1.STA.8 I4, WINDOW_A, .Lhere+2                // 0xE_44C9 // reloc 207 S.text +272 @2
LSU1.LDIL I5, .Lhere-2                           // 0x2A89 // reloc 200 S.text +268 @2
LSU0.LDIL I1, foo*4                              // error: Expression foo*4 cannot be stored in the field of this instruction
LSU0.LDIL I1, 4-foo                              // error: Expression 4-foo cannot be stored in the field of this instruction
LSU1.LDA.32 I1, 3, foo+bar                       // error: Expression foo+bar cannot be stored in the field of this instruction
.Lhere:
NOP                                              // 0x7
LSU0.LDIL I1, 4+5                // 0x0009_0A82
LSU0.LDIH I1, 0x12340000+0x5678  // 0x1234_0B82
LSU0.LDIL I1, -0x10              // 0xFFF0_0A82
LSU0.LDIL I1, -0b101             // 0xFFFB_0A82
LSU0.LDIL I1, 0FFh               // error: Invalid number <0FFh>

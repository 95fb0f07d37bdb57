// cv6752 -a
// LSU1 words of the cv6x5x chips: the worked words of every family, the row
// each operand form selects, and the refusal of the row tried last.
.code
// Immediate and offset loads; the vector-element form of LDO.64 is the .L
// word for element 0 and the .H word for element 1.
LSU1.LDIL I5, 0x1234             // 0x1234_2A89
LSU1.LDIH I5, 0x1234             // 0x1234_2B89
LSU1.LDIL I5, 0xABCD1234         // 0x1234_2A89
LSU1.LDIH I5, 0xABCD1234         // 0xABCD_2B89
LSU1.LDO.64 V4.0, I2, 8          // 0x00_1044_42C9
LSU1.LDO.64.L V4, I2, 8          // 0x00_1044_42C9
LSU1.LDO.64 V4.1, I2, 8          // 0x00_1004_42C9
LSU1.LDO.64.H V4, I2, 8          // 0x00_1004_42C9
LSU1.LDO.64 I4, I2, 8            // 0x00_1104_42C9
LSU1.LDO.16 I5.0, I2, 8          // 0x00_1184_52C9
LSU1.LDO.16 I5, I2, 8            // error: Invalid register name: I5(expected format: I<regNo>.<subregNo>)
LSU1.LDO.16 I5.1, I2, 8          // error: Invalid subregister value '1' in I5.1 (max value: 0)
// Loads through an address register: two operands take the short form,
// three or four the 33-bit or long form.
LSU1.LD.32 I1, I2                // 0x104_1D89
LSU1.LD.16 V1.5, V4.2            // 0x6B48_1D89
LSU1.LD.8 I5.3, V4, I3           // 0x1E_18C8_5AC9
LSU1.LDI.32 I5, I2, I6           // 0x4184_5DC9
LSU1.LDI.32 V5, I2, I6           // 0x65_0184_5AC9
LSU1.LD.16 I1.3, I2              // 0x2C4_1D89
LSU1.LD.16 I1, I2, I3            // 0x28_00C4_1AC9
LSU1.LD.16 I1.2, V2, I3          // error: Invalid subregister value '2' in I1.2 (max value: 1)
LSU1.LD.32 I1, I2, I3            // error: Invalid register name: I2(expected format: V<regNo>.<subregNo>)
LSU1.LD.128 V1, I2, I3           // error: Invalid register name: I2(expected format: V<regNo>.<subregNo>)
// A symbol in the immediate of LDIL, LDIH, LDA and STA becomes a relocation.
LSU1.LDIL I5, foo                // 0x2A89 // reloc 200 foo @2
LSU1.LDIH I5, bar                // 0x2B89 // reloc 202 bar @2
LSU1.LDA.32 I1, 3, foo           // 0x3A_10C9 // reloc 207 foo @2
LSU1.STA.32 I5, WINDOW_A, baz    // 0xA_54C9 // reloc 207 baz @2
// Absolute loads: a segment number takes the first row of a pair, a
// segment name the second.
LSU1.LDA.8 I3.0, 1, 0x10         // 0x8_1E30C9
LSU1.LDA.64 V4.1, WINDOW_A, 0x10 // 0x00_0800_40C9
LSU1.LDA.64 V4.1, 0, 0x10        // 0x00_0800_40C9
LSU1.LDA.64 V4.0, 0, 0x10        // 0x00_0802_40C9
LSU1.LDA.8 I3, 1, 0x10           // error: Invalid memory segment parameter: 1
LSU1.LDCV.X32 V3, I1, I2, 5      // 0x5082_3189
// Converting loads; U8.F16 has code 15 on an integer register and 14 on a
// vector register.
LSU1.LD.128.U8.F16 V3, I7        // 0x38E_3049
LSU1.LD.32.U8.F16 I3, I7         // 0x3CE_3049
LSU1.LDI.32.U8.U16 I3, I7        // 0x98E_3049
LSU1.LDI.32.U8.U16 I3, I7, I9    // 0x324E_3089
LSU1.LD.32.U8.F16 V3, I7         // error: Invalid register name: V3(expected format: I<regNo>)
// Indexed loads: the row follows the register files of operands 0 and 1.
LSU1.LDX.16 V2.5, I4, I6         // 0x01_6988_2BC9
LSU1.LDX.8 I3.2, V4.2, I6        // 0x0C_9188_3BC9
LSU1.LDX.32 I3, I4, I5           // 0x00_2148_3BC9
LSU1.LDX.128.I8.I16 V1, I2, I3   // 0xA0C4_1889
LSU1.LDX.128.U8.F16 V1, I2, I3   // 0x70C4_1889
LSU1.LDX.32.U8.F16 I1, I2, I3    // 0x78C4_1889
LSU1.LDX.16 V2.8, I4, I5         // error: Invalid subregister value '8' in V2.8 (max value: 7)
LSU1.LDX.32 I3.1, I4, I5         // error: Invalid register name: I4(expected format: V<regNo>.<subregNo>)
// Register copies.
LSU1.CP.32 I1, I2                // 0x804_1789
LSU1.CP.16 I1.1, I3.0            // 0x1086_1789
LSU1.CP.8 V1.15, V2.3            // 0xFCC4_1789
LSU1.CP.16 I1, I2, I3, I4        // 0x08_20C4_18C9
LSU1.CP.16 I1.2, I3.0            // error: Invalid subregister value '2' in I1.2 (max value: 1)
LSU1.CP.32 I1, I2, I3            // error: Invalid register name: I1(expected format: V<regNo>.<subregNo>)
// Cache control: segment number, segment name, then address register.
LSU1.CFLUSH 2, 256               // 0x00_8028_07C9
LSU1.CFLUSH WINDOW_C, 256        // 0x00_8028_07C9
LSU1.CFLUSH I3, 5                // 0xA8_3749
LSU1.CFLUSH I3, 0x7F             // 0xFE8_3749
LSU1.CLOCK_ON                    // 0x14_0749
LSU1.CFLUSH I3, -5               // error: Invalid operand(exceeds 131071): -5
LSU1.CFLUSH I3, 64               // error: Invalid operand(exceeds(-64)- 63): 64
LSU1.CLOCK_ON I1                 // error: This operation accepts no parameter
// Stores through an address register.
LSU1.ST.32 I5, I2                // 0x0104_5989
LSU1.ST.16 I5.1, I2              // 0x0244_5989
LSU1.ST.128 V3, V4.2             // 0x6808_3989
LSU1.STI.32 I5, I2, I6           // 0x4184_59C9
LSU1.STI.32 V5, I2, I6           // 0x45_0184_53C9
LSU1.ST.8 I5.3, V4, I3           // 0x1E_18C8_53C9
LSU1.ST.16 I1, I2, I3            // 0x8_00C4_13C9
LSU1.ST.16 I5.3, V4, I3          // error: Invalid subregister value '3' in I5.3 (max value: 1)
LSU1.ST.32 I5, I2, I6            // error: Invalid register name: I2(expected format: V<regNo>.<subregNo>)
// Absolute, vector and offset stores.
LSU1.STA.32 I5, 2, 256           // 0x00_802A_54C9
LSU1.STA.32 I5, WINDOW_C, 256    // 0x00_802A_54C9
LSU1.STCV.X32 V3, I1, I2, 5      // 0x5082_3589
LSU1.STO.64 V3.1, I2, 8          // 0x00_1004_36C9
LSU1.STO.64.H V3, I2, 8          // 0x00_1004_36C9
LSU1.STO.64 V3.0, I2, 8          // 0x00_1044_36C9
LSU1.STO.64.L V3, I2, 8          // 0x00_1044_36C9
LSU1.STO.32 I1, I2, -4           // 0xFF_F944_16C9
LSU1.STO.32 I1, I2, 0x7FFC       // 0xFF_F944_16C9
LSU1.STO.32 I1, I2, 32764        // error: Invalid operand(exceeds(-16384)- 16383): 32764
LSU1.STO.8 I1, I2, 4             // error: Invalid register name: I1(expected format: I<regNo>.<subregNo>)
// Converting and indexed stores.
LSU1.ST.16.F32.F16 I5, I7        // 0xE_5449
LSU1.STI.16.F16.U8FS I5, I7      // 0x9CE_5C49
LSU1.STI.16.F32.F16 I5, I7, I3   // 0xCE_5489
LSU1.STX.16.F32.F16 I5, I7, I3   // 0xCE_5689
LSU1.STX.64 I5, I7, I3           // 0x10_CE5C_C9
LSU1.ST.16.F32.F16 I5, I7, I3    // error: Incorrect number of parameters(expected 2)
// Swizzles, alone in their pipes.
LSU1.SWZMV4.BYTE [0123], [UUUV]  // 0x11B_9F89 // warning 43: LSU1.SWZMV4.BYTE has no effect in pipe. There is no VAU operation with VRF input
LSU1.SWZC8 [76543210]            // 0xFA_C688_2FC9 // warning 43: LSU1.SWZC8 has no effect in pipe. There is no CMU operation with VRF input
LSU1.SWZMS8.H [0127], [UV1Z]     // 0x1_E057_CEC9 // warning 43: LSU1.SWZMS8.H has no effect in pipe. There is no SAU operation with VRF input
// A swizzle beside an instruction of its unit that reads a vector register.
CMU.SHLVEC V1, V2, I7 || LSU1.SWZC8 [01234567] // 0x2_3802_28C1 // 0x5_3977_2FC9
// The CMU vector shifts of the cv6x5x chips: an immediate amount of 0 is
// accepted by every shift.
CMU.SHLVEC V1, V2, 0             // 0x3_0002_28C1
CMU.SHLVEC V1, V2, I7            // 0x2_3802_28C1
CMU.SHRVEC V1, V2, I7            // 0x4_3802_28C1
CMU.ROTVEC V1, V2, 15            // 0x7_7802_28C1
CMU.ALIGNVEC V1, V2, V3, I4      // 0x0_20C2_28C1
CMU.ALIGNVEC V1, V2, V3, 15      // 0x1_78C2_28C1
CMU.SHLVEC V1, V2, 16            // error: Invalid operand(exceeds 15): 16
CMU.SHLVEC V1, V2, V3            // error: Invalid register name: V3(expected format: I<regNo>)
CMU.ALIGNVEC V1, V2, V3          // error: Invalid number <>
// A 33-bit word keeps its 25-bit payload in the 32-bit slot beside another unit.
CMU.ROTVEC V1, V2, 15 || LSU1.STI.32 I5, I2, I6 // 0x7_7802_28C1 // 0x4184_59C9
LSU1.LDI.8 V5.15, I2, I6 || CMU.SHRVEC V1, V2, 3 // 0x1_F984_5DC9 // 0x5_1802_28C1

// An inverted element field stores 1 for element 0 and 0 for any other
// element, so a higher element encodes as element 1 does: all twelve rows.
LSU1.LDO.64 V4.1, I2, 8          // 0x00_1004_42C9
LSU1.LDO.64 V4.2, I2, 8          // 0x00_1004_42C9
LSU0.STO.64 V4.3, I2, 8          // 0x00_1004_46C2
LSU0.LDA.64 V5.3, 2, 0x100       // 0x802050C2
LSU0.LDA.64 V5.15, WINDOW_C, 0x100 // 0x802050C2
LSU0.STA.64 V5.3, 2, 0x100       // 0x802054C2
LSU0.STA.64 V5.9, KESTAV_LOCAL, 0x100 // 0x804054C2
LSU0.LDO.64 V5.3, I2, 8          // 0x100452C2
LSU0.STO.64 V5.12, I2, 8         // 0x100456C2
LSU1.LDA.64 V5.3, 2, 0x100       // 0x802050C9
LSU1.LDA.64 V5.15, WINDOW_C, 0x100 // 0x802050C9
LSU1.STA.64 V5.3, 2, 0x100       // 0x802054C9
LSU1.STA.64 V5.9, KESTAV_LOCAL, 0x100 // 0x804054C9
LSU1.LDO.64 V5.3, I2, 8          // 0x100452C9
LSU1.STO.64 V5.12, I2, 8         // 0x100456C9
LSU1.STA.64 V7.16, SLICE_LOCAL, 65504F16 // error: Invalid register name: V7.16(expected format: V<regNo>.<subregNo>) // warning 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead

// A symbol plus or minus a number, in either order, is relocated against
// the symbol with the number as addend; the field holds 0.
LSU0.LDIL I1, 4+foo              // 0x0A82 // reloc 200 foo +4 @2
LSU1.LDIL I5, foo+4              // 0x2A89 // reloc 200 foo +4 @2
LSU1.LDIH I5, bar-0x10           // 0x2B89 // reloc 202 bar -16 @2
LSU1.LDA.32 I1, 3, foo+4         // 0x3A_10C9 // reloc 207 foo +4 @2
LSU0.STA.32 I5, WINDOW_A, ext-8  // 0xA_54C2 // reloc 207 ext -8 @2
LSU1.LDIL I5, foo+4*2            // error: Expression foo+4*2 cannot be stored in the field of this instruction

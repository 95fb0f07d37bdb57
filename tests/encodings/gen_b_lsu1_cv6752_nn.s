// cv6752-nn -a
// The "nn" core keeps the LSU1 rows whose registers are all integer
// registers; a mnemonic left without rows is unknown there.
.code
LSU1.LDIL I5, 0x1234             // 0x1234_2A89
LSU1.LDO.64 I4, I2, 8            // 0x00_1104_42C9
LSU1.LDX.32 I3, I4, I5           // 0x00_2148_3BC9
LSU1.CFLUSH WINDOW_C, 256        // 0x00_8028_07C9
LSU1.CLOCK_ON                    // 0x14_0749
LSU1.ST.16.F32.F16 I5, I7        // 0xE_5449
LSU1.CP.32 I1, I2                // 0x804_1789
LSU1.LDO.64 V4.0, I2, 8          // error: Invalid register name: V4.0(expected format: I<regNo>)
LSU1.LDO.64.L V4, I2, 8          // error: Invalid operation "LSU1.LDO.64.L"
LSU1.LDX.128.I8.I16 V1, I2, I3   // error: Invalid operation "LSU1.LDX.128.I8.I16"
LSU1.STCV.X32 V3, I1, I2, 5      // error: Invalid operation "LSU1.STCV.X32"
LSU1.LD.128 V1, I2               // error: Invalid operation "LSU1.LD.128"
LSU1.CP.32 V1, V2                // error: Invalid register name: V2(expected format: I<regNo>)
CMU.SHLVEC V1, V2, 0             // error: Invalid operation "CMU.SHLVEC"
CMU.ALIGNVEC V1, V2, V3, I4      // error: Invalid operation "CMU.ALIGNVEC"

// A symbol plus or minus a number, in either order, is relocated against
// the symbol with the number as addend; the field holds 0.
LSU1.LDIL I5, foo+4              // 0x2A89 // reloc 200 foo +4 @2
LSU1.LDIH I5, 0x10+bar           // 0x2B89 // reloc 202 bar +16 @2
LSU1.LDA.32 I1, 3, foo-4         // 0x3A_10C9 // reloc 207 foo -4 @2
LSU1.STA.32 I5, WINDOW_A, 8+ext  // 0xA_54C9 // reloc 207 ext +8 @2
LSU1.LDA.32 I1, 3, foo%4         // error: Expression foo%4 cannot be stored in the field of this instruction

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

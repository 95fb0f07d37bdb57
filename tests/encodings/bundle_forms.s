// cv6392
// Unit words come back unchanged through every kind of bundle header: a lone
// unit takes its word's form byte, two units their pair form when there is
// one, else the lowest four-unit sub-form that holds them, else SLOT_ALL.
.code
PEU.HOLD                             // 0x45 // form 5
IAU.ADD I1, I2, I3                   // 0x0184_40C6 // form 6
SAU.ADD.I32 I4, I5, I6               // 0x0310_A03C // form 12
PEU.HOLD || IAU.ADD I1, I2, I3       // 0x45 // 0x0184_40C6 // form 13
LSU0.LD.32 I1, I2 || LSU1.ST.32 I3, I4 // 0x644_1042 // 0x648_3449 // form 9
BRU.SWIC 7 || CMU.CPII I1, I2        // 0x3C47 // 0x02_2481 // form 7
CMU.CPII I1, I2 || LSU1.LD.32 I1, I2 // 0x02_2481 // 0x644_1049 // form 14.0
IAU.ADD I1, I2, I3 || LSU1.LD.32 I1, I2 // 0x0184_40C6 // 0x644_1049 // form 14.5
BRU.SWIC 7 || LSU1.LD.32 I1, I2      // 0x3C47 // 0x644_1049 // form 14.12
PEU.HOLD || SAU.ADD.I32 I4, I5, I6   // 0x45 // 0x0310_A03C // form 14.14
SAU.ADD.I32 I4, I5, I6 || VAU.ADD.I32 V1, V2, V3 // 0x0310_A03C // 0x0184_4033 // form 14.3
BRU.SWIC 7 || SAU.ADD.I32 I4, I5, I6 // 0x3C47 // 0x0310_A03C // form 15
IAU.ADD I1, I2, I3 || SAU.ADD.I32 I4, I5, I6 || VAU.ADD.I32 V1, V2, V3 // 0x0184_40C6 // 0x0310_A03C // 0x0184_4033 // form 14.4
BRU.SWIC 7 || CMU.CPII I1, I2 || LSU0.LD.32 I1, I2 // 0x3C47 // 0x02_2481 // 0x644_1042 // form 15
PEU.PC1C 5 || BRU.SWIC 7 || IAU.ADD I1, I2, I3 || CMU.CPII I1, I2 // 0x5B85 // 0x3C47 // 0x0184_40C6 // 0x02_2481 // form 14.10
PEU.PC1C 5 || BRU.SWIC 7 || IAU.ADD I1, I2, I3 || SAU.ADD.I32 I4, I5, I6 || LSU1.LD.32 I7, I8 || LSU0.LD.32 I9, I10 || CMU.CPII I11, I12 || VAU.ADD.I32 V1, V2, V3 // 0x5B85 // 0x3C47 // 0x0184_40C6 // 0x0310_A03C // 0x650_7049 // 0x654_9042 // 0x16_C481 // 0x0184_4033 // form 15

// cv6752 -a
.code
SAU.AND I1, I2, I3                                   // 0x184582C // form 12
VAU.AND V1, V2, V3                                   // 0x1845823 // form 3
PEU.HOLD                                             // 0x45 // form 5
PEU.PC1I 3 || VAU.ADD.I32 V1, V2, V3                 // 0x3985 // 0x1844033 // form 3
PEU.PVEN8 255 || VAU.ACCP.I32 V5, V_ACC0             // 0xFFFC5 // 0x4A913 // form 3
SAU.ADD.I32 I1, I2, I3 || VAU.ADD.I32 V1, V2, V3     // 0x184403C // 0x1844033 // form 14.3
SAU.NOT I4, I5 || VAU.NOT V4, V5                     // 0x10B81C // 0x10B813 // form 14.3
PEU.PC1I 3 || SAU.ADD.I32 I1, I2, I3                 // 0x3985 // 0x184403C // form 14.14
PEU.HOLD || SAU.SIN I1, I2.3                         // 0x45 // 0x304442C // form 14.14
PEU.PC1I 3 || SAU.ADD.I32 I1, I2, I3 || VAU.ADD.I32 V1, V2, V3   // 0x3985 // 0x184403C // 0x1844033 // form 15
VAU.ACCP.I32 V5, V_ACC0 || SAU.SIGM I1, V2.7 || PEU.PCCX EQ, 5   // 0x4A913 // 0x784502C // 0x145C5 // form 15

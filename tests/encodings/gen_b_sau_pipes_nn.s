// cv6752-nn -a
.code
SAU.AND I1, I2, I3                                   // 0x184582C // form 12
PEU.HOLD                                             // 0x45 // form 5
PEU.PC1I 3 || SAU.ADD.I32 I1, I2, I3                 // 0x3985 // 0x184403C // form 14.14
PEU.PVEN8 255 || SAU.SIGM I1, I2.1                   // 0xFFFC5 // 0x104502C // form 14.14
SAU.NOT I4, I5 || PEU.PCCX EQ, 5                     // 0x10B81C // 0x145C5 // form 14.14
SAU.ANDX.X16 I4, I5                                  // 0x410BC2C // form 12
SAU.ANDX.X16 I4, V5                                  // error: Invalid register name: V5(expected format: I<regNo>)
SAU.SIGM I1, V2.7                                    // error: Invalid register name: V2.7(expected format: I<regNo>.<subregNo>)
SAU.SUMC I1, V2                                      // error: Invalid operation "SAU.SUMC"
VAU.AND V1, V2, V3                                   // error: Invalid operation "VAU.AND"

// cv6712 -a
// IAU words of the generation-B chips. The register form of each
// register-or-immediate and shift pair is tried first; a range error in the
// immediate is reported at once.
.code
IAU.ADD I1, I2, I3                       // 0x18440C6
IAU.ADD I1, I2, 255                      // 0xFF8440C6
IAU.ADD I1, I2, 256                      // error: Invalid operand(exceeds 255): 256
IAU.ADD I1, I2, -1                       // error: Invalid operand(exceeds 255): -1
IAU.ADD I1, I2                           // error: Invalid number <>
IAU.ADD I1, I2, I40                      // error: Invalid number <I40>
IAU.MUL I1, I2, -1                       // 0xFF8442C6
IAU.MUL I1, I2, 0xFF                     // 0xFF8442C6
IAU.MULSI I1, I2, -128                   // 0xC00447C6
IAU.MUL I1, I2, -129                     // error: Invalid operand(exceeds(-128)- 127): -129
IAU.MUL I1, I2, 128                      // error: Invalid operand(exceeds(-128)- 127): 128
IAU.SUBSU I4, I5, I6                     // 0x310AAC6
IAU.ABS I1, I2                           // 0x44446
IAU.ABSCI I1, I2                         // 0x844446
IAU.NOT I1, I2                           // 0x45046
IAU.ZEROS I7, I8                         // 0x9D0346
IAU.AND I1, I2, I3                       // 0x1845086
IAU.ALIGN I1, I2, I3, 3                  // 0xC18451C6
IAU.ALIGN I1, I2, I3, 4                  // error: Invalid operand(exceeds 3): 4
IAU.CLAMP I1, I2, I3                     // 0x118450C6
IAU.CLAMP0 I1, I2, I3                    // 0x18450C6
IAU.CMPI I4, 31                          // 0x7C8646
IAU.DECCMP I4, 31                        // 0xFC8646
IAU.SHL I1, I2, I3                       // 0x1844CC6
IAU.SHL I1, I2, 31                       // 0x8F844CC6
IAU.SHL I1, I2, 32                       // error: Invalid operand(exceeds 31): 32
IAU.ROL I1, I2, 4                        // 0x820445C6
IAU.SHD I1, I2, I3                       // 0x51844EC6
IAU.SHR.I32 I1, I2, I3                   // 0x41844EC6
IAU.SHR.U32 I1, I2, I3                   // 0x1844EC6
IAU.SHR.U32 I1, I2, 7                    // 0x83844EC6
IAU.FEXTU I1, I2, 4, 32                  // 0xF9022DC6
IAU.FEXTI I1, I2, 31, 1                  // 0x7C224C6
IAU.FINS I3, I4, 8, 8                    // 0x3A064FC6
IAU.FEXTU I1, I2, 4, 0                   // error: Invalid inc operand(should belong to [1;32]): 0
IAU.FEXTU I1, I2, 4, 33                  // error: Invalid operand(exceeds 31): 33
IAU.INCS I1, -8192                       // 0x800023C6
IAU.INCS I1, 0x3FFF                      // 0xFFFC23C6
IAU.INCS I1, 8192                        // error: Invalid operand(exceeds(-8192)- 8191): 8192
IAU.INCS I1, -0x2000                     // 0x800023C6
IAU.ADD I1, I2, 1e5                      // error: Invalid number <1e5>

// cv6752-nn analyzer
// One line of every mnemonic, its operands made up from the field kinds of
// the mnemonic's first encoding row (operand i is register i + 1, a keyword
// operand a fixed word), assembled with the code analyzer on. A 16-cycle NOP
// after each line drains its delay slots and latencies; the repeat loops'
// branch-size fields name the loop label, whose delay slots hold one NOP
// bundle.
// The mnemonics with an analyzer row come first, so that a rowless one, which
// ends the analysis, leaves every other instruction analysed. The reduced core
// has no instruction that reads a whole vector register, so every swizzle
// draws the warning that it has no effect.
.code
loop:
NOP                                      // 0x7
NOP 16                                   // nop 16
BRU.BRA 1                                // 0x10001C7
NOP 16                                   // nop 16
BRU.INC                                  // 0x7
NOP 16                                   // nop 16
BRU.NOP                                  // 0x7
NOP 16                                   // nop 16
BRU.JMP I1                               // 0x10947
NOP 16                                   // nop 16
BRU.RFB16.I 1                            // 0xC347
NOP 16                                   // nop 16
BRU.RFB16.Z 1                            // 0xD347
NOP 16                                   // nop 16
BRU.RFB24.I 1                            // 0xE347
NOP 16                                   // nop 16
BRU.RFB24.Z 1                            // 0xF347
NOP 16                                   // nop 16
BRU.RFB32.I 1                            // 0x8347
NOP 16                                   // nop 16
BRU.RFB32.Z 1                            // 0x9347
NOP 16                                   // nop 16
BRU.RFB8.I 1                             // 0xA347
NOP 16                                   // nop 16
BRU.RFB8.Z 1                             // 0xB347
NOP 16                                   // nop 16
BRU.RPI I1, 1                            // 0x10E47
NOP 16                                   // nop 16
BRU.RPIM 1                               // 0x847
NOP 16                                   // nop 16
BRU.RPL I1, I2, loop                     // 0x108B87
NOP 16                                   // nop 16
BRU.RPS I1, 1, loop                      // 0x108587
NOP 16                                   // nop 16
BRU.SWIC 1                               // 0xC47
NOP 16                                   // nop 16
BRU.SWIH 1                               // 0xD47
NOP 16                                   // nop 16
BRU.SWP I1                               // 0x10A47
NOP 16                                   // nop 16
CMU.CLAMP.F16 I1, I2, I3                 // 0x58C227C1
NOP 16                                   // nop 16
CMU.CLAMP.F32 I1, I2, I3                 // 0x48C227C1
NOP 16                                   // nop 16
CMU.CLAMP.I16 I1, I2, I3                 // 0x18C227C1
NOP 16                                   // nop 16
CMU.CLAMP.I32 I1, I2, I3                 // 0x8C227C1
NOP 16                                   // nop 16
CMU.CLAMP.I8 I1, I2, I3                  // 0x28C227C1
NOP 16                                   // nop 16
CMU.CLAMP.U8F I1, I2, I3                 // 0x68C227C1
NOP 16                                   // nop 16
CMU.CLAMP0.F16 I1, I2, I3                // 0x50C227C1
NOP 16                                   // nop 16
CMU.CLAMP0.F32 I1, I2, I3                // 0x40C227C1
NOP 16                                   // nop 16
CMU.CLAMP0.I16 I1, I2, I3                // 0x10C227C1
NOP 16                                   // nop 16
CMU.CLAMP0.I32 I1, I2, I3                // 0xC227C1
NOP 16                                   // nop 16
CMU.CLAMP0.I8 I1, I2, I3                 // 0x20C227C1
NOP 16                                   // nop 16
CMU.CLAMP0.U8F I1, I2, I3                // 0x60C227C1
NOP 16                                   // nop 16
CMU.CLAMPAB.F16 I1, I2, I3               // 0x50C226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.F32 I1, I2, I3               // 0x40C226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.I16 I1, I2, I3               // 0x18C226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.I32 I1, I2, I3               // 0x8C226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.I8 I1, I2, I3                // 0x28C226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.U16 I1, I2, I3               // 0x10C226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.U32 I1, I2, I3               // 0xC226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.U8 I1, I2, I3                // 0x20C226C1
NOP 16                                   // nop 16
CMU.CLAMPAB.U8F I1, I2, I3               // 0x60C226C1
NOP 16                                   // nop 16
CMU.CMII.F16 I1, I2                      // 0xA041081
NOP 16                                   // nop 16
CMU.CMII.F32 I1, I2                      // 0x8041081
NOP 16                                   // nop 16
CMU.CMII.I16 I1, I2                      // 0x3041081
NOP 16                                   // nop 16
CMU.CMII.I32 I1, I2                      // 0x1041081
NOP 16                                   // nop 16
CMU.CMII.I8 I1, I2                       // 0x5041081
NOP 16                                   // nop 16
CMU.CMII.U16 I1, I2                      // 0x2041081
NOP 16                                   // nop 16
CMU.CMII.U32 I1, I2                      // 0x41081
NOP 16                                   // nop 16
CMU.CMII.U8 I1, I2                       // 0x4041081
NOP 16                                   // nop 16
CMU.CMII.U8F I1, I2                      // 0xC041081
NOP 16                                   // nop 16
CMU.CMIIABS.F16 I1, I2                   // 0xA841081
NOP 16                                   // nop 16
CMU.CMIIABS.F32 I1, I2                   // 0x8841081
NOP 16                                   // nop 16
CMU.CMIIABS.I16 I1, I2                   // 0x3841081
NOP 16                                   // nop 16
CMU.CMIIABS.I32 I1, I2                   // 0x1841081
NOP 16                                   // nop 16
CMU.CMIIABS.I8 I1, I2                    // 0x5841081
NOP 16                                   // nop 16
CMU.CMPI I1, 1                           // 0x21AC1
NOP 16                                   // nop 16
CMU.CMTI I1, 1                           // 0x21B41
NOP 16                                   // nop 16
CMU.CMTI.BITN I1, 1                      // 0x821B41
NOP 16                                   // nop 16
CMU.CMTI.BITP I1, 1                      // 0x421B41
NOP 16                                   // nop 16
CMU.CMTI.C16 I1, 1                       // 0xC21B41
NOP 16                                   // nop 16
CMU.CMZ.F16 I1                           // 0xA01041
NOP 16                                   // nop 16
CMU.CMZ.F32 I1                           // 0x801041
NOP 16                                   // nop 16
CMU.CMZ.I16 I1                           // 0x201041
NOP 16                                   // nop 16
CMU.CMZ.I32 I1                           // 0x1041
NOP 16                                   // nop 16
CMU.CMZ.I8 I1                            // 0x401041
NOP 16                                   // nop 16
CMU.CMZ.U8F I1                           // 0xC01041
NOP 16                                   // nop 16
CMU.CP.128 I1, I2                        // 0x2022C81
NOP 16                                   // nop 16
CMU.CP.16 I1.1, I2.1                     // 0x10C22C81
NOP 16                                   // nop 16
CMU.CP.32 I1, I2                         // 0x8022C81
NOP 16                                   // nop 16
CMU.CP.64 I1, I2                         // 0x4022C81
NOP 16                                   // nop 16
CMU.CP.8 I1.1, I2.1                      // 0x21422C81
NOP 16                                   // nop 16
CMU.CPIT 1, I2                           // 0x22C41
NOP 16                                   // nop 16
CMU.CPTI I1, 1                           // 0x21D41
NOP 16                                   // nop 16
CMU.CPZT 1, 1                            // 0x420141
NOP 16                                   // nop 16
CMU.CPZI I1, 1                           // 0x428141
NOP 16                                   // nop 16
CMU.CP.128.F16.F32 I1, I2                // 0x60822181
NOP 16                                   // nop 16
CMU.CP.128.U8F.F16 I1, I2                // 0x63022181
NOP 16                                   // nop 16
CMU.CP.128.U8F.F32 I1, I2                // 0x62022181
NOP 16                                   // nop 16
CMU.CP.16.F32.F16 I1.1, I2               // 0x68C22181
NOP 16                                   // nop 16
CMU.CP.16.U8F.F16 I1.1, I2.1             // 0x6D422181
NOP 16                                   // nop 16
CMU.CP.32.F16.F32 I1, I2.1               // 0x68422181
NOP 16                                   // nop 16
CMU.CP.32.F32.U8FS I1, I2                // 0x62822181
NOP 16                                   // nop 16
CMU.CP.32.U8F.F32 I1, I2.1               // 0x6A422181
NOP 16                                   // nop 16
CMU.CP.64.F16.U8FS I1, I2                // 0x63822181
NOP 16                                   // nop 16
CMU.CP.64.F32.F16 I1, I2                 // 0x61022181
NOP 16                                   // nop 16
CMU.CP.8.F16.U8FS I1.1, I2.1             // 0x6EC22181
NOP 16                                   // nop 16
CMU.CP.8.F32.U8FS I1.1, I2               // 0x6B422181
NOP 16                                   // nop 16
CMU.CP.16.F16.U8FS I1.1, I2              // 0x66422181
NOP 16                                   // nop 16
CMU.CP.32.U8F.F16 I1, I2.1               // 0x66C22181
NOP 16                                   // nop 16
CMU.CP.32.F16.U8FS I1, I2                // 0x67022181
NOP 16                                   // nop 16
CMU.CP.64.U8F.F16 I1, I2                 // 0x67422181
NOP 16                                   // nop 16
CMU.CP.128.F16.I16S I1, I2               // 0x61822381
NOP 16                                   // nop 16
CMU.CP.128.F16.I32S I1, I2               // 0x60822381
NOP 16                                   // nop 16
CMU.CP.128.F32.I32S I1, I2               // 0x60022381
NOP 16                                   // nop 16
CMU.CP.16.F16.I16S I1.1, I2.1            // 0x69C22381
NOP 16                                   // nop 16
CMU.CP.16.F16.I8S I1.1, I2               // 0x66422381
NOP 16                                   // nop 16
CMU.CP.16.F32.I16S I1.1, I2              // 0x68C22381
NOP 16                                   // nop 16
CMU.CP.32.F16.I32S I1, I2.1              // 0x68422381
NOP 16                                   // nop 16
CMU.CP.32.F16.I8S I1, I2                 // 0x67022381
NOP 16                                   // nop 16
CMU.CP.32.F16.I16S I1, I2                // 0x67822381
NOP 16                                   // nop 16
CMU.CP.32.F32.I32S I1, I2                // 0x64022381
NOP 16                                   // nop 16
CMU.CP.32.F32.I8S I1, I2                 // 0x62822381
NOP 16                                   // nop 16
CMU.CP.64.F16.I8S I1, I2                 // 0x63822381
NOP 16                                   // nop 16
CMU.CP.64.F32.I16S I1, I2                // 0x61022381
NOP 16                                   // nop 16
CMU.CP.64.F16.I16S I1, I2                // 0x67C22381
NOP 16                                   // nop 16
CMU.CP.8.F16.I8S I1.1, I2.1              // 0x6EC22381
NOP 16                                   // nop 16
CMU.CP.8.F32.I8S I1.1, I2                // 0x6B422381
NOP 16                                   // nop 16
CMU.CP.128.F16.U16S I1, I2               // 0x61822481
NOP 16                                   // nop 16
CMU.CP.128.F16.U32S I1, I2               // 0x60822481
NOP 16                                   // nop 16
CMU.CP.128.F32.U32S I1, I2               // 0x60022481
NOP 16                                   // nop 16
CMU.CP.16.F16.U8S I1.1, I2               // 0x66422481
NOP 16                                   // nop 16
CMU.CP.16.F16.U16S I1.1, I2.1            // 0x69C22481
NOP 16                                   // nop 16
CMU.CP.16.F32.U16S I1.1, I2              // 0x68C22481
NOP 16                                   // nop 16
CMU.CP.32.F16.U8S I1, I2                 // 0x67022481
NOP 16                                   // nop 16
CMU.CP.32.F16.U16S I1, I2                // 0x67822481
NOP 16                                   // nop 16
CMU.CP.32.F16.U32S I1, I2.1              // 0x68422481
NOP 16                                   // nop 16
CMU.CP.32.F32.U32S I1, I2                // 0x64022481
NOP 16                                   // nop 16
CMU.CP.32.F32.U8S I1, I2                 // 0x62822481
NOP 16                                   // nop 16
CMU.CP.64.F16.U16S I1, I2                // 0x67C22481
NOP 16                                   // nop 16
CMU.CP.64.F16.U8S I1, I2                 // 0x63822481
NOP 16                                   // nop 16
CMU.CP.64.F32.U16S I1, I2                // 0x61022481
NOP 16                                   // nop 16
CMU.CP.8.F16.U8S I1.1, I2.1              // 0x6EC22481
NOP 16                                   // nop 16
CMU.CP.8.F32.U8S I1.1, I2                // 0x6B422481
NOP 16                                   // nop 16
CMU.CP.128.I16.F16 I1, I2                // 0x61822581
NOP 16                                   // nop 16
CMU.CP.128.I16.F32 I1, I2                // 0x60822581
NOP 16                                   // nop 16
CMU.CP.128.I32.F32 I1, I2                // 0x60022581
NOP 16                                   // nop 16
CMU.CP.128.I8.F16 I1, I2                 // 0x63022581
NOP 16                                   // nop 16
CMU.CP.128.I8.F32 I1, I2                 // 0x62022581
NOP 16                                   // nop 16
CMU.CP.16.I16.F16 I1.1, I2.1             // 0x69C22581
NOP 16                                   // nop 16
CMU.CP.16.I32.F16 I1.1, I2               // 0x68C22581
NOP 16                                   // nop 16
CMU.CP.16.I8.F16 I1.1, I2.1              // 0x6D422581
NOP 16                                   // nop 16
CMU.CP.32.I16.F32 I1, I2.1               // 0x68422581
NOP 16                                   // nop 16
CMU.CP.32.I32.F32 I1, I2                 // 0x64022581
NOP 16                                   // nop 16
CMU.CP.32.I8.F32 I1, I2.1                // 0x6A422581
NOP 16                                   // nop 16
CMU.CP.64.I32.F16 I1, I2                 // 0x61022581
NOP 16                                   // nop 16
CMU.CP.32.I8.F16 I1, I2.1                // 0x66C22581
NOP 16                                   // nop 16
CMU.CP.32.I16.F16 I1, I2                 // 0x67822581
NOP 16                                   // nop 16
CMU.CP.64.I8.F16 I1, I2                  // 0x67422581
NOP 16                                   // nop 16
CMU.CP.64.I16.F16 I1, I2                 // 0x67C22581
NOP 16                                   // nop 16
CMU.CP.128.I16.I32 I1, I2                // 0x60822681
NOP 16                                   // nop 16
CMU.CP.128.I8.I16 I1, I2                 // 0x63022681
NOP 16                                   // nop 16
CMU.CP.128.I8.I32 I1, I2                 // 0x62022681
NOP 16                                   // nop 16
CMU.CP.16.I32.I16S I1.1, I2              // 0x68C22681
NOP 16                                   // nop 16
CMU.CP.16.I8.I16 I1.1, I2.1              // 0x6D422681
NOP 16                                   // nop 16
CMU.CP.32.I16.I32 I1, I2.1               // 0x68422681
NOP 16                                   // nop 16
CMU.CP.32.I32.I8S I1, I2                 // 0x62822681
NOP 16                                   // nop 16
CMU.CP.32.I8.I32 I1, I2.1                // 0x6A422681
NOP 16                                   // nop 16
CMU.CP.64.I16.I8S I1, I2                 // 0x63822681
NOP 16                                   // nop 16
CMU.CP.64.I32.I16S I1, I2                // 0x61022681
NOP 16                                   // nop 16
CMU.CP.8.I16.I8S I1.1, I2.1              // 0x6EC22681
NOP 16                                   // nop 16
CMU.CP.8.I32.I8S I1.1, I2                // 0x6B422681
NOP 16                                   // nop 16
CMU.CP.16.I16.I8S I1.1, I2               // 0x66422681
NOP 16                                   // nop 16
CMU.CP.32.I8.I16 I1, I2.1                // 0x66C22681
NOP 16                                   // nop 16
CMU.CP.32.I16.I8S I1, I2                 // 0x67022681
NOP 16                                   // nop 16
CMU.CP.64.I8.I16 I1, I2                  // 0x67422681
NOP 16                                   // nop 16
CMU.LUT.I16 I1, I2, 1                    // 0xA822B81
NOP 16                                   // nop 16
CMU.LUT.I32 I1, I2, 1                    // 0x8822B81
NOP 16                                   // nop 16
CMU.LUT.I8 I1, I2, 1                     // 0xC822B81
NOP 16                                   // nop 16
CMU.LUT.U16 I1, I2, 1                    // 0x2822B81
NOP 16                                   // nop 16
CMU.LUT.U32 I1, I2, 1                    // 0x822B81
NOP 16                                   // nop 16
CMU.LUT.U8 I1, I2, 1                     // 0x4822B81
NOP 16                                   // nop 16
CMU.LUTR.X16 I1, I2.1                    // 0x2C22B81
NOP 16                                   // nop 16
CMU.LUTR.X32 I1, I2                      // 0x422B81
NOP 16                                   // nop 16
CMU.LUTR.X8 I1, I2.1                     // 0x4C22B81
NOP 16                                   // nop 16
CMU.LUTW.X16 I1, I2, 1                   // 0x2822D81
NOP 16                                   // nop 16
CMU.LUTW.X32 I1, I2, 1                   // 0x822D81
NOP 16                                   // nop 16
CMU.LUTW.X8 I1, I2, 1                    // 0x4822D81
NOP 16                                   // nop 16
CMU.MAX.F16 I1, I2, I3                   // 0x50C224C1
NOP 16                                   // nop 16
CMU.MAX.F32 I1, I2, I3                   // 0x40C224C1
NOP 16                                   // nop 16
CMU.MAX.I16 I1, I2, I3                   // 0x18C224C1
NOP 16                                   // nop 16
CMU.MAX.I32 I1, I2, I3                   // 0x8C224C1
NOP 16                                   // nop 16
CMU.MAX.I8 I1, I2, I3                    // 0x28C224C1
NOP 16                                   // nop 16
CMU.MAX.U16 I1, I2, I3                   // 0x10C224C1
NOP 16                                   // nop 16
CMU.MAX.U32 I1, I2, I3                   // 0xC224C1
NOP 16                                   // nop 16
CMU.MAX.U8 I1, I2, I3                    // 0x20C224C1
NOP 16                                   // nop 16
CMU.MAX.U8F I1, I2, I3                   // 0x60C224C1
NOP 16                                   // nop 16
CMU.MIN.F16 I1, I2, I3                   // 0x50C225C1
NOP 16                                   // nop 16
CMU.MIN.F32 I1, I2, I3                   // 0x40C225C1
NOP 16                                   // nop 16
CMU.MIN.I16 I1, I2, I3                   // 0x18C225C1
NOP 16                                   // nop 16
CMU.MIN.I32 I1, I2, I3                   // 0x8C225C1
NOP 16                                   // nop 16
CMU.MIN.I8 I1, I2, I3                    // 0x28C225C1
NOP 16                                   // nop 16
CMU.MIN.U16 I1, I2, I3                   // 0x10C225C1
NOP 16                                   // nop 16
CMU.MIN.U32 I1, I2, I3                   // 0xC225C1
NOP 16                                   // nop 16
CMU.MIN.U8 I1, I2, I3                    // 0x20C225C1
NOP 16                                   // nop 16
CMU.MIN.U8F I1, I2, I3                   // 0x60C225C1
NOP 16                                   // nop 16
CMU.CP.16.U16.F16 I1.1, I2.1             // 0x69C22E81
NOP 16                                   // nop 16
CMU.CP.16.U32.F16 I1.1, I2               // 0x68C22E81
NOP 16                                   // nop 16
CMU.CP.16.U8.F16 I1.1, I2.1              // 0x6D422E81
NOP 16                                   // nop 16
CMU.CP.128.U32.F32 I1, I2                // 0x60022E81
NOP 16                                   // nop 16
CMU.CP.128.U8.F16 I1, I2                 // 0x63022E81
NOP 16                                   // nop 16
CMU.CP.128.U16.F16 I1, I2                // 0x61822E81
NOP 16                                   // nop 16
CMU.CP.128.U16.F32 I1, I2                // 0x60822E81
NOP 16                                   // nop 16
CMU.CP.128.U8.F32 I1, I2                 // 0x62022E81
NOP 16                                   // nop 16
CMU.CP.32.U16.F32 I1, I2.1               // 0x68422E81
NOP 16                                   // nop 16
CMU.CP.32.U32.F32 I1, I2                 // 0x64022E81
NOP 16                                   // nop 16
CMU.CP.32.U8.F32 I1, I2.1                // 0x6A422E81
NOP 16                                   // nop 16
CMU.CP.64.U32.F16 I1, I2                 // 0x61022E81
NOP 16                                   // nop 16
CMU.CP.32.U8.F16 I1, I2.1                // 0x66C22E81
NOP 16                                   // nop 16
CMU.CP.32.U16.F16 I1, I2                 // 0x67822E81
NOP 16                                   // nop 16
CMU.CP.64.U8.F16 I1, I2                  // 0x67422E81
NOP 16                                   // nop 16
CMU.CP.64.U16.F16 I1, I2                 // 0x67C22E81
NOP 16                                   // nop 16
CMU.CP.128.U16.U32 I1, I2                // 0x60822F81
NOP 16                                   // nop 16
CMU.CP.128.U8.U16 I1, I2                 // 0x63022F81
NOP 16                                   // nop 16
CMU.CP.128.U8.U32 I1, I2                 // 0x62022F81
NOP 16                                   // nop 16
CMU.CP.16.U32.U16S I1.1, I2              // 0x68C22F81
NOP 16                                   // nop 16
CMU.CP.16.U8.U16 I1.1, I2.1              // 0x6D422F81
NOP 16                                   // nop 16
CMU.CP.32.U16.U32 I1, I2.1               // 0x68422F81
NOP 16                                   // nop 16
CMU.CP.32.U32.U8S I1, I2                 // 0x62822F81
NOP 16                                   // nop 16
CMU.CP.32.U8.U32 I1, I2.1                // 0x6A422F81
NOP 16                                   // nop 16
CMU.CP.64.U16.U8S I1, I2                 // 0x63822F81
NOP 16                                   // nop 16
CMU.CP.64.U32.U16S I1, I2                // 0x61022F81
NOP 16                                   // nop 16
CMU.CP.8.U16.U8S I1.1, I2.1              // 0x6EC22F81
NOP 16                                   // nop 16
CMU.CP.8.U32.U8S I1.1, I2                // 0x6B422F81
NOP 16                                   // nop 16
CMU.CP.16.U16.U8S I1.1, I2               // 0x66422F81
NOP 16                                   // nop 16
CMU.CP.32.U8.U16 I1, I2.1                // 0x66C22F81
NOP 16                                   // nop 16
CMU.CP.32.U16.U8S I1, I2                 // 0x67022F81
NOP 16                                   // nop 16
CMU.CP.64.U8.U16 I1, I2                  // 0x67422F81
NOP 16                                   // nop 16
CMU.VSIGN.F16 I1, I2, [PN]               // 0x1010221C1
NOP 16                                   // nop 16
CMU.VSIGN.F32 I1, I2, [N]                // 0x10221C1
NOP 16                                   // nop 16
CMU.VSIGNF.F16 I1, I2, [PN]              // 0x5010221C1
NOP 16                                   // nop 16
CMU.VSIGNF.F32 I1, I2, [N]               // 0x4010221C1
NOP 16                                   // nop 16
CMU.VSZM.BYTE I1, I2, [Z1D0]             // 0x530220C1
NOP 16                                   // nop 16
IAU.ABS I1, I2                           // 0x44446
NOP 16                                   // nop 16
IAU.ABSCI I1, I2                         // 0x844446
NOP 16                                   // nop 16
IAU.ADD I1, I2, I3                       // 0x18440C6
NOP 16                                   // nop 16
IAU.ADDCI I1, I2, I3                     // 0x1844686
NOP 16                                   // nop 16
IAU.ADDSI I1, I2, I3                     // 0x18449C6
NOP 16                                   // nop 16
IAU.ADDSU I1, I2, I3                     // 0x18448C6
NOP 16                                   // nop 16
IAU.ALIGN I1, I2, I3, 1                  // 0x418451C6
NOP 16                                   // nop 16
IAU.AND I1, I2, I3                       // 0x1845086
NOP 16                                   // nop 16
IAU.AVG I1, I2, I3                       // 0x1844886
NOP 16                                   // nop 16
IAU.BSF I1, I2                           // 0x44946
NOP 16                                   // nop 16
IAU.BSFINV I1, I2                        // 0x844946
NOP 16                                   // nop 16
IAU.BSR I1, I2                           // 0x44846
NOP 16                                   // nop 16
IAU.BSRINV I1, I2                        // 0x844846
NOP 16                                   // nop 16
IAU.CLAMP I1, I2, I3                     // 0x118450C6
NOP 16                                   // nop 16
IAU.CLAMP0 I1, I2, I3                    // 0x18450C6
NOP 16                                   // nop 16
IAU.CMPI I1, 1                           // 0x42646
NOP 16                                   // nop 16
IAU.DECCMP I1, 1                         // 0x842646
NOP 16                                   // nop 16
IAU.FEXTI I1, I2, 1, 1                   // 0x4224C6
NOP 16                                   // nop 16
IAU.FEXTJI I1, I2, I3                    // 0x1845486
NOP 16                                   // nop 16
IAU.FEXTJU I1, I2, I3                    // 0x1845586
NOP 16                                   // nop 16
IAU.FEXTU I1, I2, 1, 1                   // 0x422DC6
NOP 16                                   // nop 16
IAU.FINS I1, I2, 1, 1                    // 0x422FC6
NOP 16                                   // nop 16
IAU.FINSJ I1, I2, I3                     // 0x1845386
NOP 16                                   // nop 16
IAU.INCS I1, 1                           // 0x423C6
NOP 16                                   // nop 16
IAU.LMULH I1, I2, I3                     // 0x1844586
NOP 16                                   // nop 16
IAU.LMULL I1, I2, I3                     // 0x1844486
NOP 16                                   // nop 16
IAU.MAXI I1, I2, I3                      // 0x1844186
NOP 16                                   // nop 16
IAU.MAXU I1, I2, I3                      // 0x1844086
NOP 16                                   // nop 16
IAU.MINI I1, I2, I3                      // 0x1844386
NOP 16                                   // nop 16
IAU.MINU I1, I2, I3                      // 0x1844286
NOP 16                                   // nop 16
IAU.MUL I1, I2, I3                       // 0x18442C6
NOP 16                                   // nop 16
IAU.MULSI I1, I2, I3                     // 0x18447C6
NOP 16                                   // nop 16
IAU.MULSU I1, I2, I3                     // 0x18446C6
NOP 16                                   // nop 16
IAU.NOT I1, I2                           // 0x45046
NOP 16                                   // nop 16
IAU.ONES I1, I2                          // 0x44346
NOP 16                                   // nop 16
IAU.OR I1, I2, I3                        // 0x1845186
NOP 16                                   // nop 16
IAU.ROL I1, I2, I3                       // 0x18445C6
NOP 16                                   // nop 16
IAU.RVRS I1, I2                          // 0x45246
NOP 16                                   // nop 16
IAU.SHD I1, I2, I3                       // 0x51844EC6
NOP 16                                   // nop 16
IAU.SHL I1, I2, I3                       // 0x1844CC6
NOP 16                                   // nop 16
IAU.SHR.I32 I1, I2, I3                   // 0x41844EC6
NOP 16                                   // nop 16
IAU.SHR.U32 I1, I2, I3                   // 0x1844EC6
NOP 16                                   // nop 16
IAU.SUB I1, I2, I3                       // 0x18441C6
NOP 16                                   // nop 16
IAU.SUBCI I1, I2, I3                     // 0x1844786
NOP 16                                   // nop 16
IAU.SUBSI I1, I2, I3                     // 0x1844BC6
NOP 16                                   // nop 16
IAU.SUBSU I1, I2, I3                     // 0x1844AC6
NOP 16                                   // nop 16
IAU.XOR I1, I2, I3                       // 0x1845286
NOP 16                                   // nop 16
IAU.XORT I1, I2                          // 0x45146
NOP 16                                   // nop 16
IAU.ZEROS I1, I2                         // 0x844346
NOP 16                                   // nop 16
LSU0.CP.128 I1, I2                       // 0x2041782
NOP 16                                   // nop 16
LSU0.CP.16 I1.1, I2.1                    // 0x10C41782
NOP 16                                   // nop 16
LSU0.CP.32 I1, I2                        // 0x8041782
NOP 16                                   // nop 16
LSU0.CP.64 I1, I2                        // 0x4041782
NOP 16                                   // nop 16
LSU0.CP.8 I1.1, I2.1                     // 0x21441782
NOP 16                                   // nop 16
LSU0.LDA.16 I1.0, 1, 1                   // 0x9C10C2
NOP 16                                   // nop 16
LSU0.LDA.32 I1, 1, 1                     // 0x9A10C2
NOP 16                                   // nop 16
LSU0.LDA.64 I1, 1, 1                     // 0x9810C2
NOP 16                                   // nop 16
LSU0.LDA.8 I1.0, 1, 1                    // 0x9E10C2
NOP 16                                   // nop 16
LSU0.LD.16 I1.1, I2                      // 0x2441D82
NOP 16                                   // nop 16
LSU0.LD.32 I1, I2                        // 0x1041D82
NOP 16                                   // nop 16
LSU0.LD.64 I1, I2                        // 0x841D82
NOP 16                                   // nop 16
LSU0.LD.8 I1.1, I2                       // 0x4441D82
NOP 16                                   // nop 16
LSU0.LDI.16 I1.1, I2                     // 0x82441D82
NOP 16                                   // nop 16
LSU0.LDI.32 I1, I2                       // 0x81041D82
NOP 16                                   // nop 16
LSU0.LDI.64 I1, I2                       // 0x80841D82
NOP 16                                   // nop 16
LSU0.LDI.8 I1.1, I2                      // 0x84441D82
NOP 16                                   // nop 16
LSU0.LDIH I1, 1                          // 0x10B82
NOP 16                                   // nop 16
LSU0.LDIL I1, 1                          // 0x10A82
NOP 16                                   // nop 16
LSU0.LDO.16 I1.0, I2, 1                  // 0x38412C2
NOP 16                                   // nop 16
LSU0.LDO.32 I1, I2, 1                    // 0x34412C2
NOP 16                                   // nop 16
LSU0.LDO.64 I1, I2, 1                    // 0x30412C2
NOP 16                                   // nop 16
LSU0.LDO.8 I1.0, I2, 1                   // 0x3C412C2
NOP 16                                   // nop 16
LSU0.LD.32.16.R I1, I2                   // 0x3041042
NOP 16                                   // nop 16
LSU0.LD.32.8.R I1, I2                    // 0x3441042
NOP 16                                   // nop 16
LSU0.LD.32.F16.F32 I1, I2                // 0x41042
NOP 16                                   // nop 16
LSU0.LD.32.I16.I32 I1, I2                // 0x441042
NOP 16                                   // nop 16
LSU0.LD.32.I4.I8 I1, I2                  // 0x2041042
NOP 16                                   // nop 16
LSU0.LD.32.I8.I16 I1, I2                 // 0x1041042
NOP 16                                   // nop 16
LSU0.LD.32.I8.I32 I1, I2                 // 0xC41042
NOP 16                                   // nop 16
LSU0.LD.32.U16.U32 I1, I2                // 0x841042
NOP 16                                   // nop 16
LSU0.LD.32.U4.U8 I1, I2                  // 0x2441042
NOP 16                                   // nop 16
LSU0.LD.32.U8.F16 I1, I2                 // 0x3C41042
NOP 16                                   // nop 16
LSU0.LD.32.U8.U16 I1, I2                 // 0x1841042
NOP 16                                   // nop 16
LSU0.LD.32.U8.U32 I1, I2                 // 0x1441042
NOP 16                                   // nop 16
LSU0.LD.32.U8F.F16 I1, I2                // 0x1C41042
NOP 16                                   // nop 16
LSU0.LDI.32.16.R I1, I2                  // 0xB041042
NOP 16                                   // nop 16
LSU0.LDI.32.8.R I1, I2                   // 0xB441042
NOP 16                                   // nop 16
LSU0.LDI.32.F16.F32 I1, I2               // 0x8041042
NOP 16                                   // nop 16
LSU0.LDI.32.I16.I32 I1, I2               // 0x8441042
NOP 16                                   // nop 16
LSU0.LDI.32.I4.I8 I1, I2                 // 0xA041042
NOP 16                                   // nop 16
LSU0.LDI.32.I8.I16 I1, I2                // 0x9041042
NOP 16                                   // nop 16
LSU0.LDI.32.I8.I32 I1, I2                // 0x8C41042
NOP 16                                   // nop 16
LSU0.LDI.32.U16.U32 I1, I2               // 0x8841042
NOP 16                                   // nop 16
LSU0.LDI.32.U4.U8 I1, I2                 // 0xA441042
NOP 16                                   // nop 16
LSU0.LDI.32.U8.F16 I1, I2                // 0xBC41042
NOP 16                                   // nop 16
LSU0.LDI.32.U8.U16 I1, I2                // 0x9841042
NOP 16                                   // nop 16
LSU0.LDI.32.U8.U32 I1, I2                // 0x9441042
NOP 16                                   // nop 16
LSU0.LDI.32.U8F.F16 I1, I2               // 0x9C41042
NOP 16                                   // nop 16
LSU0.LDX.16 I1.1, I2, I3                 // 0x48C41BC2
NOP 16                                   // nop 16
LSU0.LDX.32 I1, I2, I3                   // 0x20C41BC2
NOP 16                                   // nop 16
LSU0.LDX.64 I1, I2, I3                   // 0x10C41BC2
NOP 16                                   // nop 16
LSU0.LDX.8 I1.1, I2, I3                  // 0x88C41BC2
NOP 16                                   // nop 16
LSU0.LDX.32.16.R I1, I2, I3              // 0x60C41882
NOP 16                                   // nop 16
LSU0.LDX.32.8.R I1, I2, I3               // 0x68C41882
NOP 16                                   // nop 16
LSU0.LDX.32.F16.F32 I1, I2, I3           // 0xC41882
NOP 16                                   // nop 16
LSU0.LDX.32.I16.I32 I1, I2, I3           // 0x8C41882
NOP 16                                   // nop 16
LSU0.LDX.32.I4.I8 I1, I2, I3             // 0x40C41882
NOP 16                                   // nop 16
LSU0.LDX.32.I8.I16 I1, I2, I3            // 0x20C41882
NOP 16                                   // nop 16
LSU0.LDX.32.I8.I32 I1, I2, I3            // 0x18C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U16.U32 I1, I2, I3           // 0x10C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U4.U8 I1, I2, I3             // 0x48C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U8.F16 I1, I2, I3            // 0x78C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U8.U16 I1, I2, I3            // 0x30C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U8.U32 I1, I2, I3            // 0x28C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U8F.F16 I1, I2, I3           // 0x38C41882
NOP 16                                   // nop 16
LSU0.CFLUSH 1, 1                         // 0x9807C2
NOP 16                                   // nop 16
LSU0.CINVAL 1, 1                         // 0x9A07C2
NOP 16                                   // nop 16
LSU0.CPFL1 1, 1                          // 0x9207C2
NOP 16                                   // nop 16
LSU0.CPFL1L 1, 1                         // 0x9407C2
NOP 16                                   // nop 16
LSU0.CPFL2 1, 1                          // 0x9607C2
NOP 16                                   // nop 16
LSU0.BYPASS_OFF                          // 0x1A0742
NOP 16                                   // nop 16
LSU0.BYPASS_ON                           // 0x180742
NOP 16                                   // nop 16
LSU0.CFLUSH_ALL                          // 0x100742
NOP 16                                   // nop 16
LSU0.CFLUSH_INV_ALL                      // 0x120742
NOP 16                                   // nop 16
LSU0.CINVAL_ALL                          // 0xC0742
NOP 16                                   // nop 16
LSU0.CLOCK_OFF                           // 0x160742
NOP 16                                   // nop 16
LSU0.CLOCK_ON                            // 0x140742
NOP 16                                   // nop 16
LSU0.STA.16 I1.0, 1, 1                   // 0x9C14C2
NOP 16                                   // nop 16
LSU0.STA.32 I1, 1, 1                     // 0x9A14C2
NOP 16                                   // nop 16
LSU0.STA.64 I1, 1, 1                     // 0x9814C2
NOP 16                                   // nop 16
LSU0.STA.8 I1.0, 1, 1                    // 0x9E14C2
NOP 16                                   // nop 16
LSU0.ST.16 I1.1, I2                      // 0x2441982
NOP 16                                   // nop 16
LSU0.ST.32 I1, I2                        // 0x1041982
NOP 16                                   // nop 16
LSU0.ST.64 I1, I2                        // 0x841982
NOP 16                                   // nop 16
LSU0.ST.8 I1.1, I2                       // 0x4441982
NOP 16                                   // nop 16
LSU0.STI.16 I1.1, I2                     // 0x82441982
NOP 16                                   // nop 16
LSU0.STI.32 I1, I2                       // 0x81041982
NOP 16                                   // nop 16
LSU0.STI.64 I1, I2                       // 0x80841982
NOP 16                                   // nop 16
LSU0.STI.8 I1.1, I2                      // 0x84441982
NOP 16                                   // nop 16
LSU0.STO.16 I1.0, I2, 1                  // 0x38416C2
NOP 16                                   // nop 16
LSU0.STO.32 I1, I2, 1                    // 0x34416C2
NOP 16                                   // nop 16
LSU0.STO.64 I1, I2, 1                    // 0x30416C2
NOP 16                                   // nop 16
LSU0.STO.8 I1.0, I2, 1                   // 0x3C416C2
NOP 16                                   // nop 16
LSU0.ST.16.F16.U8 I1, I2                 // 0x3C41442
NOP 16                                   // nop 16
LSU0.ST.16.F16.U8FS I1, I2               // 0x1C41C42
NOP 16                                   // nop 16
LSU0.ST.16.F16.U8S I1, I2                // 0x3C41C42
NOP 16                                   // nop 16
LSU0.ST.16.I16.I8 I1, I2                 // 0x1041442
NOP 16                                   // nop 16
LSU0.ST.16.I16.I8S I1, I2                // 0x1041C42
NOP 16                                   // nop 16
LSU0.ST.16.I8.I4 I1, I2                  // 0x2041442
NOP 16                                   // nop 16
LSU0.ST.16.I8.I4S I1, I2                 // 0x2041C42
NOP 16                                   // nop 16
LSU0.ST.16.U16.U8 I1, I2                 // 0x1841442
NOP 16                                   // nop 16
LSU0.ST.16.U16.U8S I1, I2                // 0x1841C42
NOP 16                                   // nop 16
LSU0.ST.16.U32.U16 I1, I2                // 0x841442
NOP 16                                   // nop 16
LSU0.ST.16.U32.U16S I1, I2               // 0x841C42
NOP 16                                   // nop 16
LSU0.ST.16.U8.U4 I1, I2                  // 0x2441442
NOP 16                                   // nop 16
LSU0.ST.16.U8.U4S I1, I2                 // 0x2441C42
NOP 16                                   // nop 16
LSU0.ST.8.I32.I8 I1, I2                  // 0xC41442
NOP 16                                   // nop 16
LSU0.ST.8.I32.I8S I1, I2                 // 0xC41C42
NOP 16                                   // nop 16
LSU0.ST.8.U32.U8 I1, I2                  // 0x1441442
NOP 16                                   // nop 16
LSU0.ST.8.U32.U8S I1, I2                 // 0x1441C42
NOP 16                                   // nop 16
LSU0.STI.16.F16.U8 I1, I2                // 0xBC41442
NOP 16                                   // nop 16
LSU0.STI.16.F16.U8FS I1, I2              // 0x9C41C42
NOP 16                                   // nop 16
LSU0.STI.16.F16.U8S I1, I2               // 0xBC41C42
NOP 16                                   // nop 16
LSU0.STI.16.F32.F16 I1, I2               // 0x8041442
NOP 16                                   // nop 16
LSU0.STI.16.I16.I8 I1, I2                // 0x9041442
NOP 16                                   // nop 16
LSU0.STI.16.I16.I8S I1, I2               // 0x9041C42
NOP 16                                   // nop 16
LSU0.STI.16.I32.I16 I1, I2               // 0x8441442
NOP 16                                   // nop 16
LSU0.STI.16.I32.I16S I1, I2              // 0x8441C42
NOP 16                                   // nop 16
LSU0.STI.16.I8.I4 I1, I2                 // 0xA041442
NOP 16                                   // nop 16
LSU0.STI.16.I8.I4S I1, I2                // 0xA041C42
NOP 16                                   // nop 16
LSU0.STI.16.U16.U8 I1, I2                // 0x9841442
NOP 16                                   // nop 16
LSU0.STI.16.U16.U8S I1, I2               // 0x9841C42
NOP 16                                   // nop 16
LSU0.STI.16.U32.U16 I1, I2               // 0x8841442
NOP 16                                   // nop 16
LSU0.STI.16.U32.U16S I1, I2              // 0x8841C42
NOP 16                                   // nop 16
LSU0.STI.16.U8.U4 I1, I2                 // 0xA441442
NOP 16                                   // nop 16
LSU0.STI.16.U8.U4S I1, I2                // 0xA441C42
NOP 16                                   // nop 16
LSU0.STI.8.I32.I8 I1, I2                 // 0x8C41442
NOP 16                                   // nop 16
LSU0.STI.8.I32.I8S I1, I2                // 0x8C41C42
NOP 16                                   // nop 16
LSU0.STI.8.U32.U8 I1, I2                 // 0x9441442
NOP 16                                   // nop 16
LSU0.STI.8.U32.U8S I1, I2                // 0x9441C42
NOP 16                                   // nop 16
LSU0.STX.16 I1.1, I2, I3                 // 0x48C41CC2
NOP 16                                   // nop 16
LSU0.STX.32 I1, I2, I3                   // 0x20C41CC2
NOP 16                                   // nop 16
LSU0.STX.64 I1, I2, I3                   // 0x10C41CC2
NOP 16                                   // nop 16
LSU0.STX.8 I1.1, I2, I3                  // 0x88C41CC2
NOP 16                                   // nop 16
LSU0.STX.16.F16.U8 I1, I2, I3            // 0x78C41682
NOP 16                                   // nop 16
LSU0.STX.16.F16.U8FS I1, I2, I3          // 0x38C41E82
NOP 16                                   // nop 16
LSU0.STX.16.F16.U8S I1, I2, I3           // 0x78C41E82
NOP 16                                   // nop 16
LSU0.STX.16.F32.F16 I1, I2, I3           // 0xC41682
NOP 16                                   // nop 16
LSU0.STX.16.I16.I8 I1, I2, I3            // 0x20C41682
NOP 16                                   // nop 16
LSU0.STX.16.I16.I8S I1, I2, I3           // 0x20C41E82
NOP 16                                   // nop 16
LSU0.STX.16.I32.I16 I1, I2, I3           // 0x8C41682
NOP 16                                   // nop 16
LSU0.STX.16.I32.I16S I1, I2, I3          // 0x8C41E82
NOP 16                                   // nop 16
LSU0.STX.16.I8.I4 I1, I2, I3             // 0x40C41682
NOP 16                                   // nop 16
LSU0.STX.16.I8.I4S I1, I2, I3            // 0x40C41E82
NOP 16                                   // nop 16
LSU0.STX.16.U16.U8 I1, I2, I3            // 0x30C41682
NOP 16                                   // nop 16
LSU0.STX.16.U16.U8S I1, I2, I3           // 0x30C41E82
NOP 16                                   // nop 16
LSU0.STX.16.U32.U16 I1, I2, I3           // 0x10C41682
NOP 16                                   // nop 16
LSU0.STX.16.U32.U16S I1, I2, I3          // 0x10C41E82
NOP 16                                   // nop 16
LSU0.STX.16.U8.U4 I1, I2, I3             // 0x48C41682
NOP 16                                   // nop 16
LSU0.STX.16.U8.U4S I1, I2, I3            // 0x48C41E82
NOP 16                                   // nop 16
LSU0.STX.8.I32.I8 I1, I2, I3             // 0x18C41682
NOP 16                                   // nop 16
LSU0.STX.8.I32.I8S I1, I2, I3            // 0x18C41E82
NOP 16                                   // nop 16
LSU0.STX.8.U32.U8 I1, I2, I3             // 0x28C41682
NOP 16                                   // nop 16
LSU0.STX.8.U32.U8S I1, I2, I3            // 0x28C41E82
NOP 16                                   // nop 16
LSU0.SWZC8 [01234567]                    // 0x539772FC2 // warning 43: LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZS8 [01234567]                    // 0x539774FC2 // warning 43: LSU0.SWZS8 has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZV8 [01234567]                    // 0x539771FC2 // warning 43: LSU0.SWZV8 has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMC4.BYTE [0123], [UVZ1]          // 0x1B1BAF82 // warning 43: LSU0.SWZMC4.BYTE has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMC4.WORD [0123], [UVZ1]          // 0x1B1B2F82 // warning 43: LSU0.SWZMC4.WORD has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMS4.BYTE [0123], [UVZ1]          // 0x1B1BCF82 // warning 43: LSU0.SWZMS4.BYTE has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMS4.WORD [0123], [UVZ1]          // 0x1B1B4F82 // warning 43: LSU0.SWZMS4.WORD has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMV4.BYTE [0123], [UVZ1]          // 0x1B1B9F82 // warning 43: LSU0.SWZMV4.BYTE has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMV4.WORD [0123], [UVZ1]          // 0x1B1B1F82 // warning 43: LSU0.SWZMV4.WORD has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMC8.H [0123], [UVZ1]             // 0x1B053AEC2 // warning 43: LSU0.SWZMC8.H has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMC8.L [0123], [UVZ1]             // 0x1B0532EC2 // warning 43: LSU0.SWZMC8.L has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMS8.H [0123], [UVZ1]             // 0x1B053CEC2 // warning 43: LSU0.SWZMS8.H has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMS8.L [0123], [UVZ1]             // 0x1B0534EC2 // warning 43: LSU0.SWZMS8.L has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMV8.H [0123], [UVZ1]             // 0x1B0539EC2 // warning 43: LSU0.SWZMV8.H has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU0.SWZMV8.L [0123], [UVZ1]             // 0x1B0531EC2 // warning 43: LSU0.SWZMV8.L has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU1.CP.128 I1, I2                       // 0x2041789
NOP 16                                   // nop 16
LSU1.CP.16 I1.1, I2.1                    // 0x10C41789
NOP 16                                   // nop 16
LSU1.CP.32 I1, I2                        // 0x8041789
NOP 16                                   // nop 16
LSU1.CP.64 I1, I2                        // 0x4041789
NOP 16                                   // nop 16
LSU1.CP.8 I1.1, I2.1                     // 0x21441789
NOP 16                                   // nop 16
LSU1.LDA.16 I1.0, 1, 1                   // 0x9C10C9
NOP 16                                   // nop 16
LSU1.LDA.32 I1, 1, 1                     // 0x9A10C9
NOP 16                                   // nop 16
LSU1.LDA.64 I1, 1, 1                     // 0x9810C9
NOP 16                                   // nop 16
LSU1.LDA.8 I1.0, 1, 1                    // 0x9E10C9
NOP 16                                   // nop 16
LSU1.LD.16 I1.1, I2                      // 0x2441D89
NOP 16                                   // nop 16
LSU1.LD.32 I1, I2                        // 0x1041D89
NOP 16                                   // nop 16
LSU1.LD.64 I1, I2                        // 0x841D89
NOP 16                                   // nop 16
LSU1.LD.8 I1.1, I2                       // 0x4441D89
NOP 16                                   // nop 16
LSU1.LDI.16 I1.1, I2                     // 0x82441D89
NOP 16                                   // nop 16
LSU1.LDI.32 I1, I2                       // 0x81041D89
NOP 16                                   // nop 16
LSU1.LDI.64 I1, I2                       // 0x80841D89
NOP 16                                   // nop 16
LSU1.LDI.8 I1.1, I2                      // 0x84441D89
NOP 16                                   // nop 16
LSU1.LDIH I1, 1                          // 0x10B89
NOP 16                                   // nop 16
LSU1.LDIL I1, 1                          // 0x10A89
NOP 16                                   // nop 16
LSU1.LDO.16 I1.0, I2, 1                  // 0x38412C9
NOP 16                                   // nop 16
LSU1.LDO.32 I1, I2, 1                    // 0x34412C9
NOP 16                                   // nop 16
LSU1.LDO.64 I1, I2, 1                    // 0x30412C9
NOP 16                                   // nop 16
LSU1.LDO.8 I1.0, I2, 1                   // 0x3C412C9
NOP 16                                   // nop 16
LSU1.LD.32.16.R I1, I2                   // 0x3041049
NOP 16                                   // nop 16
LSU1.LD.32.8.R I1, I2                    // 0x3441049
NOP 16                                   // nop 16
LSU1.LD.32.F16.F32 I1, I2                // 0x41049
NOP 16                                   // nop 16
LSU1.LD.32.I16.I32 I1, I2                // 0x441049
NOP 16                                   // nop 16
LSU1.LD.32.I4.I8 I1, I2                  // 0x2041049
NOP 16                                   // nop 16
LSU1.LD.32.I8.I16 I1, I2                 // 0x1041049
NOP 16                                   // nop 16
LSU1.LD.32.I8.I32 I1, I2                 // 0xC41049
NOP 16                                   // nop 16
LSU1.LD.32.U16.U32 I1, I2                // 0x841049
NOP 16                                   // nop 16
LSU1.LD.32.U4.U8 I1, I2                  // 0x2441049
NOP 16                                   // nop 16
LSU1.LD.32.U8.F16 I1, I2                 // 0x3C41049
NOP 16                                   // nop 16
LSU1.LD.32.U8.U16 I1, I2                 // 0x1841049
NOP 16                                   // nop 16
LSU1.LD.32.U8.U32 I1, I2                 // 0x1441049
NOP 16                                   // nop 16
LSU1.LD.32.U8F.F16 I1, I2                // 0x1C41049
NOP 16                                   // nop 16
LSU1.LDI.32.16.R I1, I2                  // 0xB041049
NOP 16                                   // nop 16
LSU1.LDI.32.8.R I1, I2                   // 0xB441049
NOP 16                                   // nop 16
LSU1.LDI.32.F16.F32 I1, I2               // 0x8041049
NOP 16                                   // nop 16
LSU1.LDI.32.I16.I32 I1, I2               // 0x8441049
NOP 16                                   // nop 16
LSU1.LDI.32.I4.I8 I1, I2                 // 0xA041049
NOP 16                                   // nop 16
LSU1.LDI.32.I8.I16 I1, I2                // 0x9041049
NOP 16                                   // nop 16
LSU1.LDI.32.I8.I32 I1, I2                // 0x8C41049
NOP 16                                   // nop 16
LSU1.LDI.32.U16.U32 I1, I2               // 0x8841049
NOP 16                                   // nop 16
LSU1.LDI.32.U4.U8 I1, I2                 // 0xA441049
NOP 16                                   // nop 16
LSU1.LDI.32.U8.F16 I1, I2                // 0xBC41049
NOP 16                                   // nop 16
LSU1.LDI.32.U8.U16 I1, I2                // 0x9841049
NOP 16                                   // nop 16
LSU1.LDI.32.U8.U32 I1, I2                // 0x9441049
NOP 16                                   // nop 16
LSU1.LDI.32.U8F.F16 I1, I2               // 0x9C41049
NOP 16                                   // nop 16
LSU1.LDX.16 I1.1, I2, I3                 // 0x48C41BC9
NOP 16                                   // nop 16
LSU1.LDX.32 I1, I2, I3                   // 0x20C41BC9
NOP 16                                   // nop 16
LSU1.LDX.64 I1, I2, I3                   // 0x10C41BC9
NOP 16                                   // nop 16
LSU1.LDX.8 I1.1, I2, I3                  // 0x88C41BC9
NOP 16                                   // nop 16
LSU1.LDX.32.16.R I1, I2, I3              // 0x60C41889
NOP 16                                   // nop 16
LSU1.LDX.32.8.R I1, I2, I3               // 0x68C41889
NOP 16                                   // nop 16
LSU1.LDX.32.F16.F32 I1, I2, I3           // 0xC41889
NOP 16                                   // nop 16
LSU1.LDX.32.I16.I32 I1, I2, I3           // 0x8C41889
NOP 16                                   // nop 16
LSU1.LDX.32.I4.I8 I1, I2, I3             // 0x40C41889
NOP 16                                   // nop 16
LSU1.LDX.32.I8.I16 I1, I2, I3            // 0x20C41889
NOP 16                                   // nop 16
LSU1.LDX.32.I8.I32 I1, I2, I3            // 0x18C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U16.U32 I1, I2, I3           // 0x10C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U4.U8 I1, I2, I3             // 0x48C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U8.F16 I1, I2, I3            // 0x78C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U8.U16 I1, I2, I3            // 0x30C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U8.U32 I1, I2, I3            // 0x28C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U8F.F16 I1, I2, I3           // 0x38C41889
NOP 16                                   // nop 16
LSU1.CFLUSH 1, 1                         // 0x9807C9
NOP 16                                   // nop 16
LSU1.CINVAL 1, 1                         // 0x9A07C9
NOP 16                                   // nop 16
LSU1.CPFL1 1, 1                          // 0x9207C9
NOP 16                                   // nop 16
LSU1.CPFL1L 1, 1                         // 0x9407C9
NOP 16                                   // nop 16
LSU1.CPFL2 1, 1                          // 0x9607C9
NOP 16                                   // nop 16
LSU1.BYPASS_OFF                          // 0x1A0749
NOP 16                                   // nop 16
LSU1.BYPASS_ON                           // 0x180749
NOP 16                                   // nop 16
LSU1.CFLUSH_ALL                          // 0x100749
NOP 16                                   // nop 16
LSU1.CFLUSH_INV_ALL                      // 0x120749
NOP 16                                   // nop 16
LSU1.CINVAL_ALL                          // 0xC0749
NOP 16                                   // nop 16
LSU1.CLOCK_OFF                           // 0x160749
NOP 16                                   // nop 16
LSU1.CLOCK_ON                            // 0x140749
NOP 16                                   // nop 16
LSU1.STA.16 I1.0, 1, 1                   // 0x9C14C9
NOP 16                                   // nop 16
LSU1.STA.32 I1, 1, 1                     // 0x9A14C9
NOP 16                                   // nop 16
LSU1.STA.64 I1, 1, 1                     // 0x9814C9
NOP 16                                   // nop 16
LSU1.STA.8 I1.0, 1, 1                    // 0x9E14C9
NOP 16                                   // nop 16
LSU1.ST.16 I1.1, I2                      // 0x2441989
NOP 16                                   // nop 16
LSU1.ST.32 I1, I2                        // 0x1041989
NOP 16                                   // nop 16
LSU1.ST.64 I1, I2                        // 0x841989
NOP 16                                   // nop 16
LSU1.ST.8 I1.1, I2                       // 0x4441989
NOP 16                                   // nop 16
LSU1.STI.16 I1.1, I2                     // 0x82441989
NOP 16                                   // nop 16
LSU1.STI.32 I1, I2                       // 0x81041989
NOP 16                                   // nop 16
LSU1.STI.64 I1, I2                       // 0x80841989
NOP 16                                   // nop 16
LSU1.STI.8 I1.1, I2                      // 0x84441989
NOP 16                                   // nop 16
LSU1.STO.16 I1.0, I2, 1                  // 0x38416C9
NOP 16                                   // nop 16
LSU1.STO.32 I1, I2, 1                    // 0x34416C9
NOP 16                                   // nop 16
LSU1.STO.64 I1, I2, 1                    // 0x30416C9
NOP 16                                   // nop 16
LSU1.STO.8 I1.0, I2, 1                   // 0x3C416C9
NOP 16                                   // nop 16
LSU1.ST.16.F16.U8 I1, I2                 // 0x3C41449
NOP 16                                   // nop 16
LSU1.ST.16.F16.U8FS I1, I2               // 0x1C41C49
NOP 16                                   // nop 16
LSU1.ST.16.F16.U8S I1, I2                // 0x3C41C49
NOP 16                                   // nop 16
LSU1.ST.16.I16.I8 I1, I2                 // 0x1041449
NOP 16                                   // nop 16
LSU1.ST.16.I16.I8S I1, I2                // 0x1041C49
NOP 16                                   // nop 16
LSU1.ST.16.I8.I4 I1, I2                  // 0x2041449
NOP 16                                   // nop 16
LSU1.ST.16.I8.I4S I1, I2                 // 0x2041C49
NOP 16                                   // nop 16
LSU1.ST.16.U16.U8 I1, I2                 // 0x1841449
NOP 16                                   // nop 16
LSU1.ST.16.U16.U8S I1, I2                // 0x1841C49
NOP 16                                   // nop 16
LSU1.ST.16.U32.U16 I1, I2                // 0x841449
NOP 16                                   // nop 16
LSU1.ST.16.U32.U16S I1, I2               // 0x841C49
NOP 16                                   // nop 16
LSU1.ST.16.U8.U4 I1, I2                  // 0x2441449
NOP 16                                   // nop 16
LSU1.ST.16.U8.U4S I1, I2                 // 0x2441C49
NOP 16                                   // nop 16
LSU1.ST.8.I32.I8 I1, I2                  // 0xC41449
NOP 16                                   // nop 16
LSU1.ST.8.I32.I8S I1, I2                 // 0xC41C49
NOP 16                                   // nop 16
LSU1.ST.8.U32.U8 I1, I2                  // 0x1441449
NOP 16                                   // nop 16
LSU1.ST.8.U32.U8S I1, I2                 // 0x1441C49
NOP 16                                   // nop 16
LSU1.STI.16.F16.U8 I1, I2                // 0xBC41449
NOP 16                                   // nop 16
LSU1.STI.16.F16.U8FS I1, I2              // 0x9C41C49
NOP 16                                   // nop 16
LSU1.STI.16.F16.U8S I1, I2               // 0xBC41C49
NOP 16                                   // nop 16
LSU1.STI.16.F32.F16 I1, I2               // 0x8041449
NOP 16                                   // nop 16
LSU1.STI.16.I16.I8 I1, I2                // 0x9041449
NOP 16                                   // nop 16
LSU1.STI.16.I16.I8S I1, I2               // 0x9041C49
NOP 16                                   // nop 16
LSU1.STI.16.I32.I16 I1, I2               // 0x8441449
NOP 16                                   // nop 16
LSU1.STI.16.I32.I16S I1, I2              // 0x8441C49
NOP 16                                   // nop 16
LSU1.STI.16.I8.I4 I1, I2                 // 0xA041449
NOP 16                                   // nop 16
LSU1.STI.16.I8.I4S I1, I2                // 0xA041C49
NOP 16                                   // nop 16
LSU1.STI.16.U16.U8 I1, I2                // 0x9841449
NOP 16                                   // nop 16
LSU1.STI.16.U16.U8S I1, I2               // 0x9841C49
NOP 16                                   // nop 16
LSU1.STI.16.U32.U16 I1, I2               // 0x8841449
NOP 16                                   // nop 16
LSU1.STI.16.U32.U16S I1, I2              // 0x8841C49
NOP 16                                   // nop 16
LSU1.STI.16.U8.U4 I1, I2                 // 0xA441449
NOP 16                                   // nop 16
LSU1.STI.16.U8.U4S I1, I2                // 0xA441C49
NOP 16                                   // nop 16
LSU1.STI.8.I32.I8 I1, I2                 // 0x8C41449
NOP 16                                   // nop 16
LSU1.STI.8.I32.I8S I1, I2                // 0x8C41C49
NOP 16                                   // nop 16
LSU1.STI.8.U32.U8 I1, I2                 // 0x9441449
NOP 16                                   // nop 16
LSU1.STI.8.U32.U8S I1, I2                // 0x9441C49
NOP 16                                   // nop 16
LSU1.STX.16 I1.1, I2, I3                 // 0x48C41CC9
NOP 16                                   // nop 16
LSU1.STX.32 I1, I2, I3                   // 0x20C41CC9
NOP 16                                   // nop 16
LSU1.STX.64 I1, I2, I3                   // 0x10C41CC9
NOP 16                                   // nop 16
LSU1.STX.8 I1.1, I2, I3                  // 0x88C41CC9
NOP 16                                   // nop 16
LSU1.STX.16.F16.U8 I1, I2, I3            // 0x78C41689
NOP 16                                   // nop 16
LSU1.STX.16.F16.U8FS I1, I2, I3          // 0x38C41E89
NOP 16                                   // nop 16
LSU1.STX.16.F16.U8S I1, I2, I3           // 0x78C41E89
NOP 16                                   // nop 16
LSU1.STX.16.F32.F16 I1, I2, I3           // 0xC41689
NOP 16                                   // nop 16
LSU1.STX.16.I16.I8 I1, I2, I3            // 0x20C41689
NOP 16                                   // nop 16
LSU1.STX.16.I16.I8S I1, I2, I3           // 0x20C41E89
NOP 16                                   // nop 16
LSU1.STX.16.I32.I16 I1, I2, I3           // 0x8C41689
NOP 16                                   // nop 16
LSU1.STX.16.I32.I16S I1, I2, I3          // 0x8C41E89
NOP 16                                   // nop 16
LSU1.STX.16.I8.I4 I1, I2, I3             // 0x40C41689
NOP 16                                   // nop 16
LSU1.STX.16.I8.I4S I1, I2, I3            // 0x40C41E89
NOP 16                                   // nop 16
LSU1.STX.16.U16.U8 I1, I2, I3            // 0x30C41689
NOP 16                                   // nop 16
LSU1.STX.16.U16.U8S I1, I2, I3           // 0x30C41E89
NOP 16                                   // nop 16
LSU1.STX.16.U32.U16 I1, I2, I3           // 0x10C41689
NOP 16                                   // nop 16
LSU1.STX.16.U32.U16S I1, I2, I3          // 0x10C41E89
NOP 16                                   // nop 16
LSU1.STX.16.U8.U4 I1, I2, I3             // 0x48C41689
NOP 16                                   // nop 16
LSU1.STX.16.U8.U4S I1, I2, I3            // 0x48C41E89
NOP 16                                   // nop 16
LSU1.STX.8.I32.I8 I1, I2, I3             // 0x18C41689
NOP 16                                   // nop 16
LSU1.STX.8.I32.I8S I1, I2, I3            // 0x18C41E89
NOP 16                                   // nop 16
LSU1.STX.8.U32.U8 I1, I2, I3             // 0x28C41689
NOP 16                                   // nop 16
LSU1.STX.8.U32.U8S I1, I2, I3            // 0x28C41E89
NOP 16                                   // nop 16
LSU1.SWZC8 [01234567]                    // 0x539772FC9 // warning 43: LSU1.SWZC8 has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZS8 [01234567]                    // 0x539774FC9 // warning 43: LSU1.SWZS8 has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZV8 [01234567]                    // 0x539771FC9 // warning 43: LSU1.SWZV8 has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMC4.BYTE [0123], [UVZ1]          // 0x1B1BAF89 // warning 43: LSU1.SWZMC4.BYTE has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMC4.WORD [0123], [UVZ1]          // 0x1B1B2F89 // warning 43: LSU1.SWZMC4.WORD has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMS4.BYTE [0123], [UVZ1]          // 0x1B1BCF89 // warning 43: LSU1.SWZMS4.BYTE has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMS4.WORD [0123], [UVZ1]          // 0x1B1B4F89 // warning 43: LSU1.SWZMS4.WORD has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMV4.BYTE [0123], [UVZ1]          // 0x1B1B9F89 // warning 43: LSU1.SWZMV4.BYTE has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMV4.WORD [0123], [UVZ1]          // 0x1B1B1F89 // warning 43: LSU1.SWZMV4.WORD has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMC8.H [0123], [UVZ1]             // 0x1B053AEC9 // warning 43: LSU1.SWZMC8.H has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMC8.L [0123], [UVZ1]             // 0x1B0532EC9 // warning 43: LSU1.SWZMC8.L has no effect in pipe. There is no CMU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMS8.H [0123], [UVZ1]             // 0x1B053CEC9 // warning 43: LSU1.SWZMS8.H has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMS8.L [0123], [UVZ1]             // 0x1B0534EC9 // warning 43: LSU1.SWZMS8.L has no effect in pipe. There is no SAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMV8.H [0123], [UVZ1]             // 0x1B0539EC9 // warning 43: LSU1.SWZMV8.H has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
LSU1.SWZMV8.L [0123], [UVZ1]             // 0x1B0531EC9 // warning 43: LSU1.SWZMV8.L has no effect in pipe. There is no VAU operation with VRF input
NOP 16                                   // nop 16
PEU.PCEN4.BYTE 1                         // 0xC1CC5
NOP 16                                   // nop 16
PEU.PCEN4.WORD 1                         // 0x41CC5
NOP 16                                   // nop 16
PEU.PL0EN4.BYTE 1                        // 0xA1CC5
NOP 16                                   // nop 16
PEU.PL0EN4.WORD 1                        // 0x21CC5
NOP 16                                   // nop 16
PEU.PL1EN4.BYTE 1                        // 0xB1CC5
NOP 16                                   // nop 16
PEU.PL1EN4.WORD 1                        // 0x31CC5
NOP 16                                   // nop 16
PEU.PSEN4.BYTE 1                         // 0x91CC5
NOP 16                                   // nop 16
PEU.PSEN4.WORD 1                         // 0x11CC5
NOP 16                                   // nop 16
PEU.PVEN4.BYTE 1                         // 0x81CC5
NOP 16                                   // nop 16
PEU.PVEN4.WORD 1                         // 0x1CC5
NOP 16                                   // nop 16
PEU.PVC16 1                              // 0x61BC5
NOP 16                                   // nop 16
PEU.PVC32 1                              // 0x21BC5
NOP 16                                   // nop 16
PEU.PVC8 1                               // 0xA1BC5
NOP 16                                   // nop 16
PEU.PVL016 1                             // 0x51BC5
NOP 16                                   // nop 16
PEU.PVL032 1                             // 0x11BC5
NOP 16                                   // nop 16
PEU.PVL08 1                              // 0x91BC5
NOP 16                                   // nop 16
PEU.PVL116 1                             // 0x59BC5
NOP 16                                   // nop 16
PEU.PVL132 1                             // 0x19BC5
NOP 16                                   // nop 16
PEU.PVL18 1                              // 0x99BC5
NOP 16                                   // nop 16
PEU.PVS16 1                              // 0x49BC5
NOP 16                                   // nop 16
PEU.PVS32 1                              // 0x9BC5
NOP 16                                   // nop 16
PEU.PVS8 1                               // 0x89BC5
NOP 16                                   // nop 16
PEU.PVV16 1                              // 0x41BC5
NOP 16                                   // nop 16
PEU.PVV32 1                              // 0x1BC5
NOP 16                                   // nop 16
PEU.PVV8 1                               // 0x81BC5
NOP 16                                   // nop 16
PEU.ANDACC                               // 0x245
NOP 16                                   // nop 16
PEU.HOLD                                 // 0x45
NOP 16                                   // nop 16
PEU.ORACC                                // 0x345
NOP 16                                   // nop 16
PEU.PC16C.AND 1                          // 0x616C5
NOP 16                                   // nop 16
PEU.PC16C.OR 1                           // 0xE16C5
NOP 16                                   // nop 16
PEU.PC1C 1                               // 0x1B85
NOP 16                                   // nop 16
PEU.PC1I 1                               // 0x1985
NOP 16                                   // nop 16
PEU.PC1S 1                               // 0x1A85
NOP 16                                   // nop 16
PEU.PC2C.AND 1                           // 0x16C5
NOP 16                                   // nop 16
PEU.PC2C.OR 1                            // 0x816C5
NOP 16                                   // nop 16
PEU.PC2S.AND 1                           // 0x10C5
NOP 16                                   // nop 16
PEU.PC2S.OR 1                            // 0x810C5
NOP 16                                   // nop 16
PEU.PC4C.AND 1                           // 0x216C5
NOP 16                                   // nop 16
PEU.PC4C.OR 1                            // 0xA16C5
NOP 16                                   // nop 16
PEU.PC4S.AND 1                           // 0x210C5
NOP 16                                   // nop 16
PEU.PC4S.OR 1                            // 0xA10C5
NOP 16                                   // nop 16
PEU.PC8C.AND 1                           // 0x416C5
NOP 16                                   // nop 16
PEU.PC8C.OR 1                            // 0xC16C5
NOP 16                                   // nop 16
PEU.PCC0I.AND 1, 1                       // 0x94C5
NOP 16                                   // nop 16
PEU.PCC0I.OR 1, 1                        // 0x894C5
NOP 16                                   // nop 16
PEU.PCC1I.AND 1, 1                       // 0x494C5
NOP 16                                   // nop 16
PEU.PCC1I.OR 1, 1                        // 0xC94C5
NOP 16                                   // nop 16
PEU.PCCX 1, 1                            // 0x45C5
NOP 16                                   // nop 16
PEU.PCIX 1, 1                            // 0x65C5
NOP 16                                   // nop 16
PEU.PCXC 1, 1                            // 0x113C5
NOP 16                                   // nop 16
PEU.PCXS 1, 1                            // 0x112C5
NOP 16                                   // nop 16
PEU.PVEN8 1                              // 0x1FC5
NOP 16                                   // nop 16
PEU.PVEN8C 1                             // 0x1EC5
NOP 16                                   // nop 16
SAU.ABS.F16 I1, I2                       // 0x604522C
NOP 16                                   // nop 16
SAU.ABS.F32 I1, I2                       // 0x204522C
NOP 16                                   // nop 16
SAU.ABS.I16 I1, I2                       // 0x404522C
NOP 16                                   // nop 16
SAU.ABS.I32 I1, I2                       // 0x4522C
NOP 16                                   // nop 16
SAU.ABS.I8 I1, I2                        // 0x804522C
NOP 16                                   // nop 16
SAU.ACCN.F16 I1, S_ACC1                  // 0xA8391C
NOP 16                                   // nop 16
SAU.ACCN.F32 I1, S_ACC1                  // 0xA0391C
NOP 16                                   // nop 16
SAU.ACCN.I16 I1, S_ACC1                  // 0x2C391C
NOP 16                                   // nop 16
SAU.ACCN.I32 I1, S_ACC1                  // 0x24391C
NOP 16                                   // nop 16
SAU.ACCN.I8 I1, S_ACC1                   // 0x34391C
NOP 16                                   // nop 16
SAU.ACCNZ.F16 I1, S_ACC1                 // 0xE8391C
NOP 16                                   // nop 16
SAU.ACCNZ.F32 I1, S_ACC1                 // 0xE0391C
NOP 16                                   // nop 16
SAU.ACCNZ.I16 I1, S_ACC1                 // 0x6C391C
NOP 16                                   // nop 16
SAU.ACCNZ.I32 I1, S_ACC1                 // 0x64391C
NOP 16                                   // nop 16
SAU.ACCNZ.I8 I1, S_ACC1                  // 0x74391C
NOP 16                                   // nop 16
SAU.ACCP.F16 I1, S_ACC1                  // 0x88391C
NOP 16                                   // nop 16
SAU.ACCP.F32 I1, S_ACC1                  // 0x80391C
NOP 16                                   // nop 16
SAU.ACCP.I16 I1, S_ACC1                  // 0xC391C
NOP 16                                   // nop 16
SAU.ACCP.I32 I1, S_ACC1                  // 0x4391C
NOP 16                                   // nop 16
SAU.ACCP.I8 I1, S_ACC1                   // 0x14391C
NOP 16                                   // nop 16
SAU.ACCP.U16 I1, S_ACC1                  // 0x8391C
NOP 16                                   // nop 16
SAU.ACCP.U32 I1, S_ACC1                  // 0x391C
NOP 16                                   // nop 16
SAU.ACCP.U8 I1, S_ACC1                   // 0x10391C
NOP 16                                   // nop 16
SAU.ACCPZ.F16 I1, S_ACC1                 // 0xC8391C
NOP 16                                   // nop 16
SAU.ACCPZ.F32 I1, S_ACC1                 // 0xC0391C
NOP 16                                   // nop 16
SAU.ACCPZ.I16 I1, S_ACC1                 // 0x4C391C
NOP 16                                   // nop 16
SAU.ACCPZ.I32 I1, S_ACC1                 // 0x44391C
NOP 16                                   // nop 16
SAU.ACCPZ.I8 I1, S_ACC1                  // 0x54391C
NOP 16                                   // nop 16
SAU.ACCPZ.U16 I1, S_ACC1                 // 0x48391C
NOP 16                                   // nop 16
SAU.ACCPZ.U32 I1, S_ACC1                 // 0x40391C
NOP 16                                   // nop 16
SAU.ACCPZ.U8 I1, S_ACC1                  // 0x50391C
NOP 16                                   // nop 16
SAU.ACCNW.F16 I1, I2, S_ACC1             // 0x684592C
NOP 16                                   // nop 16
SAU.ACCNW.F32 I1, I2, S_ACC1             // 0x284592C
NOP 16                                   // nop 16
SAU.ACCNW.I16 I1, I2, S_ACC1             // 0x584592C
NOP 16                                   // nop 16
SAU.ACCNW.I32 I1, I2, S_ACC1             // 0x184592C
NOP 16                                   // nop 16
SAU.ACCNW.I8 I1, I2, S_ACC1              // 0x984592C
NOP 16                                   // nop 16
SAU.ACCPW.F16 I1, I2, S_ACC1             // 0x604592C
NOP 16                                   // nop 16
SAU.ACCPW.F32 I1, I2, S_ACC1             // 0x204592C
NOP 16                                   // nop 16
SAU.ACCPW.I16 I1, I2, S_ACC1             // 0x504592C
NOP 16                                   // nop 16
SAU.ACCPW.I32 I1, I2, S_ACC1             // 0x104592C
NOP 16                                   // nop 16
SAU.ACCPW.I8 I1, I2, S_ACC1              // 0x904592C
NOP 16                                   // nop 16
SAU.ACCPW.U16 I1, I2, S_ACC1             // 0x404592C
NOP 16                                   // nop 16
SAU.ACCPW.U32 I1, I2, S_ACC1             // 0x4592C
NOP 16                                   // nop 16
SAU.ACCPW.U8 I1, I2, S_ACC1              // 0x804592C
NOP 16                                   // nop 16
SAU.ADD.F16 I1, I2, I3                   // 0x6184403C
NOP 16                                   // nop 16
SAU.ADD.F32 I1, I2, I3                   // 0x2184403C
NOP 16                                   // nop 16
SAU.ADD.I16 I1, I2, I3                   // 0x4184403C
NOP 16                                   // nop 16
SAU.ADD.I32 I1, I2, I3                   // 0x184403C
NOP 16                                   // nop 16
SAU.ADD.I8 I1, I2, I3                    // 0x8184403C
NOP 16                                   // nop 16
SAU.ADD.U8F I1, I2, I3                   // 0xA184403C
NOP 16                                   // nop 16
SAU.ADDCI I1, I2, I3                     // 0x1844C2C
NOP 16                                   // nop 16
SAU.ADIFF.F16 I1, I2, I3                 // 0x6184543C
NOP 16                                   // nop 16
SAU.ADIFF.F32 I1, I2, I3                 // 0x2184543C
NOP 16                                   // nop 16
SAU.ADIFF.I16 I1, I2, I3                 // 0x5184543C
NOP 16                                   // nop 16
SAU.ADIFF.I32 I1, I2, I3                 // 0x1184543C
NOP 16                                   // nop 16
SAU.ADIFF.I8 I1, I2, I3                  // 0x9184543C
NOP 16                                   // nop 16
SAU.ADIFF.U16 I1, I2, I3                 // 0x4184543C
NOP 16                                   // nop 16
SAU.ADIFF.U32 I1, I2, I3                 // 0x184543C
NOP 16                                   // nop 16
SAU.ADIFF.U8 I1, I2, I3                  // 0x8184543C
NOP 16                                   // nop 16
SAU.ADIFF.U8F I1, I2, I3                 // 0xA184543C
NOP 16                                   // nop 16
SAU.ALIGNBYTE I1, I2, I3, 1              // 0x41844F3C
NOP 16                                   // nop 16
SAU.AND I1, I2, I3                       // 0x184582C
NOP 16                                   // nop 16
SAU.ANDX.X16 I1, I2                      // 0x4045C2C
NOP 16                                   // nop 16
SAU.ANDX.X8 I1, I2                       // 0x8045C2C
NOP 16                                   // nop 16
SAU.ATN I1, I2.1                         // 0x104462C
NOP 16                                   // nop 16
SAU.AVG.X16 I1, I2, I3                   // 0x4184553C
NOP 16                                   // nop 16
SAU.AVG.X32 I1, I2, I3                   // 0x184553C
NOP 16                                   // nop 16
SAU.AVG.X8 I1, I2, I3                    // 0x8184553C
NOP 16                                   // nop 16
SAU.BSF.X16 I1, I2                       // 0x404562C
NOP 16                                   // nop 16
SAU.BSF.X32 I1, I2                       // 0x4562C
NOP 16                                   // nop 16
SAU.BSF.X8 I1, I2                        // 0x804562C
NOP 16                                   // nop 16
SAU.BSFINV.X16 I1, I2                    // 0x604562C
NOP 16                                   // nop 16
SAU.BSFINV.X32 I1, I2                    // 0x204562C
NOP 16                                   // nop 16
SAU.BSFINV.X8 I1, I2                     // 0xA04562C
NOP 16                                   // nop 16
SAU.BSR.X16 I1, I2                       // 0x404532C
NOP 16                                   // nop 16
SAU.BSR.X32 I1, I2                       // 0x4532C
NOP 16                                   // nop 16
SAU.BSR.X8 I1, I2                        // 0x804532C
NOP 16                                   // nop 16
SAU.BSRINV.X16 I1, I2                    // 0x604532C
NOP 16                                   // nop 16
SAU.BSRINV.X32 I1, I2                    // 0x204532C
NOP 16                                   // nop 16
SAU.BSRINV.X8 I1, I2                     // 0xA04532C
NOP 16                                   // nop 16
SAU.CMB I1, I2, [EDDE]                   // 0xC844F2C
NOP 16                                   // nop 16
SAU.COS I1, I2.1                         // 0x104452C
NOP 16                                   // nop 16
SAU.DIV.F16 I1, I2, I3                   // 0x6184463C
NOP 16                                   // nop 16
SAU.DIV.F32 I1, I2, I3                   // 0x2184463C
NOP 16                                   // nop 16
SAU.DIV.I16 I1, I2, I3                   // 0x5184463C
NOP 16                                   // nop 16
SAU.DIV.I32 I1, I2, I3                   // 0x1184463C
NOP 16                                   // nop 16
SAU.DIV.U16 I1, I2, I3                   // 0x4184463C
NOP 16                                   // nop 16
SAU.DIV.U32 I1, I2, I3                   // 0x184463C
NOP 16                                   // nop 16
SAU.EXP2 I1, I2.1                        // 0x104572C
NOP 16                                   // nop 16
SAU.FRAC.F16 I1, I2                      // 0x404402C
NOP 16                                   // nop 16
SAU.FRAC.F32 I1, I2                      // 0x4402C
NOP 16                                   // nop 16
SAU.IADDS.I16 I1, I2, I3                 // 0x6184413C
NOP 16                                   // nop 16
SAU.IADDS.I32 I1, I2, I3                 // 0x2184413C
NOP 16                                   // nop 16
SAU.IADDS.I8 I1, I2, I3                  // 0xA184413C
NOP 16                                   // nop 16
SAU.IADDS.U16 I1, I2, I3                 // 0x4184413C
NOP 16                                   // nop 16
SAU.IADDS.U32 I1, I2, I3                 // 0x184413C
NOP 16                                   // nop 16
SAU.IADDS.U8 I1, I2, I3                  // 0x8184413C
NOP 16                                   // nop 16
SAU.ILMULH.I16 I1, I2, I3                // 0x51844B3C
NOP 16                                   // nop 16
SAU.ILMULH.I32 I1, I2, I3                // 0x11844B3C
NOP 16                                   // nop 16
SAU.ILMULH.I8 I1, I2, I3                 // 0x91844B3C
NOP 16                                   // nop 16
SAU.ILMULH.U16 I1, I2, I3                // 0x41844B3C
NOP 16                                   // nop 16
SAU.ILMULH.U32 I1, I2, I3                // 0x1844B3C
NOP 16                                   // nop 16
SAU.ILMULH.U8 I1, I2, I3                 // 0x81844B3C
NOP 16                                   // nop 16
SAU.IMULS.I16 I1, I2, I3                 // 0x6184453C
NOP 16                                   // nop 16
SAU.IMULS.I32 I1, I2, I3                 // 0x2184453C
NOP 16                                   // nop 16
SAU.IMULS.I8 I1, I2, I3                  // 0xA184453C
NOP 16                                   // nop 16
SAU.IMULS.U16 I1, I2, I3                 // 0x4184453C
NOP 16                                   // nop 16
SAU.IMULS.U32 I1, I2, I3                 // 0x184453C
NOP 16                                   // nop 16
SAU.IMULS.U8 I1, I2, I3                  // 0x8184453C
NOP 16                                   // nop 16
SAU.ISUBS.I16 I1, I2, I3                 // 0x6184433C
NOP 16                                   // nop 16
SAU.ISUBS.I32 I1, I2, I3                 // 0x2184433C
NOP 16                                   // nop 16
SAU.ISUBS.I8 I1, I2, I3                  // 0xA184433C
NOP 16                                   // nop 16
SAU.ISUBS.U16 I1, I2, I3                 // 0x4184433C
NOP 16                                   // nop 16
SAU.ISUBS.U32 I1, I2, I3                 // 0x184433C
NOP 16                                   // nop 16
SAU.ISUBS.U8 I1, I2, I3                  // 0x8184433C
NOP 16                                   // nop 16
SAU.LOG2 I1, I2.1                        // 0x104482C
NOP 16                                   // nop 16
SAU.MACN.F16 I1, I2, S_ACC1              // 0x6124383C
NOP 16                                   // nop 16
SAU.MACN.F32 I1, I2, S_ACC1              // 0x2124383C
NOP 16                                   // nop 16
SAU.MACN.I16 I1, I2, S_ACC1              // 0x5124383C
NOP 16                                   // nop 16
SAU.MACN.I32 I1, I2, S_ACC1              // 0x1124383C
NOP 16                                   // nop 16
SAU.MACN.I8 I1, I2, S_ACC1               // 0x9124383C
NOP 16                                   // nop 16
SAU.MACNZ.F16 I1, I2, S_ACC1             // 0x6164383C
NOP 16                                   // nop 16
SAU.MACNZ.F32 I1, I2, S_ACC1             // 0x2164383C
NOP 16                                   // nop 16
SAU.MACNZ.I16 I1, I2, S_ACC1             // 0x5164383C
NOP 16                                   // nop 16
SAU.MACNZ.I32 I1, I2, S_ACC1             // 0x1164383C
NOP 16                                   // nop 16
SAU.MACNZ.I8 I1, I2, S_ACC1              // 0x9164383C
NOP 16                                   // nop 16
SAU.MACP.F16 I1, I2, S_ACC1              // 0x6104383C
NOP 16                                   // nop 16
SAU.MACP.F32 I1, I2, S_ACC1              // 0x2104383C
NOP 16                                   // nop 16
SAU.MACP.I16 I1, I2, S_ACC1              // 0x5104383C
NOP 16                                   // nop 16
SAU.MACP.I32 I1, I2, S_ACC1              // 0x1104383C
NOP 16                                   // nop 16
SAU.MACP.I8 I1, I2, S_ACC1               // 0x9104383C
NOP 16                                   // nop 16
SAU.MACP.U16 I1, I2, S_ACC1              // 0x4104383C
NOP 16                                   // nop 16
SAU.MACP.U32 I1, I2, S_ACC1              // 0x104383C
NOP 16                                   // nop 16
SAU.MACP.U8 I1, I2, S_ACC1               // 0x8104383C
NOP 16                                   // nop 16
SAU.MACP.U8F I1, I2, S_ACC1              // 0xA104383C
NOP 16                                   // nop 16
SAU.MACPZ.F16 I1, I2, S_ACC1             // 0x6144383C
NOP 16                                   // nop 16
SAU.MACPZ.F32 I1, I2, S_ACC1             // 0x2144383C
NOP 16                                   // nop 16
SAU.MACPZ.I16 I1, I2, S_ACC1             // 0x5144383C
NOP 16                                   // nop 16
SAU.MACPZ.I32 I1, I2, S_ACC1             // 0x1144383C
NOP 16                                   // nop 16
SAU.MACPZ.I8 I1, I2, S_ACC1              // 0x9144383C
NOP 16                                   // nop 16
SAU.MACPZ.U16 I1, I2, S_ACC1             // 0x4144383C
NOP 16                                   // nop 16
SAU.MACPZ.U32 I1, I2, S_ACC1             // 0x144383C
NOP 16                                   // nop 16
SAU.MACPZ.U8 I1, I2, S_ACC1              // 0x8144383C
NOP 16                                   // nop 16
SAU.MACPZ.U8F I1, I2, S_ACC1             // 0xA144383C
NOP 16                                   // nop 16
SAU.MACNW.F16 I1, I2, I3, S_ACC1         // 0x71845A3C
NOP 16                                   // nop 16
SAU.MACNW.F32 I1, I2, I3, S_ACC1         // 0x31845A3C
NOP 16                                   // nop 16
SAU.MACNW.I16 I1, I2, I3, S_ACC1         // 0x51845A3C
NOP 16                                   // nop 16
SAU.MACNW.I32 I1, I2, I3, S_ACC1         // 0x11845A3C
NOP 16                                   // nop 16
SAU.MACNW.I8 I1, I2, I3, S_ACC1          // 0x91845A3C
NOP 16                                   // nop 16
SAU.MACPW.F16 I1, I2, I3, S_ACC1         // 0x61845C3C
NOP 16                                   // nop 16
SAU.MACPW.F32 I1, I2, I3, S_ACC1         // 0x21845C3C
NOP 16                                   // nop 16
SAU.MACPW.I16 I1, I2, I3, S_ACC1         // 0x51845C3C
NOP 16                                   // nop 16
SAU.MACPW.I32 I1, I2, I3, S_ACC1         // 0x11845C3C
NOP 16                                   // nop 16
SAU.MACPW.I8 I1, I2, I3, S_ACC1          // 0x91845C3C
NOP 16                                   // nop 16
SAU.MACPW.U16 I1, I2, I3, S_ACC1         // 0x41845C3C
NOP 16                                   // nop 16
SAU.MACPW.U32 I1, I2, I3, S_ACC1         // 0x1845C3C
NOP 16                                   // nop 16
SAU.MACPW.U8 I1, I2, I3, S_ACC1          // 0x81845C3C
NOP 16                                   // nop 16
SAU.MACPW.U8F I1, I2, I3, S_ACC1         // 0xA1845C3C
NOP 16                                   // nop 16
SAU.MOD.I16 I1, I2, I3                   // 0x6184483C
NOP 16                                   // nop 16
SAU.MOD.I32 I1, I2, I3                   // 0x2184483C
NOP 16                                   // nop 16
SAU.MOD.U16 I1, I2, I3                   // 0x4184483C
NOP 16                                   // nop 16
SAU.MOD.U32 I1, I2, I3                   // 0x184483C
NOP 16                                   // nop 16
SAU.MUL.F16 I1, I2, I3                   // 0x6184443C
NOP 16                                   // nop 16
SAU.MUL.F32 I1, I2, I3                   // 0x2184443C
NOP 16                                   // nop 16
SAU.MUL.I16 I1, I2, I3                   // 0x4184443C
NOP 16                                   // nop 16
SAU.MUL.I32 I1, I2, I3                   // 0x184443C
NOP 16                                   // nop 16
SAU.MUL.I8 I1, I2, I3                    // 0x8184443C
NOP 16                                   // nop 16
SAU.MUL.U8F I1, I2, I3                   // 0xA184443C
NOP 16                                   // nop 16
SAU.NOT I1, I2                           // 0x4581C
NOP 16                                   // nop 16
SAU.OR I1, I2, I3                        // 0x1845B2C
NOP 16                                   // nop 16
SAU.ORX.X16 I1, I2                       // 0x4045D2C
NOP 16                                   // nop 16
SAU.ORX.X8 I1, I2                        // 0x8045D2C
NOP 16                                   // nop 16
SAU.RCP I1, I2.1                         // 0x104422C
NOP 16                                   // nop 16
SAU.ROL.X16 I1, I2, I3                   // 0x4184503C
NOP 16                                   // nop 16
SAU.ROL.X32 I1, I2, I3                   // 0x184503C
NOP 16                                   // nop 16
SAU.ROL.X8 I1, I2, I3                    // 0x8184503C
NOP 16                                   // nop 16
SAU.RQT I1, I2.1                         // 0x104432C
NOP 16                                   // nop 16
SAU.SHD.I16 I1, I2, I3                   // 0x4184533C
NOP 16                                   // nop 16
SAU.SHD.I32 I1, I2, I3                   // 0x184533C
NOP 16                                   // nop 16
SAU.SHD.I8 I1, I2, I3                    // 0x8184533C
NOP 16                                   // nop 16
SAU.SHL.X16 I1, I2, I3                   // 0x4184513C
NOP 16                                   // nop 16
SAU.SHL.X32 I1, I2, I3                   // 0x184513C
NOP 16                                   // nop 16
SAU.SHL.X8 I1, I2, I3                    // 0x8184513C
NOP 16                                   // nop 16
SAU.SHR.I16 I1, I2, I3                   // 0x6184523C
NOP 16                                   // nop 16
SAU.SHR.I32 I1, I2, I3                   // 0x2184523C
NOP 16                                   // nop 16
SAU.SHR.I8 I1, I2, I3                    // 0xA184523C
NOP 16                                   // nop 16
SAU.SHR.U16 I1, I2, I3                   // 0x4184523C
NOP 16                                   // nop 16
SAU.SHR.U32 I1, I2, I3                   // 0x184523C
NOP 16                                   // nop 16
SAU.SHR.U8 I1, I2, I3                    // 0x8184523C
NOP 16                                   // nop 16
SAU.SIGM I1, I2.1                        // 0x104502C
NOP 16                                   // nop 16
SAU.SIN I1, I2.1                         // 0x104442C
NOP 16                                   // nop 16
SAU.SQT I1, I2.1                         // 0x104412C
NOP 16                                   // nop 16
SAU.SUB.F16 I1, I2, I3                   // 0x6184423C
NOP 16                                   // nop 16
SAU.SUB.F32 I1, I2, I3                   // 0x2184423C
NOP 16                                   // nop 16
SAU.SUB.I16 I1, I2, I3                   // 0x4184423C
NOP 16                                   // nop 16
SAU.SUB.I32 I1, I2, I3                   // 0x184423C
NOP 16                                   // nop 16
SAU.SUB.I8 I1, I2, I3                    // 0x8184423C
NOP 16                                   // nop 16
SAU.SUB.U8F I1, I2, I3                   // 0xA184423C
NOP 16                                   // nop 16
SAU.SUBCI I1, I2, I3                     // 0x1844D2C
NOP 16                                   // nop 16
SAU.SUMX.F16 I1, I2                      // 0x6045F2C
NOP 16                                   // nop 16
SAU.SUMX.I16 I1, I2                      // 0x5045F2C
NOP 16                                   // nop 16
SAU.SUMX.I8 I1, I2                       // 0x9045F2C
NOP 16                                   // nop 16
SAU.SUMX.U16 I1, I2                      // 0x4045F2C
NOP 16                                   // nop 16
SAU.SUMX.U8 I1, I2                       // 0x8045F2C
NOP 16                                   // nop 16
SAU.SWZ I1, I2, [0123]                   // 0x1B84493C
NOP 16                                   // nop 16
SAU.TANH I1, I2.1                        // 0x104542C
NOP 16                                   // nop 16
SAU.XOR I1, I2, I3                       // 0x1845A2C
NOP 16                                   // nop 16
SAU.XORX.X16 I1, I2                      // 0x4045E2C
NOP 16                                   // nop 16
SAU.XORX.X8 I1, I2                       // 0x8045E2C
NOP 16                                   // nop 16
CMU.TSTB I1, I2                          // 0x801BC1 // warning 35: Implementation limitation: instruction CMU.TSTB not configured in analyzer table
NOP 16                                   // nop 16
CMU.SETB I1, I2, I3                      // 0x100C22BC1 // warning 35: Implementation limitation: instruction CMU.SETB not configured in analyzer table
NOP 16                                   // nop 16
CMU.CLRB I1, I2, I3                      // 0x200C22BC1 // warning 35: Implementation limitation: instruction CMU.CLRB not configured in analyzer table
NOP 16                                   // nop 16
CMU.INVB I1, I2, I3                      // 0x300C22BC1 // warning 35: Implementation limitation: instruction CMU.INVB not configured in analyzer table
NOP 16                                   // nop 16
CMU.CMIIABS.U16 I1, I2                   // 0x2841081 // warning 35: Implementation limitation: instruction CMU.CMIIABS.U16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CMIIABS.U32 I1, I2                   // 0x841081 // warning 35: Implementation limitation: instruction CMU.CMIIABS.U32 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CMIIABS.U8 I1, I2                    // 0x4841081 // warning 35: Implementation limitation: instruction CMU.CMIIABS.U8 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CPIT.END I_AE, I2                    // 0x9E2C41 // warning 35: Implementation limitation: instruction CMU.CPIT.END not configured in analyzer table
NOP 16                                   // nop 16
CMU.CPIT.OR I_AE, I2                     // 0x5E2C41 // warning 35: Implementation limitation: instruction CMU.CPIT.OR not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.F32.F32 I1, I2                 // 0x64022181 // warning 35: Implementation limitation: instruction CMU.CP.32.F32.F32 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.F16.F16 I1, I2                 // 0x67822181 // warning 35: Implementation limitation: instruction CMU.CP.32.F16.F16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.64.F16.F16 I1, I2                 // 0x67C22181 // warning 35: Implementation limitation: instruction CMU.CP.64.F16.F16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.U8F.I16 I1, I2.1               // 0x66C22381 // warning 35: Implementation limitation: instruction CMU.CP.32.U8F.I16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.64.U8F.I16 I1, I2                 // 0x67422381 // warning 35: Implementation limitation: instruction CMU.CP.64.U8F.I16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.U8F.U16 I1, I2.1               // 0x66C22481 // warning 35: Implementation limitation: instruction CMU.CP.32.U8F.U16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.64.U8F.U16 I1, I2                 // 0x67422481 // warning 35: Implementation limitation: instruction CMU.CP.64.U8F.U16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.16.I16.U8FS I1.1, I2              // 0x66422581 // warning 35: Implementation limitation: instruction CMU.CP.16.I16.U8FS not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.I16.U8FS I1, I2                // 0x67022581 // warning 35: Implementation limitation: instruction CMU.CP.32.I16.U8FS not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.I32.I32 I1, I2                 // 0x64022681 // warning 35: Implementation limitation: instruction CMU.CP.32.I32.I32 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.I16.I16 I1, I2                 // 0x67822681 // warning 35: Implementation limitation: instruction CMU.CP.32.I16.I16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.64.I16.I16 I1, I2                 // 0x67C22681 // warning 35: Implementation limitation: instruction CMU.CP.64.I16.I16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.16.U16.U8FS I1.1, I2              // 0x66422E81 // warning 35: Implementation limitation: instruction CMU.CP.16.U16.U8FS not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.U16.U8FS I1, I2                // 0x67022E81 // warning 35: Implementation limitation: instruction CMU.CP.32.U16.U8FS not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.U32.U32 I1, I2                 // 0x64022F81 // warning 35: Implementation limitation: instruction CMU.CP.32.U32.U32 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.32.U16.U16 I1, I2                 // 0x67822F81 // warning 35: Implementation limitation: instruction CMU.CP.32.U16.U16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CP.64.U16.U16 I1, I2                 // 0x67C22F81 // warning 35: Implementation limitation: instruction CMU.CP.64.U16.U16 not configured in analyzer table
NOP 16                                   // nop 16
LSU0.ST.16.F32.F16 I1, I2                // 0x41442 // warning 35: Implementation limitation: instruction LSU0.ST.16.F32.F16 not configured in analyzer table
NOP 16                                   // nop 16
LSU0.ST.16.I32.I16 I1, I2                // 0x441442 // warning 35: Implementation limitation: instruction LSU0.ST.16.I32.I16 not configured in analyzer table
NOP 16                                   // nop 16
LSU0.ST.16.I32.I16S I1, I2               // 0x441C42 // warning 35: Implementation limitation: instruction LSU0.ST.16.I32.I16S not configured in analyzer table
NOP 16                                   // nop 16
LSU1.ST.16.F32.F16 I1, I2                // 0x41449 // warning 35: Implementation limitation: instruction LSU1.ST.16.F32.F16 not configured in analyzer table
NOP 16                                   // nop 16
LSU1.ST.16.I32.I16 I1, I2                // 0x441449 // warning 35: Implementation limitation: instruction LSU1.ST.16.I32.I16 not configured in analyzer table
NOP 16                                   // nop 16
LSU1.ST.16.I32.I16S I1, I2               // 0x441C49 // warning 35: Implementation limitation: instruction LSU1.ST.16.I32.I16S not configured in analyzer table
NOP 16                                   // nop 16
SAU.ACCP.U8F I1, S_ACC1                  // 0x90391C // warning 35: Implementation limitation: instruction SAU.ACCP.U8F not configured in analyzer table
NOP 16                                   // nop 16
SAU.ACCPZ.U8F I1, S_ACC1                 // 0xD0391C // warning 35: Implementation limitation: instruction SAU.ACCPZ.U8F not configured in analyzer table
NOP 16                                   // nop 16
SAU.ACCPW.U8F I1, I2, S_ACC1             // 0xA04592C // warning 35: Implementation limitation: instruction SAU.ACCPW.U8F not configured in analyzer table
NOP 16                                   // nop 16

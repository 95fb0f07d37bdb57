// cv6392 analyzer
// One line of every mnemonic, its operands made up from the field kinds of
// the mnemonic's first encoding row (operand i is register i + 1, a keyword
// operand a fixed word), assembled with the code analyzer on. A 16-cycle NOP
// after each line drains its delay slots and latencies; the repeat loops'
// branch-size fields name the loop label, whose delay slots hold one NOP
// bundle.
// A swizzle comes with an instruction of its target unit that reads a vector
// register, or it would draw the swizzle warning. The analyzer warns of the
// mnemonics it has no row for.
.code
loop:
NOP                                      // 0x7
NOP 16                                   // nop 16
NOP                                      // 0x7
NOP 16                                   // nop 16
BRU.BRA 1                                // 0x10004C7
NOP 16                                   // nop 16
BRU.INC                                  // 0x7
NOP 16                                   // nop 16
BRU.JMP I1                               // 0x10947
NOP 16                                   // nop 16
BRU.NOP                                  // 0x7
NOP 16                                   // nop 16
BRU.RFB16.I 1                            // 0xC087
NOP 16                                   // nop 16
BRU.RFB16.Z 1                            // 0xD087
NOP 16                                   // nop 16
BRU.RFB24.I 1                            // 0xE087
NOP 16                                   // nop 16
BRU.RFB24.Z 1                            // 0xF087
NOP 16                                   // nop 16
BRU.RFB32.I 1                            // 0x8087
NOP 16                                   // nop 16
BRU.RFB32.Z 1                            // 0x9087
NOP 16                                   // nop 16
BRU.RFB8.I 1                             // 0xA087
NOP 16                                   // nop 16
BRU.RFB8.Z 1                             // 0xB087
NOP 16                                   // nop 16
BRU.RPI I1, 1                            // 0x8687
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
CMU.ALIGNVEC V1, V2, V3, 1               // 0x8C228C1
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
CMU.CMASK V1, I2, 1                      // 0x422841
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
CMU.CMIIABS.U16 I1, I2                   // 0x2841081 // warning 35: Implementation limitation: instruction CMU.CMIIABS.U16 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CMIIABS.U32 I1, I2                   // 0x841081 // warning 35: Implementation limitation: instruction CMU.CMIIABS.U32 not configured in analyzer table
NOP 16                                   // nop 16
CMU.CMIIABS.U8 I1, I2                    // 0x4841081 // warning 35: Implementation limitation: instruction CMU.CMIIABS.U8 not configured in analyzer table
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
CMU.CMTI I1, 1                           // 0x21B41
NOP 16                                   // nop 16
CMU.CMTI.BITN I1, 1                      // 0x821B41
NOP 16                                   // nop 16
CMU.CMTI.BITP I1, 1                      // 0x421B41
NOP 16                                   // nop 16
CMU.CMTI.C16 I1, 1                       // 0xC21B41
NOP 16                                   // nop 16
CMU.CMVVABS.F16 V1, V2                   // 0xA841281
NOP 16                                   // nop 16
CMU.CMVVABS.F32 V1, V2                   // 0x8841281
NOP 16                                   // nop 16
CMU.CMVVABS.I16 V1, V2                   // 0x3841281
NOP 16                                   // nop 16
CMU.CMVVABS.I32 V1, V2                   // 0x1841281
NOP 16                                   // nop 16
CMU.CMVVABS.I8 V1, V2                    // 0x5841281
NOP 16                                   // nop 16
CMU.CMVV.F16 V1, V2                      // 0xA041281
NOP 16                                   // nop 16
CMU.CMVV.F32 V1, V2                      // 0x8041281
NOP 16                                   // nop 16
CMU.CMVV.I16 V1, V2                      // 0x3041281
NOP 16                                   // nop 16
CMU.CMVV.I32 V1, V2                      // 0x1041281
NOP 16                                   // nop 16
CMU.CMVV.I8 V1, V2                       // 0x5041281
NOP 16                                   // nop 16
CMU.CMVV.U16 V1, V2                      // 0x2041281
NOP 16                                   // nop 16
CMU.CMVV.U32 V1, V2                      // 0x41281
NOP 16                                   // nop 16
CMU.CMVV.U8 V1, V2                       // 0x4041281
NOP 16                                   // nop 16
CMU.CMVV.U8F V1, V2                      // 0xC041281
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
CMU.CPII I1, I2                          // 0x22481
NOP 16                                   // nop 16
CMU.CPII.F16H.F32 I1, I2                 // 0xE822481
NOP 16                                   // nop 16
CMU.CPII.F16.I16S I1, I2                 // 0x2022481
NOP 16                                   // nop 16
CMU.CPII.F16.I32S I1, I2                 // 0x3022481
NOP 16                                   // nop 16
CMU.CPII.F16.I8S I1, I2                  // 0x1822481
NOP 16                                   // nop 16
CMU.CPII.F16L.F32 I1, I2                 // 0xF022481
NOP 16                                   // nop 16
CMU.CPII.F16.U8FS I1, I2                 // 0x822481
NOP 16                                   // nop 16
CMU.CPII.F32.F16 I1, I2                  // 0xF822481
NOP 16                                   // nop 16
CMU.CPII.F32.I16S I1, I2                 // 0x2822481
NOP 16                                   // nop 16
CMU.CPII.F32.I32S I1, I2                 // 0x3822481
NOP 16                                   // nop 16
CMU.CPII.F32.U8FS I1, I2                 // 0x1022481
NOP 16                                   // nop 16
CMU.CPII.I16.F16 I1, I2                  // 0x6022481
NOP 16                                   // nop 16
CMU.CPII.I16.F32 I1, I2                  // 0x6822481
NOP 16                                   // nop 16
CMU.CPII.I16.I32 I1, I2                  // 0xA022481
NOP 16                                   // nop 16
CMU.CPII.I16.I8S I1, I2                  // 0xB822481
NOP 16                                   // nop 16
CMU.CPII.I32.F16 I1, I2                  // 0x7022481
NOP 16                                   // nop 16
CMU.CPII.I32.F32 I1, I2                  // 0x7822481
NOP 16                                   // nop 16
CMU.CPII.I32.I16S I1, I2                 // 0xB022481
NOP 16                                   // nop 16
CMU.CPII.I32.I8S I1, I2                  // 0xC022481
NOP 16                                   // nop 16
CMU.CPII.I8.F16 I1, I2                   // 0x5822481
NOP 16                                   // nop 16
CMU.CPII.I8.I16 I1, I2                   // 0x9822481
NOP 16                                   // nop 16
CMU.CPII.I8.I32 I1, I2                   // 0xA822481
NOP 16                                   // nop 16
CMU.CPII.U16.U8S I1, I2                  // 0xD022481
NOP 16                                   // nop 16
CMU.CPII.U32.U16S I1, I2                 // 0xC822481
NOP 16                                   // nop 16
CMU.CPII.U32.U8S I1, I2                  // 0xD822481
NOP 16                                   // nop 16
CMU.CPII.U8F.F16 I1, I2                  // 0x4822481
NOP 16                                   // nop 16
CMU.CPII.U8F.F32 I1, I2                  // 0x5022481
NOP 16                                   // nop 16
CMU.CPII.U8.U16 I1, I2                   // 0x9022481
NOP 16                                   // nop 16
CMU.CPIT 1, I2                           // 0x22C41
NOP 16                                   // nop 16
CMU.CPIT.END I_AE, I2                    // 0x9E2C41 // warning 35: Implementation limitation: instruction CMU.CPIT.END not configured in analyzer table
NOP 16                                   // nop 16
CMU.CPIT.OR I_AE, I2                     // 0x5E2C41 // warning 35: Implementation limitation: instruction CMU.CPIT.OR not configured in analyzer table
NOP 16                                   // nop 16
CMU.CPIV V1.1, I2                        // 0x2022E81
NOP 16                                   // nop 16
CMU.CPIVD V1.1, I2                       // 0x2422E81
NOP 16                                   // nop 16
CMU.CPIVR.I16.F16 V1, I2                 // 0x8022781
NOP 16                                   // nop 16
CMU.CPIVR.I16.F32 V1, I2                 // 0xA022781
NOP 16                                   // nop 16
CMU.CPIVR.I32.F16 V1, I2                 // 0xC022781
NOP 16                                   // nop 16
CMU.CPIVR.I32.F32 V1, I2                 // 0xE022781
NOP 16                                   // nop 16
CMU.CPIVR.I8.F16 V1, I2                  // 0x6022781
NOP 16                                   // nop 16
CMU.CPIVR.U8F.F16 V1, I2                 // 0x2022781
NOP 16                                   // nop 16
CMU.CPIVR.U8F.F32 V1, I2                 // 0x4022781
NOP 16                                   // nop 16
CMU.CPIVR.X16 V1, I2                     // 0x822781
NOP 16                                   // nop 16
CMU.CPIVR.X32 V1, I2                     // 0x22781
NOP 16                                   // nop 16
CMU.CPIVR.X8 V1, I2                      // 0x1022781
NOP 16                                   // nop 16
CMU.CPIV.X16 V1.1, I2.1                  // 0x2822E81
NOP 16                                   // nop 16
CMU.CPIV.X32 V1.1, I2                    // 0x2022E81
NOP 16                                   // nop 16
CMU.CPTI I1, 1                           // 0x21D41
NOP 16                                   // nop 16
CMU.CPVCR V1, V2.1                       // 0x2022981
NOP 16                                   // nop 16
CMU.CPVCR.X16 V1.1, V2.1                 // 0x2822981
NOP 16                                   // nop 16
CMU.CPVCR.X32 V1, V2.1                   // 0x2022981
NOP 16                                   // nop 16
CMU.CPVI I1, V2.1                        // 0x2022F81
NOP 16                                   // nop 16
CMU.CPVID I1, V2.1                       // 0x2422F81
NOP 16                                   // nop 16
CMU.CPVI.X16 I1.1, V2.1                  // 0x2822F81
NOP 16                                   // nop 16
CMU.CPVI.X32 I1, V2.1                    // 0x2022F81
NOP 16                                   // nop 16
CMU.CPVRC V1.1, V2                       // 0x2022881
NOP 16                                   // nop 16
CMU.CPVRC.X16 V1.1, V2.1                 // 0x2822881
NOP 16                                   // nop 16
CMU.CPVRC.X32 V1.1, V2                   // 0x2022881
NOP 16                                   // nop 16
CMU.CPVV V1, V2                          // 0x22681
NOP 16                                   // nop 16
CMU.CPVV.F16H.F32 V1, V2                 // 0xE822681
NOP 16                                   // nop 16
CMU.CPVV.F16.I16S V1, V2                 // 0x2022681
NOP 16                                   // nop 16
CMU.CPVV.F16.I32S V1, V2                 // 0x3022681
NOP 16                                   // nop 16
CMU.CPVV.F16.I8S V1, V2                  // 0x1822681
NOP 16                                   // nop 16
CMU.CPVV.F16L.F32 V1, V2                 // 0xF022681
NOP 16                                   // nop 16
CMU.CPVV.F16.U8FS V1, V2                 // 0x822681
NOP 16                                   // nop 16
CMU.CPVV.F32.F16 V1, V2                  // 0xF822681
NOP 16                                   // nop 16
CMU.CPVV.F32.I16S V1, V2                 // 0x2822681
NOP 16                                   // nop 16
CMU.CPVV.F32.I32S V1, V2                 // 0x3822681
NOP 16                                   // nop 16
CMU.CPVV.F32.U8FS V1, V2                 // 0x1022681
NOP 16                                   // nop 16
CMU.CPVV.I16.F16 V1, V2                  // 0x6022681
NOP 16                                   // nop 16
CMU.CPVV.I16.F32 V1, V2                  // 0x6822681
NOP 16                                   // nop 16
CMU.CPVV.I16.I32 V1, V2                  // 0xA022681
NOP 16                                   // nop 16
CMU.CPVV.I16.I8S V1, V2                  // 0xB822681
NOP 16                                   // nop 16
CMU.CPVV.I32.F16 V1, V2                  // 0x7022681
NOP 16                                   // nop 16
CMU.CPVV.I32.F32 V1, V2                  // 0x7822681
NOP 16                                   // nop 16
CMU.CPVV.I32.I16S V1, V2                 // 0xB022681
NOP 16                                   // nop 16
CMU.CPVV.I32.I8S V1, V2                  // 0xC022681
NOP 16                                   // nop 16
CMU.CPVV.I8.F16 V1, V2                   // 0x5822681
NOP 16                                   // nop 16
CMU.CPVV.I8.I16 V1, V2                   // 0x9822681
NOP 16                                   // nop 16
CMU.CPVV.I8.I32 V1, V2                   // 0xA822681
NOP 16                                   // nop 16
CMU.CPVV.U16.U8S V1, V2                  // 0xD022681
NOP 16                                   // nop 16
CMU.CPVV.U32.U16S V1, V2                 // 0xC822681
NOP 16                                   // nop 16
CMU.CPVV.U32.U8S V1, V2                  // 0xD822681
NOP 16                                   // nop 16
CMU.CPVV.U8F.F16 V1, V2                  // 0x4822681
NOP 16                                   // nop 16
CMU.CPVV.U8F.F32 V1, V2                  // 0x5022681
NOP 16                                   // nop 16
CMU.CPVV.U8.U16 V1, V2                   // 0x9022681
NOP 16                                   // nop 16
CMU.CPZT 1, 1                            // 0x420141
NOP 16                                   // nop 16
CMU.CPZV V1, 1                           // 0x430141
NOP 16                                   // nop 16
CMU.LUT.I16 I1, I2, 1                    // 0xA822B81
NOP 16                                   // nop 16
CMU.LUT.I32 I1, I2, 1                    // 0x8822B81
NOP 16                                   // nop 16
CMU.LUT.I8 I1, I2, 1                     // 0xC822B81
NOP 16                                   // nop 16
CMU.LUTR.X16 I1, I2.1                    // 0x2822C81
NOP 16                                   // nop 16
CMU.LUTR.X32 I1, I2                      // 0x22C81
NOP 16                                   // nop 16
CMU.LUTR.X8 I1, I2.1                     // 0x4822C81
NOP 16                                   // nop 16
CMU.LUT.U16 I1, I2, 1                    // 0x2822B81
NOP 16                                   // nop 16
CMU.LUT.U32 I1, I2, 1                    // 0x822B81
NOP 16                                   // nop 16
CMU.LUT.U8 I1, I2, 1                     // 0x4822B81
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
CMU.ROT4L V1, V2                         // 0x822E41
NOP 16                                   // nop 16
CMU.ROT4R V1, V2                         // 0xC22E41
NOP 16                                   // nop 16
CMU.SHLIV.X16 V1, V2, I3                 // 0x84439C1
NOP 16                                   // nop 16
CMU.SHLIV.X32 V1, V2, I3                 // 0x4439C1
NOP 16                                   // nop 16
CMU.SHLIV.X8 V1, V2, I3                  // 0x104439C1
NOP 16                                   // nop 16
CMU.SHRIV.X16 V1, V2, I3                 // 0x284439C1
NOP 16                                   // nop 16
CMU.SHRIV.X32 V1, V2, I3                 // 0x204439C1
NOP 16                                   // nop 16
CMU.SHRIV.X8 V1, V2, I3                  // 0x304439C1
NOP 16                                   // nop 16
CMU.TP4L V1, V2                          // 0x422E41
NOP 16                                   // nop 16
CMU.TP4R V1, V2                          // 0x22E41
NOP 16                                   // nop 16
CMU.VDILV.X16 V1, V2, V3, V4             // 0x1110232C1
NOP 16                                   // nop 16
CMU.VDILV.X32 V1, V2, V3, V4             // 0x110232C1
NOP 16                                   // nop 16
CMU.VDILV.X8 V1, V2, V3, V4              // 0x2110232C1
NOP 16                                   // nop 16
CMU.VILV.X16 V1, V2, V3, V4              // 0x5110232C1
NOP 16                                   // nop 16
CMU.VILV.X32 V1, V2, V3, V4              // 0x4110232C1
NOP 16                                   // nop 16
CMU.VILV.X8 V1, V2, V3, V4               // 0x6110232C1
NOP 16                                   // nop 16
CMU.VNZD.X16 I1, V2, 1                   // 0xA822A81
NOP 16                                   // nop 16
CMU.VNZD.X32 I1, V2, 1                   // 0x8822A81
NOP 16                                   // nop 16
CMU.VNZD.X8 I1, V2, 1                    // 0xC822A81
NOP 16                                   // nop 16
CMU.VNZ.X16 I1, V2, 1                    // 0x2822A81
NOP 16                                   // nop 16
CMU.VNZ.X32 I1, V2, 1                    // 0x822A81
NOP 16                                   // nop 16
CMU.VNZ.X8 I1, V2, 1                     // 0x4822A81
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
CMU.VSZM.WORD V1, V2, [Z1D0]             // 0xC530220C1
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
IAU.CLAMP0 I1, I2, I3                    // 0x18450C6
NOP 16                                   // nop 16
IAU.CLAMP I1, I2, I3                     // 0x118450C6
NOP 16                                   // nop 16
IAU.CMPI I1, 1                           // 0x42646
NOP 16                                   // nop 16
IAU.DECCMP I1, 1                         // 0x842646
NOP 16                                   // nop 16
IAU.FEXTI I1, I2, 1, 1                   // 0x108454C6
NOP 16                                   // nop 16
IAU.FEXTJI I1, I2, I3                    // 0x1845486
NOP 16                                   // nop 16
IAU.FEXTJU I1, I2, I3                    // 0x1845586
NOP 16                                   // nop 16
IAU.FEXTU I1, I2, 1, 1                   // 0x108455C6
NOP 16                                   // nop 16
IAU.FINS I1, I2, 1, 1                    // 0x108452C6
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
LSU0.BYPASS_OFF                          // 0x1A0742
NOP 16                                   // nop 16
LSU0.BYPASS_ON                           // 0x180742
NOP 16                                   // nop 16
LSU0.CFLUSH 1, 1                         // 0x9807C2
NOP 16                                   // nop 16
LSU0.CFLUSH_ALL                          // 0x100742
NOP 16                                   // nop 16
LSU0.CFLUSH_INV_ALL                      // 0x120742
NOP 16                                   // nop 16
LSU0.CINVAL 1, 1                         // 0x9A07C2
NOP 16                                   // nop 16
LSU0.CLOCK_OFF                           // 0x160742
NOP 16                                   // nop 16
LSU0.CLOCK_ON                            // 0x140742
NOP 16                                   // nop 16
LSU0.CP V1.1, I2                         // 0x1441842
NOP 16                                   // nop 16
LSU0.CPFL1 1, 1                          // 0x9207C2
NOP 16                                   // nop 16
LSU0.CPFL1L 1, 1                         // 0x9407C2
NOP 16                                   // nop 16
LSU0.CPFL2 1, 1                          // 0x9607C2
NOP 16                                   // nop 16
LSU0.LD.128.F16.F32 V1, I2               // 0x1041042
NOP 16                                   // nop 16
LSU0.LD.128.I16.I32 V1, I2               // 0x1841042
NOP 16                                   // nop 16
LSU0.LD.128.I8.I16 V1, I2                // 0x2041042
NOP 16                                   // nop 16
LSU0.LD.128.RGB1555 V1, I2               // 0x3441042
NOP 16                                   // nop 16
LSU0.LD.128.RGB4444 V1, I2               // 0x3841042
NOP 16                                   // nop 16
LSU0.LD.128.RGB565 V1, I2                // 0x3041042
NOP 16                                   // nop 16
LSU0.LD.128.U16.U32 V1, I2               // 0x1441042
NOP 16                                   // nop 16
LSU0.LD.128.U8.F16 V1, I2                // 0x841042
NOP 16                                   // nop 16
LSU0.LD.128.U8F.F16 V1, I2               // 0xC41042
NOP 16                                   // nop 16
LSU0.LD.128.U8.U16 V1, I2                // 0x1C41042
NOP 16                                   // nop 16
LSU0.LD.16 I1, I2                        // 0x6841042
NOP 16                                   // nop 16
LSU0.LD.16R V1, I2                       // 0x2841042
NOP 16                                   // nop 16
LSU0.LD.32 I1, I2                        // 0x6441042
NOP 16                                   // nop 16
LSU0.LD.32.I16.I32 I1, I2                // 0x7041042
NOP 16                                   // nop 16
LSU0.LD.32.I8.I32 I1, I2                 // 0x7441042
NOP 16                                   // nop 16
LSU0.LD.32R V1, I2                       // 0x2441042
NOP 16                                   // nop 16
LSU0.LD.32.U16.U32 I1, I2                // 0x7841042
NOP 16                                   // nop 16
LSU0.LD.32.U8.U32 I1, I2                 // 0x7C41042
NOP 16                                   // nop 16
LSU0.LD.64 I1, I2                        // 0x6041042
NOP 16                                   // nop 16
LSU0.LD.64.H V1, I2                      // 0x41042
NOP 16                                   // nop 16
LSU0.LD.64.L V1, I2                      // 0x441042
NOP 16                                   // nop 16
LSU0.LD.8 I1, I2                         // 0x6C41042
NOP 16                                   // nop 16
LSU0.LD.8R V1, I2                        // 0x2C41042
NOP 16                                   // nop 16
LSU0.LDA.16 I1, 1, 1                     // 0x9C10C2
NOP 16                                   // nop 16
LSU0.LDA.32 I1, 1, 1                     // 0x9A10C2
NOP 16                                   // nop 16
LSU0.LDA.64 I1, 1, 1                     // 0x9810C2
NOP 16                                   // nop 16
LSU0.LDA.64.H V1, 1, 1                   // 0x9010C2
NOP 16                                   // nop 16
LSU0.LDA.64.L V1, 1, 1                   // 0x9210C2
NOP 16                                   // nop 16
LSU0.LDA.8 I1, 1, 1                      // 0x9E10C2
NOP 16                                   // nop 16
LSU0.LDCV.X32 V1, I2, I3, 1              // 0x10C41182
NOP 16                                   // nop 16
LSU0.LDI.128.F16.F32 V1, I2, I3          // 0x20C41082
NOP 16                                   // nop 16
LSU0.LDI.128.I16.I32 V1, I2, I3          // 0x30C41082
NOP 16                                   // nop 16
LSU0.LDI.128.I8.I16 V1, I2, I3           // 0x40C41082
NOP 16                                   // nop 16
LSU0.LDI.128.RGB1555 V1, I2, I3          // 0x68C41082
NOP 16                                   // nop 16
LSU0.LDI.128.RGB4444 V1, I2, I3          // 0x70C41082
NOP 16                                   // nop 16
LSU0.LDI.128.RGB565 V1, I2, I3           // 0x60C41082
NOP 16                                   // nop 16
LSU0.LDI.128.U16.U32 V1, I2, I3          // 0x28C41082
NOP 16                                   // nop 16
LSU0.LDI.128.U8.F16 V1, I2, I3           // 0x10C41082
NOP 16                                   // nop 16
LSU0.LDI.128.U8F.F16 V1, I2, I3          // 0x18C41082
NOP 16                                   // nop 16
LSU0.LDI.128.U8.U16 V1, I2, I3           // 0x38C41082
NOP 16                                   // nop 16
LSU0.LDI.16 I1, I2                       // 0xE841042
NOP 16                                   // nop 16
LSU0.LDI.16R V1, I2, I3                  // 0x50C41082
NOP 16                                   // nop 16
LSU0.LDI.32 I1, I2                       // 0xE441042
NOP 16                                   // nop 16
LSU0.LDI.32.I16.I32 I1, I2               // 0xF041042
NOP 16                                   // nop 16
LSU0.LDI.32.I8.I32 I1, I2                // 0xF441042
NOP 16                                   // nop 16
LSU0.LDI.32R V1, I2, I3                  // 0x48C41082
NOP 16                                   // nop 16
LSU0.LDI.32.U16.U32 I1, I2               // 0xF841042
NOP 16                                   // nop 16
LSU0.LDI.32.U8.U32 I1, I2                // 0xFC41042
NOP 16                                   // nop 16
LSU0.LDI.64 I1, I2                       // 0xE041042
NOP 16                                   // nop 16
LSU0.LDI.64.H V1, I2, I3                 // 0xC41082
NOP 16                                   // nop 16
LSU0.LDI.64.L V1, I2, I3                 // 0x8C41082
NOP 16                                   // nop 16
LSU0.LDI.8 I1, I2                        // 0xEC41042
NOP 16                                   // nop 16
LSU0.LDI.8R V1, I2, I3                   // 0x58C41082
NOP 16                                   // nop 16
LSU0.LDIH I1, 1                          // 0x10B82
NOP 16                                   // nop 16
LSU0.LDIL I1, 1                          // 0x10A82
NOP 16                                   // nop 16
LSU0.LDO.16 I1, I2, 1                    // 0x38412C2
NOP 16                                   // nop 16
LSU0.LDO.32 I1, I2, 1                    // 0x34412C2
NOP 16                                   // nop 16
LSU0.LDO.64 I1, I2, 1                    // 0x30412C2
NOP 16                                   // nop 16
LSU0.LDO.64.H V1, I2, 1                  // 0x20412C2
NOP 16                                   // nop 16
LSU0.LDO.64.L V1, I2, 1                  // 0x24412C2
NOP 16                                   // nop 16
LSU0.LDO.8 I1, I2, 1                     // 0x3C412C2
NOP 16                                   // nop 16
LSU0.LDX.128.F16.F32 V1, I2, I3          // 0x20C41882
NOP 16                                   // nop 16
LSU0.LDX.128.I16.I32 V1, I2, I3          // 0x30C41882
NOP 16                                   // nop 16
LSU0.LDX.128.I8.I16 V1, I2, I3           // 0x40C41882
NOP 16                                   // nop 16
LSU0.LDX.128.RGB1555 V1, I2, I3          // 0x68C41882
NOP 16                                   // nop 16
LSU0.LDX.128.RGB4444 V1, I2, I3          // 0x70C41882
NOP 16                                   // nop 16
LSU0.LDX.128.RGB565 V1, I2, I3           // 0x60C41882
NOP 16                                   // nop 16
LSU0.LDX.128.U16.U32 V1, I2, I3          // 0x28C41882
NOP 16                                   // nop 16
LSU0.LDX.128.U8.F16 V1, I2, I3           // 0x10C41882
NOP 16                                   // nop 16
LSU0.LDX.128.U8F.F16 V1, I2, I3          // 0x18C41882
NOP 16                                   // nop 16
LSU0.LDX.128.U8.U16 V1, I2, I3           // 0x38C41882
NOP 16                                   // nop 16
LSU0.LDX.16 I1, I2, I3                   // 0xD0C41882
NOP 16                                   // nop 16
LSU0.LDX.16R V1, I2, I3                  // 0x50C41882
NOP 16                                   // nop 16
LSU0.LDX.32 I1, I2, I3                   // 0xC8C41882
NOP 16                                   // nop 16
LSU0.LDX.32.I16.I32 I1, I2, I3           // 0xE0C41882
NOP 16                                   // nop 16
LSU0.LDX.32.I8.I32 I1, I2, I3            // 0xE8C41882
NOP 16                                   // nop 16
LSU0.LDX.32R V1, I2, I3                  // 0x48C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U16.U32 I1, I2, I3           // 0xF0C41882
NOP 16                                   // nop 16
LSU0.LDX.32.U8.U32 I1, I2, I3            // 0xF8C41882
NOP 16                                   // nop 16
LSU0.LDX.64 I1, I2, I3                   // 0xC0C41882
NOP 16                                   // nop 16
LSU0.LDX.64.H V1, I2, I3                 // 0xC41882
NOP 16                                   // nop 16
LSU0.LDX.64.L V1, I2, I3                 // 0x8C41882
NOP 16                                   // nop 16
LSU0.LDX.8 I1, I2, I3                    // 0xD8C41882
NOP 16                                   // nop 16
LSU0.LDX.8R V1, I2, I3                   // 0x58C41882
NOP 16                                   // nop 16
LSU0.LDXV V1, I2                         // 0x41142
NOP 16                                   // nop 16
LSU0.LDXVI V1, I2, I3                    // 0x8C41142
NOP 16                                   // nop 16
LSU0.ST.128.F16.U8 V1, I2                // 0x841442
NOP 16                                   // nop 16
LSU0.ST.128.F16.U8F V1, I2               // 0xC41442
NOP 16                                   // nop 16
LSU0.ST.128.F32.F16 V1, I2               // 0x1041442
NOP 16                                   // nop 16
LSU0.ST.128.I16.I8 V1, I2                // 0x2041442
NOP 16                                   // nop 16
LSU0.ST.128.I32.I16 V1, I2               // 0x1841442
NOP 16                                   // nop 16
LSU0.ST.128.RGB1555 V1, I2               // 0x3441442
NOP 16                                   // nop 16
LSU0.ST.128.RGB4444 V1, I2               // 0x3841442
NOP 16                                   // nop 16
LSU0.ST.128.RGB565 V1, I2                // 0x3041442
NOP 16                                   // nop 16
LSU0.ST.128.U16.U8 V1, I2                // 0x1C41442
NOP 16                                   // nop 16
LSU0.ST.128.U32.U16 V1, I2               // 0x1441442
NOP 16                                   // nop 16
LSU0.ST.16 I1, I2                        // 0x6841442
NOP 16                                   // nop 16
LSU0.ST.32 I1, I2                        // 0x6441442
NOP 16                                   // nop 16
LSU0.ST.32.I32.I16 I1, I2                // 0x7041442
NOP 16                                   // nop 16
LSU0.ST.32.I32.I8 I1, I2                 // 0x7441442
NOP 16                                   // nop 16
LSU0.ST.32.U32.U16 I1, I2                // 0x7841442
NOP 16                                   // nop 16
LSU0.ST.32.U32.U8 I1, I2                 // 0x7C41442
NOP 16                                   // nop 16
LSU0.ST.64 I1, I2                        // 0x6041442
NOP 16                                   // nop 16
LSU0.ST.64.H V1, I2                      // 0x41442
NOP 16                                   // nop 16
LSU0.ST.64.L V1, I2                      // 0x441442
NOP 16                                   // nop 16
LSU0.ST.8 I1, I2                         // 0x6C41442
NOP 16                                   // nop 16
LSU0.STA.16 I1, 1, 1                     // 0x9C14C2
NOP 16                                   // nop 16
LSU0.STA.32 I1, 1, 1                     // 0x9A14C2
NOP 16                                   // nop 16
LSU0.STA.64 I1, 1, 1                     // 0x9814C2
NOP 16                                   // nop 16
LSU0.STA.64.H V1, 1, 1                   // 0x9014C2
NOP 16                                   // nop 16
LSU0.STA.64.L V1, 1, 1                   // 0x9214C2
NOP 16                                   // nop 16
LSU0.STA.8 I1, 1, 1                      // 0x9E14C2
NOP 16                                   // nop 16
LSU0.STCV.X32 V1, I2, I3, 1              // 0x10C41582
NOP 16                                   // nop 16
LSU0.STI.128.F16.U8 V1, I2, I3           // 0x10C41482
NOP 16                                   // nop 16
LSU0.STI.128.F16.U8F V1, I2, I3          // 0x18C41482
NOP 16                                   // nop 16
LSU0.STI.128.F32.F16 V1, I2, I3          // 0x20C41482
NOP 16                                   // nop 16
LSU0.STI.128.I16.I8 V1, I2, I3           // 0x40C41482
NOP 16                                   // nop 16
LSU0.STI.128.I32.I16 V1, I2, I3          // 0x30C41482
NOP 16                                   // nop 16
LSU0.STI.128.RGB1555 V1, I2, I3          // 0x68C41482
NOP 16                                   // nop 16
LSU0.STI.128.RGB4444 V1, I2, I3          // 0x70C41482
NOP 16                                   // nop 16
LSU0.STI.128.RGB565 V1, I2, I3           // 0x60C41482
NOP 16                                   // nop 16
LSU0.STI.128.U16.U8 V1, I2, I3           // 0x38C41482
NOP 16                                   // nop 16
LSU0.STI.128.U32.U16 V1, I2, I3          // 0x28C41482
NOP 16                                   // nop 16
LSU0.STI.16 I1, I2                       // 0xE841442
NOP 16                                   // nop 16
LSU0.STI.32 I1, I2                       // 0xE441442
NOP 16                                   // nop 16
LSU0.STI.32.I32.I16 I1, I2               // 0xF041442
NOP 16                                   // nop 16
LSU0.STI.32.I32.I8 I1, I2                // 0xF441442
NOP 16                                   // nop 16
LSU0.STI.32.U32.U16 I1, I2               // 0xF841442
NOP 16                                   // nop 16
LSU0.STI.32.U32.U8 I1, I2                // 0xFC41442
NOP 16                                   // nop 16
LSU0.STI.64 I1, I2                       // 0xE041442
NOP 16                                   // nop 16
LSU0.STI.64.H V1, I2, I3                 // 0xC41482
NOP 16                                   // nop 16
LSU0.STI.64.L V1, I2, I3                 // 0x8C41482
NOP 16                                   // nop 16
LSU0.STI.8 I1, I2                        // 0xEC41442
NOP 16                                   // nop 16
LSU0.STO.16 I1, I2, 1                    // 0x38416C2
NOP 16                                   // nop 16
LSU0.STO.32 I1, I2, 1                    // 0x34416C2
NOP 16                                   // nop 16
LSU0.STO.64 I1, I2, 1                    // 0x30416C2
NOP 16                                   // nop 16
LSU0.STO.64.H V1, I2, 1                  // 0x20416C2
NOP 16                                   // nop 16
LSU0.STO.64.L V1, I2, 1                  // 0x24416C2
NOP 16                                   // nop 16
LSU0.STO.8 I1, I2, 1                     // 0x3C416C2
NOP 16                                   // nop 16
LSU0.STX.128.F16.U8 V1, I2, I3           // 0x10C41C82
NOP 16                                   // nop 16
LSU0.STX.128.F16.U8F V1, I2, I3          // 0x18C41C82
NOP 16                                   // nop 16
LSU0.STX.128.F32.F16 V1, I2, I3          // 0x20C41C82
NOP 16                                   // nop 16
LSU0.STX.128.I16.I8 V1, I2, I3           // 0x40C41C82
NOP 16                                   // nop 16
LSU0.STX.128.I32.I16 V1, I2, I3          // 0x30C41C82
NOP 16                                   // nop 16
LSU0.STX.128.RGB1555 V1, I2, I3          // 0x68C41C82
NOP 16                                   // nop 16
LSU0.STX.128.RGB4444 V1, I2, I3          // 0x70C41C82
NOP 16                                   // nop 16
LSU0.STX.128.RGB565 V1, I2, I3           // 0x60C41C82
NOP 16                                   // nop 16
LSU0.STX.128.U16.U8 V1, I2, I3           // 0x38C41C82
NOP 16                                   // nop 16
LSU0.STX.128.U32.U16 V1, I2, I3          // 0x28C41C82
NOP 16                                   // nop 16
LSU0.STX.16 I1, I2, I3                   // 0xD0C41C82
NOP 16                                   // nop 16
LSU0.STX.32 I1, I2, I3                   // 0xC8C41C82
NOP 16                                   // nop 16
LSU0.STX.32.I32.I16 I1, I2, I3           // 0xE0C41C82
NOP 16                                   // nop 16
LSU0.STX.32.I32.I8 I1, I2, I3            // 0xE8C41C82
NOP 16                                   // nop 16
LSU0.STX.32.U32.U16 I1, I2, I3           // 0xF0C41C82
NOP 16                                   // nop 16
LSU0.STX.32.U32.U8 I1, I2, I3            // 0xF8C41C82
NOP 16                                   // nop 16
LSU0.STX.64 I1, I2, I3                   // 0xC0C41C82
NOP 16                                   // nop 16
LSU0.STX.64.H V1, I2, I3                 // 0xC41C82
NOP 16                                   // nop 16
LSU0.STX.64.L V1, I2, I3                 // 0x8C41C82
NOP 16                                   // nop 16
LSU0.STX.8 I1, I2, I3                    // 0xD8C41C82
NOP 16                                   // nop 16
LSU0.STXV V1, I2                         // 0x41542
NOP 16                                   // nop 16
LSU0.STXVI V1, I2, I3                    // 0x8C41542
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU0.SWZC8 [01234567] // 0x22681 // 0x539772FC2
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU0.SWZMC4.BYTE [0123], [UVZ1] // 0x22681 // 0x1B1BAF82
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU0.SWZMC4.WORD [0123], [UVZ1] // 0x22681 // 0x1B1B2F82
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU0.SWZMC8.H [0123], [UVZ1] // 0x22681 // 0x1B053AEC2
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU0.SWZMC8.L [0123], [UVZ1] // 0x22681 // 0x1B0532EC2
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU0.SWZMS4.BYTE [0123], [UVZ1] // 0x4421C // 0x1B1BCF82
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU0.SWZMS4.WORD [0123], [UVZ1] // 0x4421C // 0x1B1B4F82
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU0.SWZMS8.H [0123], [UVZ1] // 0x4421C // 0x1B053CEC2
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU0.SWZMS8.L [0123], [UVZ1] // 0x4421C // 0x1B0534EC2
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU0.SWZMV4.BYTE [0123], [UVZ1] // 0x1844033 // 0x1B1B9F82
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU0.SWZMV4.WORD [0123], [UVZ1] // 0x1844033 // 0x1B1B1F82
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU0.SWZMV8.H [0123], [UVZ1] // 0x1844033 // 0x1B0539EC2
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU0.SWZMV8.L [0123], [UVZ1] // 0x1844033 // 0x1B0531EC2
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU0.SWZS8 [01234567] // 0x4421C // 0x539774FC2
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU0.SWZV8 [01234567] // 0x1844033 // 0x539771FC2
NOP 16                                   // nop 16
LSU1.BYPASS_OFF                          // 0x1A0749
NOP 16                                   // nop 16
LSU1.BYPASS_ON                           // 0x180749
NOP 16                                   // nop 16
LSU1.CFLUSH 1, 1                         // 0x9807C9
NOP 16                                   // nop 16
LSU1.CFLUSH_ALL                          // 0x100749
NOP 16                                   // nop 16
LSU1.CFLUSH_INV_ALL                      // 0x120749
NOP 16                                   // nop 16
LSU1.CINVAL 1, 1                         // 0x9A07C9
NOP 16                                   // nop 16
LSU1.CLOCK_OFF                           // 0x160749
NOP 16                                   // nop 16
LSU1.CLOCK_ON                            // 0x140749
NOP 16                                   // nop 16
LSU1.CP V1.1, I2                         // 0x1441849
NOP 16                                   // nop 16
LSU1.CPFL1 1, 1                          // 0x9207C9
NOP 16                                   // nop 16
LSU1.CPFL1L 1, 1                         // 0x9407C9
NOP 16                                   // nop 16
LSU1.CPFL2 1, 1                          // 0x9607C9
NOP 16                                   // nop 16
LSU1.LD.128.F16.F32 V1, I2               // 0x1041049
NOP 16                                   // nop 16
LSU1.LD.128.I16.I32 V1, I2               // 0x1841049
NOP 16                                   // nop 16
LSU1.LD.128.I8.I16 V1, I2                // 0x2041049
NOP 16                                   // nop 16
LSU1.LD.128.RGB1555 V1, I2               // 0x3441049
NOP 16                                   // nop 16
LSU1.LD.128.RGB4444 V1, I2               // 0x3841049
NOP 16                                   // nop 16
LSU1.LD.128.RGB565 V1, I2                // 0x3041049
NOP 16                                   // nop 16
LSU1.LD.128.U16.U32 V1, I2               // 0x1441049
NOP 16                                   // nop 16
LSU1.LD.128.U8.F16 V1, I2                // 0x841049
NOP 16                                   // nop 16
LSU1.LD.128.U8F.F16 V1, I2               // 0xC41049
NOP 16                                   // nop 16
LSU1.LD.128.U8.U16 V1, I2                // 0x1C41049
NOP 16                                   // nop 16
LSU1.LD.16 I1, I2                        // 0x6841049
NOP 16                                   // nop 16
LSU1.LD.16R V1, I2                       // 0x2841049
NOP 16                                   // nop 16
LSU1.LD.32 I1, I2                        // 0x6441049
NOP 16                                   // nop 16
LSU1.LD.32.I16.I32 I1, I2                // 0x7041049
NOP 16                                   // nop 16
LSU1.LD.32.I8.I32 I1, I2                 // 0x7441049
NOP 16                                   // nop 16
LSU1.LD.32R V1, I2                       // 0x2441049
NOP 16                                   // nop 16
LSU1.LD.32.U16.U32 I1, I2                // 0x7841049
NOP 16                                   // nop 16
LSU1.LD.32.U8.U32 I1, I2                 // 0x7C41049
NOP 16                                   // nop 16
LSU1.LD.64 I1, I2                        // 0x6041049
NOP 16                                   // nop 16
LSU1.LD.64.H V1, I2                      // 0x41049
NOP 16                                   // nop 16
LSU1.LD.64.L V1, I2                      // 0x441049
NOP 16                                   // nop 16
LSU1.LD.8 I1, I2                         // 0x6C41049
NOP 16                                   // nop 16
LSU1.LD.8R V1, I2                        // 0x2C41049
NOP 16                                   // nop 16
LSU1.LDA.16 I1, 1, 1                     // 0x9C10C9
NOP 16                                   // nop 16
LSU1.LDA.32 I1, 1, 1                     // 0x9A10C9
NOP 16                                   // nop 16
LSU1.LDA.64 I1, 1, 1                     // 0x9810C9
NOP 16                                   // nop 16
LSU1.LDA.64.H V1, 1, 1                   // 0x9010C9
NOP 16                                   // nop 16
LSU1.LDA.64.L V1, 1, 1                   // 0x9210C9
NOP 16                                   // nop 16
LSU1.LDA.8 I1, 1, 1                      // 0x9E10C9
NOP 16                                   // nop 16
LSU1.LDCV.X32 V1, I2, I3, 1              // 0x10C41189
NOP 16                                   // nop 16
LSU1.LDD64.H V1, I2                      // 0x41249 // warning 35: Implementation limitation: instruction LSU1.LDD64.H not configured in analyzer table
NOP 16                                   // nop 16
LSU1.LDI.128.F16.F32 V1, I2, I3          // 0x20C41089
NOP 16                                   // nop 16
LSU1.LDI.128.I16.I32 V1, I2, I3          // 0x30C41089
NOP 16                                   // nop 16
LSU1.LDI.128.I8.I16 V1, I2, I3           // 0x40C41089
NOP 16                                   // nop 16
LSU1.LDI.128.RGB1555 V1, I2, I3          // 0x68C41089
NOP 16                                   // nop 16
LSU1.LDI.128.RGB4444 V1, I2, I3          // 0x70C41089
NOP 16                                   // nop 16
LSU1.LDI.128.RGB565 V1, I2, I3           // 0x60C41089
NOP 16                                   // nop 16
LSU1.LDI.128.U16.U32 V1, I2, I3          // 0x28C41089
NOP 16                                   // nop 16
LSU1.LDI.128.U8.F16 V1, I2, I3           // 0x10C41089
NOP 16                                   // nop 16
LSU1.LDI.128.U8F.F16 V1, I2, I3          // 0x18C41089
NOP 16                                   // nop 16
LSU1.LDI.128.U8.U16 V1, I2, I3           // 0x38C41089
NOP 16                                   // nop 16
LSU1.LDI.16 I1, I2                       // 0xE841049
NOP 16                                   // nop 16
LSU1.LDI.16R V1, I2, I3                  // 0x50C41089
NOP 16                                   // nop 16
LSU1.LDI.32 I1, I2                       // 0xE441049
NOP 16                                   // nop 16
LSU1.LDI.32.I16.I32 I1, I2               // 0xF041049
NOP 16                                   // nop 16
LSU1.LDI.32.I8.I32 I1, I2                // 0xF441049
NOP 16                                   // nop 16
LSU1.LDI.32R V1, I2, I3                  // 0x48C41089
NOP 16                                   // nop 16
LSU1.LDI.32.U16.U32 I1, I2               // 0xF841049
NOP 16                                   // nop 16
LSU1.LDI.32.U8.U32 I1, I2                // 0xFC41049
NOP 16                                   // nop 16
LSU1.LDI.64 I1, I2                       // 0xE041049
NOP 16                                   // nop 16
LSU1.LDI.64.H V1, I2, I3                 // 0xC41089
NOP 16                                   // nop 16
LSU1.LDI.64.L V1, I2, I3                 // 0x8C41089
NOP 16                                   // nop 16
LSU1.LDI.8 I1, I2                        // 0xEC41049
NOP 16                                   // nop 16
LSU1.LDI.8R V1, I2, I3                   // 0x58C41089
NOP 16                                   // nop 16
LSU1.LDIH I1, 1                          // 0x10B89
NOP 16                                   // nop 16
LSU1.LDIL I1, 1                          // 0x10A89
NOP 16                                   // nop 16
LSU1.LDO.16 I1, I2, 1                    // 0x38412C9
NOP 16                                   // nop 16
LSU1.LDO.32 I1, I2, 1                    // 0x34412C9
NOP 16                                   // nop 16
LSU1.LDO.64 I1, I2, 1                    // 0x30412C9
NOP 16                                   // nop 16
LSU1.LDO.64.H V1, I2, 1                  // 0x20412C9
NOP 16                                   // nop 16
LSU1.LDO.64.L V1, I2, 1                  // 0x24412C9
NOP 16                                   // nop 16
LSU1.LDO.8 I1, I2, 1                     // 0x3C412C9
NOP 16                                   // nop 16
LSU1.LDX.128.F16.F32 V1, I2, I3          // 0x20C41889
NOP 16                                   // nop 16
LSU1.LDX.128.I16.I32 V1, I2, I3          // 0x30C41889
NOP 16                                   // nop 16
LSU1.LDX.128.I8.I16 V1, I2, I3           // 0x40C41889
NOP 16                                   // nop 16
LSU1.LDX.128.RGB1555 V1, I2, I3          // 0x68C41889
NOP 16                                   // nop 16
LSU1.LDX.128.RGB4444 V1, I2, I3          // 0x70C41889
NOP 16                                   // nop 16
LSU1.LDX.128.RGB565 V1, I2, I3           // 0x60C41889
NOP 16                                   // nop 16
LSU1.LDX.128.U16.U32 V1, I2, I3          // 0x28C41889
NOP 16                                   // nop 16
LSU1.LDX.128.U8.F16 V1, I2, I3           // 0x10C41889
NOP 16                                   // nop 16
LSU1.LDX.128.U8F.F16 V1, I2, I3          // 0x18C41889
NOP 16                                   // nop 16
LSU1.LDX.128.U8.U16 V1, I2, I3           // 0x38C41889
NOP 16                                   // nop 16
LSU1.LDX.16 I1, I2, I3                   // 0xD0C41889
NOP 16                                   // nop 16
LSU1.LDX.16R V1, I2, I3                  // 0x50C41889
NOP 16                                   // nop 16
LSU1.LDX.32 I1, I2, I3                   // 0xC8C41889
NOP 16                                   // nop 16
LSU1.LDX.32.I16.I32 I1, I2, I3           // 0xE0C41889
NOP 16                                   // nop 16
LSU1.LDX.32.I8.I32 I1, I2, I3            // 0xE8C41889
NOP 16                                   // nop 16
LSU1.LDX.32R V1, I2, I3                  // 0x48C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U16.U32 I1, I2, I3           // 0xF0C41889
NOP 16                                   // nop 16
LSU1.LDX.32.U8.U32 I1, I2, I3            // 0xF8C41889
NOP 16                                   // nop 16
LSU1.LDX.64 I1, I2, I3                   // 0xC0C41889
NOP 16                                   // nop 16
LSU1.LDX.64.H V1, I2, I3                 // 0xC41889
NOP 16                                   // nop 16
LSU1.LDX.64.L V1, I2, I3                 // 0x8C41889
NOP 16                                   // nop 16
LSU1.LDX.8 I1, I2, I3                    // 0xD8C41889
NOP 16                                   // nop 16
LSU1.LDX.8R V1, I2, I3                   // 0x58C41889
NOP 16                                   // nop 16
LSU1.LDXV V1, I2                         // 0x41149
NOP 16                                   // nop 16
LSU1.LDXVI V1, I2, I3                    // 0x8C41149
NOP 16                                   // nop 16
LSU1.ST.128.F16.U8 V1, I2                // 0x841449
NOP 16                                   // nop 16
LSU1.ST.128.F16.U8F V1, I2               // 0xC41449
NOP 16                                   // nop 16
LSU1.ST.128.F32.F16 V1, I2               // 0x1041449
NOP 16                                   // nop 16
LSU1.ST.128.I16.I8 V1, I2                // 0x2041449
NOP 16                                   // nop 16
LSU1.ST.128.I32.I16 V1, I2               // 0x1841449
NOP 16                                   // nop 16
LSU1.ST.128.RGB1555 V1, I2               // 0x3441449
NOP 16                                   // nop 16
LSU1.ST.128.RGB4444 V1, I2               // 0x3841449
NOP 16                                   // nop 16
LSU1.ST.128.RGB565 V1, I2                // 0x3041449
NOP 16                                   // nop 16
LSU1.ST.128.U16.U8 V1, I2                // 0x1C41449
NOP 16                                   // nop 16
LSU1.ST.128.U32.U16 V1, I2               // 0x1441449
NOP 16                                   // nop 16
LSU1.ST.16 I1, I2                        // 0x6841449
NOP 16                                   // nop 16
LSU1.ST.32 I1, I2                        // 0x6441449
NOP 16                                   // nop 16
LSU1.ST.32.I32.I16 I1, I2                // 0x7041449
NOP 16                                   // nop 16
LSU1.ST.32.I32.I8 I1, I2                 // 0x7441449
NOP 16                                   // nop 16
LSU1.ST.32.U32.U16 I1, I2                // 0x7841449
NOP 16                                   // nop 16
LSU1.ST.32.U32.U8 I1, I2                 // 0x7C41449
NOP 16                                   // nop 16
LSU1.ST.64 I1, I2                        // 0x6041449
NOP 16                                   // nop 16
LSU1.ST.64.H V1, I2                      // 0x41449
NOP 16                                   // nop 16
LSU1.ST.64.L V1, I2                      // 0x441449
NOP 16                                   // nop 16
LSU1.ST.8 I1, I2                         // 0x6C41449
NOP 16                                   // nop 16
LSU1.STA.16 I1, 1, 1                     // 0x9C14C9
NOP 16                                   // nop 16
LSU1.STA.32 I1, 1, 1                     // 0x9A14C9
NOP 16                                   // nop 16
LSU1.STA.64 I1, 1, 1                     // 0x9814C9
NOP 16                                   // nop 16
LSU1.STA.64.H V1, 1, 1                   // 0x9014C9
NOP 16                                   // nop 16
LSU1.STA.64.L V1, 1, 1                   // 0x9214C9
NOP 16                                   // nop 16
LSU1.STA.8 I1, 1, 1                      // 0x9E14C9
NOP 16                                   // nop 16
LSU1.STCV.X32 V1, I2, I3, 1              // 0x10C41589
NOP 16                                   // nop 16
LSU1.STI.128.F16.U8 V1, I2, I3           // 0x10C41489
NOP 16                                   // nop 16
LSU1.STI.128.F16.U8F V1, I2, I3          // 0x18C41489
NOP 16                                   // nop 16
LSU1.STI.128.F32.F16 V1, I2, I3          // 0x20C41489
NOP 16                                   // nop 16
LSU1.STI.128.I16.I8 V1, I2, I3           // 0x40C41489
NOP 16                                   // nop 16
LSU1.STI.128.I32.I16 V1, I2, I3          // 0x30C41489
NOP 16                                   // nop 16
LSU1.STI.128.RGB1555 V1, I2, I3          // 0x68C41489
NOP 16                                   // nop 16
LSU1.STI.128.RGB4444 V1, I2, I3          // 0x70C41489
NOP 16                                   // nop 16
LSU1.STI.128.RGB565 V1, I2, I3           // 0x60C41489
NOP 16                                   // nop 16
LSU1.STI.128.U16.U8 V1, I2, I3           // 0x38C41489
NOP 16                                   // nop 16
LSU1.STI.128.U32.U16 V1, I2, I3          // 0x28C41489
NOP 16                                   // nop 16
LSU1.STI.16 I1, I2                       // 0xE841449
NOP 16                                   // nop 16
LSU1.STI.32 I1, I2                       // 0xE441449
NOP 16                                   // nop 16
LSU1.STI.32.I32.I16 I1, I2               // 0xF041449
NOP 16                                   // nop 16
LSU1.STI.32.I32.I8 I1, I2                // 0xF441449
NOP 16                                   // nop 16
LSU1.STI.32.U32.U16 I1, I2               // 0xF841449
NOP 16                                   // nop 16
LSU1.STI.32.U32.U8 I1, I2                // 0xFC41449
NOP 16                                   // nop 16
LSU1.STI.64 I1, I2                       // 0xE041449
NOP 16                                   // nop 16
LSU1.STI.64.H V1, I2, I3                 // 0xC41489
NOP 16                                   // nop 16
LSU1.STI.64.L V1, I2, I3                 // 0x8C41489
NOP 16                                   // nop 16
LSU1.STI.8 I1, I2                        // 0xEC41449
NOP 16                                   // nop 16
LSU1.STO.16 I1, I2, 1                    // 0x38416C9
NOP 16                                   // nop 16
LSU1.STO.32 I1, I2, 1                    // 0x34416C9
NOP 16                                   // nop 16
LSU1.STO.64 I1, I2, 1                    // 0x30416C9
NOP 16                                   // nop 16
LSU1.STO.64.H V1, I2, 1                  // 0x20416C9
NOP 16                                   // nop 16
LSU1.STO.64.L V1, I2, 1                  // 0x24416C9
NOP 16                                   // nop 16
LSU1.STO.8 I1, I2, 1                     // 0x3C416C9
NOP 16                                   // nop 16
LSU1.STX.128.F16.U8 V1, I2, I3           // 0x10C41C89
NOP 16                                   // nop 16
LSU1.STX.128.F16.U8F V1, I2, I3          // 0x18C41C89
NOP 16                                   // nop 16
LSU1.STX.128.F32.F16 V1, I2, I3          // 0x20C41C89
NOP 16                                   // nop 16
LSU1.STX.128.I16.I8 V1, I2, I3           // 0x40C41C89
NOP 16                                   // nop 16
LSU1.STX.128.I32.I16 V1, I2, I3          // 0x30C41C89
NOP 16                                   // nop 16
LSU1.STX.128.RGB1555 V1, I2, I3          // 0x68C41C89
NOP 16                                   // nop 16
LSU1.STX.128.RGB4444 V1, I2, I3          // 0x70C41C89
NOP 16                                   // nop 16
LSU1.STX.128.RGB565 V1, I2, I3           // 0x60C41C89
NOP 16                                   // nop 16
LSU1.STX.128.U16.U8 V1, I2, I3           // 0x38C41C89
NOP 16                                   // nop 16
LSU1.STX.128.U32.U16 V1, I2, I3          // 0x28C41C89
NOP 16                                   // nop 16
LSU1.STX.16 I1, I2, I3                   // 0xD0C41C89
NOP 16                                   // nop 16
LSU1.STX.32 I1, I2, I3                   // 0xC8C41C89
NOP 16                                   // nop 16
LSU1.STX.32.I32.I16 I1, I2, I3           // 0xE0C41C89
NOP 16                                   // nop 16
LSU1.STX.32.I32.I8 I1, I2, I3            // 0xE8C41C89
NOP 16                                   // nop 16
LSU1.STX.32.U32.U16 I1, I2, I3           // 0xF0C41C89
NOP 16                                   // nop 16
LSU1.STX.32.U32.U8 I1, I2, I3            // 0xF8C41C89
NOP 16                                   // nop 16
LSU1.STX.64 I1, I2, I3                   // 0xC0C41C89
NOP 16                                   // nop 16
LSU1.STX.64.H V1, I2, I3                 // 0xC41C89
NOP 16                                   // nop 16
LSU1.STX.64.L V1, I2, I3                 // 0x8C41C89
NOP 16                                   // nop 16
LSU1.STX.8 I1, I2, I3                    // 0xD8C41C89
NOP 16                                   // nop 16
LSU1.STXV V1, I2                         // 0x41549
NOP 16                                   // nop 16
LSU1.STXVI V1, I2, I3                    // 0x8C41549
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU1.SWZC8 [01234567] // 0x22681 // 0x539772FC9
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU1.SWZMC4.BYTE [0123], [UVZ1] // 0x22681 // 0x1B1BAF89
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU1.SWZMC4.WORD [0123], [UVZ1] // 0x22681 // 0x1B1B2F89
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU1.SWZMC8.H [0123], [UVZ1] // 0x22681 // 0x1B053AEC9
NOP 16                                   // nop 16
CMU.CPVV V1, V2 || LSU1.SWZMC8.L [0123], [UVZ1] // 0x22681 // 0x1B0532EC9
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU1.SWZMS4.BYTE [0123], [UVZ1] // 0x4421C // 0x1B1BCF89
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU1.SWZMS4.WORD [0123], [UVZ1] // 0x4421C // 0x1B1B4F89
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU1.SWZMS8.H [0123], [UVZ1] // 0x4421C // 0x1B053CEC9
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU1.SWZMS8.L [0123], [UVZ1] // 0x4421C // 0x1B0534EC9
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU1.SWZMV4.BYTE [0123], [UVZ1] // 0x1844033 // 0x1B1B9F89
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU1.SWZMV4.WORD [0123], [UVZ1] // 0x1844033 // 0x1B1B1F89
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU1.SWZMV8.H [0123], [UVZ1] // 0x1844033 // 0x1B0539EC9
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU1.SWZMV8.L [0123], [UVZ1] // 0x1844033 // 0x1B0531EC9
NOP 16                                   // nop 16
SAU.SUMC I1, V2 || LSU1.SWZS8 [01234567] // 0x4421C // 0x539774FC9
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3 || LSU1.SWZV8 [01234567] // 0x1844033 // 0x539771FC9
NOP 16                                   // nop 16
PEU.ANDACC                               // 0x245
NOP 16                                   // nop 16
PEU.HOLD                                 // 0x45
NOP 16                                   // nop 16
PEU.ORACC                                // 0x345
NOP 16                                   // nop 16
PEU.PC16C.AND 1                          // 0x611C5
NOP 16                                   // nop 16
PEU.PC16C.OR 1                           // 0xE11C5
NOP 16                                   // nop 16
PEU.PC1C 1                               // 0x1B85
NOP 16                                   // nop 16
PEU.PC1I 1                               // 0x1985
NOP 16                                   // nop 16
PEU.PC1S 1                               // 0x1A85
NOP 16                                   // nop 16
PEU.PC2C.AND 1                           // 0x11C5
NOP 16                                   // nop 16
PEU.PC2C.OR 1                            // 0x811C5
NOP 16                                   // nop 16
PEU.PC2S.AND 1                           // 0x10C5
NOP 16                                   // nop 16
PEU.PC2S.OR 1                            // 0x810C5
NOP 16                                   // nop 16
PEU.PC4C.AND 1                           // 0x211C5
NOP 16                                   // nop 16
PEU.PC4C.OR 1                            // 0xA11C5
NOP 16                                   // nop 16
PEU.PC4S.AND 1                           // 0x210C5
NOP 16                                   // nop 16
PEU.PC4S.OR 1                            // 0xA10C5
NOP 16                                   // nop 16
PEU.PC8C.AND 1                           // 0x411C5
NOP 16                                   // nop 16
PEU.PC8C.OR 1                            // 0xC11C5
NOP 16                                   // nop 16
PEU.PCC0I.AND 1, 1                       // 0x94C5
NOP 16                                   // nop 16
PEU.PCC0I.OR 1, 1                        // 0x894C5
NOP 16                                   // nop 16
PEU.PCC1I.AND 1, 1                       // 0x494C5
NOP 16                                   // nop 16
PEU.PCC1I.OR 1, 1                        // 0xC94C5
NOP 16                                   // nop 16
PEU.PCCX.EQ 1                            // 0x55C5
NOP 16                                   // nop 16
PEU.PCCX.NEQ 1                           // 0x45C5
NOP 16                                   // nop 16
PEU.PCIX.EQ 1                            // 0x75C5
NOP 16                                   // nop 16
PEU.PCIX.NEQ 1                           // 0x65C5
NOP 16                                   // nop 16
PEU.PCXC 1, 1                            // 0x113C5
NOP 16                                   // nop 16
PEU.PCXS 1, 1                            // 0x112C5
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
PEU.PVEN8 1                              // 0x1DC5
NOP 16                                   // nop 16
PEU.PVEN8C 1                             // 0x1EC5
NOP 16                                   // nop 16
PEU.PVL016 1                             // 0x61BC5
NOP 16                                   // nop 16
PEU.PVL032 1                             // 0x21BC5
NOP 16                                   // nop 16
PEU.PVL08 1                              // 0xA1BC5
NOP 16                                   // nop 16
PEU.PVL116 1                             // 0x71BC5
NOP 16                                   // nop 16
PEU.PVL132 1                             // 0x31BC5
NOP 16                                   // nop 16
PEU.PVL18 1                              // 0xB1BC5
NOP 16                                   // nop 16
PEU.PVS16 1                              // 0x51BC5
NOP 16                                   // nop 16
PEU.PVS32 1                              // 0x11BC5
NOP 16                                   // nop 16
PEU.PVS8 1                               // 0x91BC5
NOP 16                                   // nop 16
PEU.PVV16 1                              // 0x41BC5
NOP 16                                   // nop 16
PEU.PVV32 1                              // 0x1BC5
NOP 16                                   // nop 16
PEU.PVV8 1                               // 0x81BC5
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
SAU.ACCN.F16 I1                          // 0xA8291C
NOP 16                                   // nop 16
SAU.ACCN.F32 I1                          // 0xA0291C
NOP 16                                   // nop 16
SAU.ACCN.I16 I1                          // 0x2C291C
NOP 16                                   // nop 16
SAU.ACCN.I32 I1                          // 0x24291C
NOP 16                                   // nop 16
SAU.ACCN.I8 I1                           // 0x34291C
NOP 16                                   // nop 16
SAU.ACCN.U16 I1                          // 0x28291C
NOP 16                                   // nop 16
SAU.ACCN.U32 I1                          // 0x20291C
NOP 16                                   // nop 16
SAU.ACCN.U8 I1                           // 0x30291C
NOP 16                                   // nop 16
SAU.ACCNW.F16 I1, I2                     // 0x684492C
NOP 16                                   // nop 16
SAU.ACCNW.F32 I1, I2                     // 0x284492C
NOP 16                                   // nop 16
SAU.ACCNW.I16 I1, I2                     // 0x584492C
NOP 16                                   // nop 16
SAU.ACCNW.I32 I1, I2                     // 0x184492C
NOP 16                                   // nop 16
SAU.ACCNW.I8 I1, I2                      // 0x984492C
NOP 16                                   // nop 16
SAU.ACCNW.U16 I1, I2                     // 0x484492C
NOP 16                                   // nop 16
SAU.ACCNW.U32 I1, I2                     // 0x84492C
NOP 16                                   // nop 16
SAU.ACCNW.U8 I1, I2                      // 0x884492C
NOP 16                                   // nop 16
SAU.ACCNZ.F16 I1                         // 0xE8291C
NOP 16                                   // nop 16
SAU.ACCNZ.F32 I1                         // 0xE0291C
NOP 16                                   // nop 16
SAU.ACCNZ.I16 I1                         // 0x6C291C
NOP 16                                   // nop 16
SAU.ACCNZ.I32 I1                         // 0x64291C
NOP 16                                   // nop 16
SAU.ACCNZ.I8 I1                          // 0x74291C
NOP 16                                   // nop 16
SAU.ACCNZ.U16 I1                         // 0x68291C
NOP 16                                   // nop 16
SAU.ACCNZ.U32 I1                         // 0x60291C
NOP 16                                   // nop 16
SAU.ACCNZ.U8 I1                          // 0x70291C
NOP 16                                   // nop 16
SAU.ACCP.F16 I1                          // 0x88291C
NOP 16                                   // nop 16
SAU.ACCP.F32 I1                          // 0x80291C
NOP 16                                   // nop 16
SAU.ACCP.I16 I1                          // 0xC291C
NOP 16                                   // nop 16
SAU.ACCP.I32 I1                          // 0x4291C
NOP 16                                   // nop 16
SAU.ACCP.I8 I1                           // 0x14291C
NOP 16                                   // nop 16
SAU.ACCP.U16 I1                          // 0x8291C
NOP 16                                   // nop 16
SAU.ACCP.U32 I1                          // 0x291C
NOP 16                                   // nop 16
SAU.ACCP.U8 I1                           // 0x10291C
NOP 16                                   // nop 16
SAU.ACCPW.F16 I1, I2                     // 0x604492C
NOP 16                                   // nop 16
SAU.ACCPW.F32 I1, I2                     // 0x204492C
NOP 16                                   // nop 16
SAU.ACCPW.I16 I1, I2                     // 0x504492C
NOP 16                                   // nop 16
SAU.ACCPW.I32 I1, I2                     // 0x104492C
NOP 16                                   // nop 16
SAU.ACCPW.I8 I1, I2                      // 0x904492C
NOP 16                                   // nop 16
SAU.ACCPW.U16 I1, I2                     // 0x404492C
NOP 16                                   // nop 16
SAU.ACCPW.U32 I1, I2                     // 0x4492C
NOP 16                                   // nop 16
SAU.ACCPW.U8 I1, I2                      // 0x804492C
NOP 16                                   // nop 16
SAU.ACCPZ.F16 I1                         // 0xC8291C
NOP 16                                   // nop 16
SAU.ACCPZ.F32 I1                         // 0xC0291C
NOP 16                                   // nop 16
SAU.ACCPZ.I16 I1                         // 0x4C291C
NOP 16                                   // nop 16
SAU.ACCPZ.I32 I1                         // 0x44291C
NOP 16                                   // nop 16
SAU.ACCPZ.I8 I1                          // 0x54291C
NOP 16                                   // nop 16
SAU.ACCPZ.U16 I1                         // 0x48291C
NOP 16                                   // nop 16
SAU.ACCPZ.U32 I1                         // 0x40291C
NOP 16                                   // nop 16
SAU.ACCPZ.U8 I1                          // 0x50291C
NOP 16                                   // nop 16
SAU.ADDCI I1, I2, I3                     // 0x1844C2C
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
SAU.ADD.U8F I1, I2, I3                   // 0xA184403C // warning 35: Implementation limitation: instruction SAU.ADD.U8F not configured in analyzer table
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
SAU.ADIFF.U8F I1, I2, I3                 // 0xA184543C // warning 35: Implementation limitation: instruction SAU.ADIFF.U8F not configured in analyzer table
NOP 16                                   // nop 16
SAU.ALIGNBYTE I1, I2, I3, 1              // 0x41844F3C
NOP 16                                   // nop 16
SAU.AND I1, I2, I3                       // 0x184582C
NOP 16                                   // nop 16
SAU.ANDX.X16 I1, I2                      // 0x4045C2C
NOP 16                                   // nop 16
SAU.ANDX.X32 I1, V2                      // 0x845C2C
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
SAU.BSF.X16 I1, I2                       // 0x404562C // warning 35: Implementation limitation: instruction SAU.BSF.X16 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSF.X32 I1, I2                       // 0x4562C // warning 35: Implementation limitation: instruction SAU.BSF.X32 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSF.X8 I1, I2                        // 0x804562C // warning 35: Implementation limitation: instruction SAU.BSF.X8 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSFINV.X16 I1, I2                    // 0x604562C // warning 35: Implementation limitation: instruction SAU.BSFINV.X16 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSFINV.X32 I1, I2                    // 0x204562C // warning 35: Implementation limitation: instruction SAU.BSFINV.X32 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSFINV.X8 I1, I2                     // 0xA04562C // warning 35: Implementation limitation: instruction SAU.BSFINV.X8 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSR.X16 I1, I2                       // 0x404532C // warning 35: Implementation limitation: instruction SAU.BSR.X16 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSR.X32 I1, I2                       // 0x4532C // warning 35: Implementation limitation: instruction SAU.BSR.X32 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSR.X8 I1, I2                        // 0x804532C // warning 35: Implementation limitation: instruction SAU.BSR.X8 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSRINV.X16 I1, I2                    // 0x604532C // warning 35: Implementation limitation: instruction SAU.BSRINV.X16 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSRINV.X32 I1, I2                    // 0x204532C // warning 35: Implementation limitation: instruction SAU.BSRINV.X32 not configured in analyzer table
NOP 16                                   // nop 16
SAU.BSRINV.X8 I1, I2                     // 0xA04532C // warning 35: Implementation limitation: instruction SAU.BSRINV.X8 not configured in analyzer table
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
SAU.MACN.F16 I1, I2                      // 0x6120383C
NOP 16                                   // nop 16
SAU.MACN.F32 I1, I2                      // 0x2120383C
NOP 16                                   // nop 16
SAU.MACN.I16 I1, I2                      // 0x5120383C
NOP 16                                   // nop 16
SAU.MACN.I32 I1, I2                      // 0x1120383C
NOP 16                                   // nop 16
SAU.MACN.I8 I1, I2                       // 0x9120383C
NOP 16                                   // nop 16
SAU.MACN.U16 I1, I2                      // 0x4120383C
NOP 16                                   // nop 16
SAU.MACN.U32 I1, I2                      // 0x120383C
NOP 16                                   // nop 16
SAU.MACN.U8 I1, I2                       // 0x8120383C
NOP 16                                   // nop 16
SAU.MACNW.F16 I1, I2, I3                 // 0x61845A3C
NOP 16                                   // nop 16
SAU.MACNW.F32 I1, I2, I3                 // 0x21845A3C
NOP 16                                   // nop 16
SAU.MACNW.I16 I1, I2, I3                 // 0x51845A3C
NOP 16                                   // nop 16
SAU.MACNW.I32 I1, I2, I3                 // 0x11845A3C
NOP 16                                   // nop 16
SAU.MACNW.I8 I1, I2, I3                  // 0x91845A3C
NOP 16                                   // nop 16
SAU.MACNW.U16 I1, I2, I3                 // 0x41845A3C
NOP 16                                   // nop 16
SAU.MACNW.U32 I1, I2, I3                 // 0x1845A3C
NOP 16                                   // nop 16
SAU.MACNW.U8 I1, I2, I3                  // 0x81845A3C
NOP 16                                   // nop 16
SAU.MACNZ.F16 I1, I2                     // 0x6160383C
NOP 16                                   // nop 16
SAU.MACNZ.F32 I1, I2                     // 0x2160383C
NOP 16                                   // nop 16
SAU.MACNZ.I16 I1, I2                     // 0x5160383C
NOP 16                                   // nop 16
SAU.MACNZ.I32 I1, I2                     // 0x1160383C
NOP 16                                   // nop 16
SAU.MACNZ.I8 I1, I2                      // 0x9160383C
NOP 16                                   // nop 16
SAU.MACNZ.U16 I1, I2                     // 0x4160383C
NOP 16                                   // nop 16
SAU.MACNZ.U32 I1, I2                     // 0x160383C
NOP 16                                   // nop 16
SAU.MACNZ.U8 I1, I2                      // 0x8160383C
NOP 16                                   // nop 16
SAU.MACP.F16 I1, I2                      // 0x6100383C
NOP 16                                   // nop 16
SAU.MACP.F32 I1, I2                      // 0x2100383C
NOP 16                                   // nop 16
SAU.MACP.I16 I1, I2                      // 0x5100383C
NOP 16                                   // nop 16
SAU.MACP.I32 I1, I2                      // 0x1100383C
NOP 16                                   // nop 16
SAU.MACP.I8 I1, I2                       // 0x9100383C
NOP 16                                   // nop 16
SAU.MACP.U16 I1, I2                      // 0x4100383C
NOP 16                                   // nop 16
SAU.MACP.U32 I1, I2                      // 0x100383C
NOP 16                                   // nop 16
SAU.MACP.U8 I1, I2                       // 0x8100383C
NOP 16                                   // nop 16
SAU.MACPW.F16 I1, I2, I3                 // 0x6184593C
NOP 16                                   // nop 16
SAU.MACPW.F32 I1, I2, I3                 // 0x2184593C
NOP 16                                   // nop 16
SAU.MACPW.I16 I1, I2, I3                 // 0x5184593C
NOP 16                                   // nop 16
SAU.MACPW.I32 I1, I2, I3                 // 0x1184593C
NOP 16                                   // nop 16
SAU.MACPW.I8 I1, I2, I3                  // 0x9184593C
NOP 16                                   // nop 16
SAU.MACPW.U16 I1, I2, I3                 // 0x4184593C
NOP 16                                   // nop 16
SAU.MACPW.U32 I1, I2, I3                 // 0x184593C
NOP 16                                   // nop 16
SAU.MACPW.U8 I1, I2, I3                  // 0x8184593C
NOP 16                                   // nop 16
SAU.MACPZ.F16 I1, I2                     // 0x6140383C
NOP 16                                   // nop 16
SAU.MACPZ.F32 I1, I2                     // 0x2140383C
NOP 16                                   // nop 16
SAU.MACPZ.I16 I1, I2                     // 0x5140383C
NOP 16                                   // nop 16
SAU.MACPZ.I32 I1, I2                     // 0x1140383C
NOP 16                                   // nop 16
SAU.MACPZ.I8 I1, I2                      // 0x9140383C
NOP 16                                   // nop 16
SAU.MACPZ.U16 I1, I2                     // 0x4140383C
NOP 16                                   // nop 16
SAU.MACPZ.U32 I1, I2                     // 0x140383C
NOP 16                                   // nop 16
SAU.MACPZ.U8 I1, I2                      // 0x8140383C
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
SAU.ONESX.X128 I1, V2                    // 0x4512C
NOP 16                                   // nop 16
SAU.ONESX.X32 I1, V2                     // 0x804512C
NOP 16                                   // nop 16
SAU.ONESX.X64 I1, V2                     // 0x404512C
NOP 16                                   // nop 16
SAU.OR I1, I2, I3                        // 0x184592C
NOP 16                                   // nop 16
SAU.ORX.X16 I1, I2                       // 0x4045D2C
NOP 16                                   // nop 16
SAU.ORX.X32 I1, V2                       // 0x845D2C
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
SAU.SIN I1, I2.1                         // 0x104442C
NOP 16                                   // nop 16
SAU.SQT I1, I2.1                         // 0x104412C
NOP 16                                   // nop 16
SAU.SUBCI I1, I2, I3                     // 0x1844D2C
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
SAU.SUB.U8F I1, I2, I3                   // 0xA184423C // warning 35: Implementation limitation: instruction SAU.SUB.U8F not configured in analyzer table
NOP 16                                   // nop 16
SAU.SUMC I1, V2                          // 0x4421C
NOP 16                                   // nop 16
SAU.SUMX.F16 I1, I2                      // 0x6045F2C
NOP 16                                   // nop 16
SAU.SUMX.F32 I1, V2                      // 0x2845F2C
NOP 16                                   // nop 16
SAU.SUMX.I16 I1, I2                      // 0x5045F2C
NOP 16                                   // nop 16
SAU.SUMX.I32 I1, V2                      // 0x1845F2C
NOP 16                                   // nop 16
SAU.SUMX.I8 I1, I2                       // 0x9045F2C
NOP 16                                   // nop 16
SAU.SUMX.U16 I1, I2                      // 0x4045F2C
NOP 16                                   // nop 16
SAU.SUMX.U32 I1, V2                      // 0x845F2C
NOP 16                                   // nop 16
SAU.SUMX.U8 I1, I2                       // 0x8045F2C
NOP 16                                   // nop 16
SAU.SWZ I1, I2, [0123]                   // 0x1B84493C
NOP 16                                   // nop 16
SAU.XOR I1, I2, I3                       // 0x1845A2C
NOP 16                                   // nop 16
SAU.XORX.X16 I1, I2                      // 0x4045E2C
NOP 16                                   // nop 16
SAU.XORX.X32 I1, V2                      // 0x845E2C
NOP 16                                   // nop 16
SAU.XORX.X8 I1, I2                       // 0x8045E2C
NOP 16                                   // nop 16
SAU.ZEROSX.X128 I1, V2                   // 0x204512C
NOP 16                                   // nop 16
SAU.ZEROSX.X32 I1, V2                    // 0xA04512C
NOP 16                                   // nop 16
SAU.ZEROSX.X64 I1, V2                    // 0x604512C
NOP 16                                   // nop 16
VAU.ABS.F16 V1, V2                       // 0x6045223
NOP 16                                   // nop 16
VAU.ABS.F32 V1, V2                       // 0x2045223
NOP 16                                   // nop 16
VAU.ABS.I16 V1, V2                       // 0x4045223
NOP 16                                   // nop 16
VAU.ABS.I32 V1, V2                       // 0x45223
NOP 16                                   // nop 16
VAU.ABS.I8 V1, V2                        // 0x8045223
NOP 16                                   // nop 16
VAU.ACCN.F16 V1                          // 0xA82913
NOP 16                                   // nop 16
VAU.ACCN.F32 V1                          // 0xA02913
NOP 16                                   // nop 16
VAU.ACCN.I16 V1                          // 0x2C2913
NOP 16                                   // nop 16
VAU.ACCN.I32 V1                          // 0x242913
NOP 16                                   // nop 16
VAU.ACCN.I8 V1                           // 0x342913
NOP 16                                   // nop 16
VAU.ACCN.U16 V1                          // 0x282913
NOP 16                                   // nop 16
VAU.ACCN.U32 V1                          // 0x202913
NOP 16                                   // nop 16
VAU.ACCN.U8 V1                           // 0x302913
NOP 16                                   // nop 16
VAU.ACCNW.F16 V1, V2                     // 0x6844923
NOP 16                                   // nop 16
VAU.ACCNW.F32 V1, V2                     // 0x2844923
NOP 16                                   // nop 16
VAU.ACCNW.I16 V1, V2                     // 0x5844923
NOP 16                                   // nop 16
VAU.ACCNW.I32 V1, V2                     // 0x1844923
NOP 16                                   // nop 16
VAU.ACCNW.I8 V1, V2                      // 0x9844923
NOP 16                                   // nop 16
VAU.ACCNW.U16 V1, V2                     // 0x4844923
NOP 16                                   // nop 16
VAU.ACCNW.U32 V1, V2                     // 0x844923
NOP 16                                   // nop 16
VAU.ACCNW.U8 V1, V2                      // 0x8844923
NOP 16                                   // nop 16
VAU.ACCNZ.F16 V1                         // 0xE82913
NOP 16                                   // nop 16
VAU.ACCNZ.F32 V1                         // 0xE02913
NOP 16                                   // nop 16
VAU.ACCNZ.I16 V1                         // 0x6C2913
NOP 16                                   // nop 16
VAU.ACCNZ.I32 V1                         // 0x642913
NOP 16                                   // nop 16
VAU.ACCNZ.I8 V1                          // 0x742913
NOP 16                                   // nop 16
VAU.ACCNZ.U16 V1                         // 0x682913
NOP 16                                   // nop 16
VAU.ACCNZ.U32 V1                         // 0x602913
NOP 16                                   // nop 16
VAU.ACCNZ.U8 V1                          // 0x702913
NOP 16                                   // nop 16
VAU.ACCP.F16 V1                          // 0x882913
NOP 16                                   // nop 16
VAU.ACCP.F32 V1                          // 0x802913
NOP 16                                   // nop 16
VAU.ACCP.I16 V1                          // 0xC2913
NOP 16                                   // nop 16
VAU.ACCP.I32 V1                          // 0x42913
NOP 16                                   // nop 16
VAU.ACCP.I8 V1                           // 0x142913
NOP 16                                   // nop 16
VAU.ACCP.U16 V1                          // 0x82913
NOP 16                                   // nop 16
VAU.ACCP.U32 V1                          // 0x2913
NOP 16                                   // nop 16
VAU.ACCP.U8 V1                           // 0x102913
NOP 16                                   // nop 16
VAU.ACCPW.F16 V1, V2                     // 0x6044923
NOP 16                                   // nop 16
VAU.ACCPW.F32 V1, V2                     // 0x2044923
NOP 16                                   // nop 16
VAU.ACCPW.I16 V1, V2                     // 0x5044923
NOP 16                                   // nop 16
VAU.ACCPW.I32 V1, V2                     // 0x1044923
NOP 16                                   // nop 16
VAU.ACCPW.I8 V1, V2                      // 0x9044923
NOP 16                                   // nop 16
VAU.ACCPW.U16 V1, V2                     // 0x4044923
NOP 16                                   // nop 16
VAU.ACCPW.U32 V1, V2                     // 0x44923
NOP 16                                   // nop 16
VAU.ACCPW.U8 V1, V2                      // 0x8044923
NOP 16                                   // nop 16
VAU.ACCPZ.F16 V1                         // 0xC82913
NOP 16                                   // nop 16
VAU.ACCPZ.F32 V1                         // 0xC02913
NOP 16                                   // nop 16
VAU.ACCPZ.I16 V1                         // 0x4C2913
NOP 16                                   // nop 16
VAU.ACCPZ.I32 V1                         // 0x442913
NOP 16                                   // nop 16
VAU.ACCPZ.I8 V1                          // 0x542913
NOP 16                                   // nop 16
VAU.ACCPZ.U16 V1                         // 0x482913
NOP 16                                   // nop 16
VAU.ACCPZ.U32 V1                         // 0x402913
NOP 16                                   // nop 16
VAU.ACCPZ.U8 V1                          // 0x502913
NOP 16                                   // nop 16
VAU.ADDCI V1, V2, V3                     // 0x1844C23
NOP 16                                   // nop 16
VAU.ADD.F16 V1, V2, V3                   // 0x61844033
NOP 16                                   // nop 16
VAU.ADD.F32 V1, V2, V3                   // 0x21844033
NOP 16                                   // nop 16
VAU.ADD.I16 V1, V2, V3                   // 0x41844033
NOP 16                                   // nop 16
VAU.ADD.I32 V1, V2, V3                   // 0x1844033
NOP 16                                   // nop 16
VAU.ADD.I8 V1, V2, V3                    // 0x81844033
NOP 16                                   // nop 16
VAU.ADD.U8F V1, V2, V3                   // 0xA1844033 // warning 35: Implementation limitation: instruction VAU.ADD.U8F not configured in analyzer table
NOP 16                                   // nop 16
VAU.ADIFF.F16 V1, V2, V3                 // 0x61845433
NOP 16                                   // nop 16
VAU.ADIFF.F32 V1, V2, V3                 // 0x21845433
NOP 16                                   // nop 16
VAU.ADIFF.I16 V1, V2, V3                 // 0x51845433
NOP 16                                   // nop 16
VAU.ADIFF.I32 V1, V2, V3                 // 0x11845433
NOP 16                                   // nop 16
VAU.ADIFF.I8 V1, V2, V3                  // 0x91845433
NOP 16                                   // nop 16
VAU.ADIFF.U16 V1, V2, V3                 // 0x41845433
NOP 16                                   // nop 16
VAU.ADIFF.U32 V1, V2, V3                 // 0x1845433
NOP 16                                   // nop 16
VAU.ADIFF.U8 V1, V2, V3                  // 0x81845433
NOP 16                                   // nop 16
VAU.ADIFF.U8F V1, V2, V3                 // 0xA1845433 // warning 35: Implementation limitation: instruction VAU.ADIFF.U8F not configured in analyzer table
NOP 16                                   // nop 16
VAU.ALIGNBYTE V1, V2, V3, 1              // 0x41844F33
NOP 16                                   // nop 16
VAU.AND V1, V2, V3                       // 0x1845823
NOP 16                                   // nop 16
VAU.AVG.X16 V1, V2, V3                   // 0x41845533
NOP 16                                   // nop 16
VAU.AVG.X32 V1, V2, V3                   // 0x1845533
NOP 16                                   // nop 16
VAU.AVG.X8 V1, V2, V3                    // 0x81845533
NOP 16                                   // nop 16
VAU.CMB.BYTE V1, V2, [EDDE]              // 0xC844F23
NOP 16                                   // nop 16
VAU.CMB.WORD V1, V2, [EDDE]              // 0x4844F23
NOP 16                                   // nop 16
VAU.IADDS.I16 V1, V2, V3                 // 0x61844133
NOP 16                                   // nop 16
VAU.IADDS.I32 V1, V2, V3                 // 0x21844133
NOP 16                                   // nop 16
VAU.IADDS.I8 V1, V2, V3                  // 0xA1844133
NOP 16                                   // nop 16
VAU.IADDS.U16 V1, V2, V3                 // 0x41844133
NOP 16                                   // nop 16
VAU.IADDS.U32 V1, V2, V3                 // 0x1844133
NOP 16                                   // nop 16
VAU.IADDS.U8 V1, V2, V3                  // 0x81844133
NOP 16                                   // nop 16
VAU.ILMULH.I16 V1, V2, V3                // 0x51844B33
NOP 16                                   // nop 16
VAU.ILMULH.I32 V1, V2, V3                // 0x11844B33
NOP 16                                   // nop 16
VAU.ILMULH.I8 V1, V2, V3                 // 0x91844B33
NOP 16                                   // nop 16
VAU.ILMULH.U16 V1, V2, V3                // 0x41844B33
NOP 16                                   // nop 16
VAU.ILMULH.U32 V1, V2, V3                // 0x1844B33
NOP 16                                   // nop 16
VAU.ILMULH.U8 V1, V2, V3                 // 0x81844B33
NOP 16                                   // nop 16
VAU.IMULS.I16 V1, V2, V3                 // 0x61844533
NOP 16                                   // nop 16
VAU.IMULS.I32 V1, V2, V3                 // 0x21844533
NOP 16                                   // nop 16
VAU.IMULS.I8 V1, V2, V3                  // 0xA1844533
NOP 16                                   // nop 16
VAU.IMULS.U16 V1, V2, V3                 // 0x41844533
NOP 16                                   // nop 16
VAU.IMULS.U32 V1, V2, V3                 // 0x1844533
NOP 16                                   // nop 16
VAU.IMULS.U8 V1, V2, V3                  // 0x81844533
NOP 16                                   // nop 16
VAU.ISUBS.I16 V1, V2, V3                 // 0x61844333
NOP 16                                   // nop 16
VAU.ISUBS.I32 V1, V2, V3                 // 0x21844333
NOP 16                                   // nop 16
VAU.ISUBS.I8 V1, V2, V3                  // 0xA1844333
NOP 16                                   // nop 16
VAU.ISUBS.U16 V1, V2, V3                 // 0x41844333
NOP 16                                   // nop 16
VAU.ISUBS.U32 V1, V2, V3                 // 0x1844333
NOP 16                                   // nop 16
VAU.ISUBS.U8 V1, V2, V3                  // 0x81844333
NOP 16                                   // nop 16
VAU.MACN.F16 V1, V2                      // 0x61203833
NOP 16                                   // nop 16
VAU.MACN.F32 V1, V2                      // 0x21203833
NOP 16                                   // nop 16
VAU.MACN.I16 V1, V2                      // 0x51203833
NOP 16                                   // nop 16
VAU.MACN.I32 V1, V2                      // 0x11203833
NOP 16                                   // nop 16
VAU.MACN.I8 V1, V2                       // 0x91203833
NOP 16                                   // nop 16
VAU.MACN.U16 V1, V2                      // 0x41203833
NOP 16                                   // nop 16
VAU.MACN.U32 V1, V2                      // 0x1203833
NOP 16                                   // nop 16
VAU.MACN.U8 V1, V2                       // 0x81203833
NOP 16                                   // nop 16
VAU.MACNW.F16 V1, V2, V3                 // 0x61845A33
NOP 16                                   // nop 16
VAU.MACNW.F32 V1, V2, V3                 // 0x21845A33
NOP 16                                   // nop 16
VAU.MACNW.I16 V1, V2, V3                 // 0x51845A33
NOP 16                                   // nop 16
VAU.MACNW.I32 V1, V2, V3                 // 0x11845A33
NOP 16                                   // nop 16
VAU.MACNW.I8 V1, V2, V3                  // 0x91845A33
NOP 16                                   // nop 16
VAU.MACNW.U16 V1, V2, V3                 // 0x41845A33
NOP 16                                   // nop 16
VAU.MACNW.U32 V1, V2, V3                 // 0x1845A33
NOP 16                                   // nop 16
VAU.MACNW.U8 V1, V2, V3                  // 0x81845A33
NOP 16                                   // nop 16
VAU.MACNZ.F16 V1, V2                     // 0x61603833
NOP 16                                   // nop 16
VAU.MACNZ.F32 V1, V2                     // 0x21603833
NOP 16                                   // nop 16
VAU.MACNZ.I16 V1, V2                     // 0x51603833
NOP 16                                   // nop 16
VAU.MACNZ.I32 V1, V2                     // 0x11603833
NOP 16                                   // nop 16
VAU.MACNZ.I8 V1, V2                      // 0x91603833
NOP 16                                   // nop 16
VAU.MACNZ.U16 V1, V2                     // 0x41603833
NOP 16                                   // nop 16
VAU.MACNZ.U32 V1, V2                     // 0x1603833
NOP 16                                   // nop 16
VAU.MACNZ.U8 V1, V2                      // 0x81603833
NOP 16                                   // nop 16
VAU.MACP.F16 V1, V2                      // 0x61003833
NOP 16                                   // nop 16
VAU.MACP.F32 V1, V2                      // 0x21003833
NOP 16                                   // nop 16
VAU.MACP.I16 V1, V2                      // 0x51003833
NOP 16                                   // nop 16
VAU.MACP.I32 V1, V2                      // 0x11003833
NOP 16                                   // nop 16
VAU.MACP.I8 V1, V2                       // 0x91003833
NOP 16                                   // nop 16
VAU.MACP.U16 V1, V2                      // 0x41003833
NOP 16                                   // nop 16
VAU.MACP.U32 V1, V2                      // 0x1003833
NOP 16                                   // nop 16
VAU.MACP.U8 V1, V2                       // 0x81003833
NOP 16                                   // nop 16
VAU.MACPW.F16 V1, V2, V3                 // 0x61845933
NOP 16                                   // nop 16
VAU.MACPW.F32 V1, V2, V3                 // 0x21845933
NOP 16                                   // nop 16
VAU.MACPW.I16 V1, V2, V3                 // 0x51845933
NOP 16                                   // nop 16
VAU.MACPW.I32 V1, V2, V3                 // 0x11845933
NOP 16                                   // nop 16
VAU.MACPW.I8 V1, V2, V3                  // 0x91845933
NOP 16                                   // nop 16
VAU.MACPW.U16 V1, V2, V3                 // 0x41845933
NOP 16                                   // nop 16
VAU.MACPW.U32 V1, V2, V3                 // 0x1845933
NOP 16                                   // nop 16
VAU.MACPW.U8 V1, V2, V3                  // 0x81845933
NOP 16                                   // nop 16
VAU.MACPZ.F16 V1, V2                     // 0x61403833
NOP 16                                   // nop 16
VAU.MACPZ.F32 V1, V2                     // 0x21403833
NOP 16                                   // nop 16
VAU.MACPZ.I16 V1, V2                     // 0x51403833
NOP 16                                   // nop 16
VAU.MACPZ.I32 V1, V2                     // 0x11403833
NOP 16                                   // nop 16
VAU.MACPZ.I8 V1, V2                      // 0x91403833
NOP 16                                   // nop 16
VAU.MACPZ.U16 V1, V2                     // 0x41403833
NOP 16                                   // nop 16
VAU.MACPZ.U32 V1, V2                     // 0x1403833
NOP 16                                   // nop 16
VAU.MACPZ.U8 V1, V2                      // 0x81403833
NOP 16                                   // nop 16
VAU.MUL.F16 V1, V2, V3                   // 0x61844433
NOP 16                                   // nop 16
VAU.MUL.F32 V1, V2, V3                   // 0x21844433
NOP 16                                   // nop 16
VAU.MUL.I16 V1, V2, V3                   // 0x41844433
NOP 16                                   // nop 16
VAU.MUL.I32 V1, V2, V3                   // 0x1844433
NOP 16                                   // nop 16
VAU.MUL.I8 V1, V2, V3                    // 0x81844433
NOP 16                                   // nop 16
VAU.MUL.U8F V1, V2, V3                   // 0xA1844433
NOP 16                                   // nop 16
VAU.NOT V1, V2                           // 0x45813
NOP 16                                   // nop 16
VAU.OR V1, V2, V3                        // 0x1845923
NOP 16                                   // nop 16
VAU.ROL.X16 V1, V2, V3                   // 0x41845033
NOP 16                                   // nop 16
VAU.ROL.X32 V1, V2, V3                   // 0x1845033
NOP 16                                   // nop 16
VAU.ROL.X8 V1, V2, V3                    // 0x81845033
NOP 16                                   // nop 16
VAU.SHD.I16 V1, V2, V3                   // 0x41845333
NOP 16                                   // nop 16
VAU.SHD.I32 V1, V2, V3                   // 0x1845333
NOP 16                                   // nop 16
VAU.SHD.I8 V1, V2, V3                    // 0x81845333
NOP 16                                   // nop 16
VAU.SHL.X16 V1, V2, V3                   // 0x41845133
NOP 16                                   // nop 16
VAU.SHL.X32 V1, V2, V3                   // 0x1845133
NOP 16                                   // nop 16
VAU.SHL.X8 V1, V2, V3                    // 0x81845133
NOP 16                                   // nop 16
VAU.SHR.I16 V1, V2, V3                   // 0x61845233
NOP 16                                   // nop 16
VAU.SHR.I32 V1, V2, V3                   // 0x21845233
NOP 16                                   // nop 16
VAU.SHR.I8 V1, V2, V3                    // 0xA1845233
NOP 16                                   // nop 16
VAU.SHR.U16 V1, V2, V3                   // 0x41845233
NOP 16                                   // nop 16
VAU.SHR.U32 V1, V2, V3                   // 0x1845233
NOP 16                                   // nop 16
VAU.SHR.U8 V1, V2, V3                    // 0x81845233
NOP 16                                   // nop 16
VAU.SUBCI V1, V2, V3                     // 0x1844D23
NOP 16                                   // nop 16
VAU.SUB.F16 V1, V2, V3                   // 0x61844233
NOP 16                                   // nop 16
VAU.SUB.F32 V1, V2, V3                   // 0x21844233
NOP 16                                   // nop 16
VAU.SUB.I16 V1, V2, V3                   // 0x41844233
NOP 16                                   // nop 16
VAU.SUB.I32 V1, V2, V3                   // 0x1844233
NOP 16                                   // nop 16
VAU.SUB.I8 V1, V2, V3                    // 0x81844233
NOP 16                                   // nop 16
VAU.SUB.U8F V1, V2, V3                   // 0xA1844233 // warning 35: Implementation limitation: instruction VAU.SUB.U8F not configured in analyzer table
NOP 16                                   // nop 16
VAU.XOR V1, V2, V3                       // 0x1845A23
NOP 16                                   // nop 16

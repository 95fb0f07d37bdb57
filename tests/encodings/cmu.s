// cv6392
.code
CMU.CLAMP0.F16 I1, I2, I3        // 0x5_0C22_7C1
CMU.CLAMP0.F16 V1, V2, V3        // 0xD_0C22_7C1
CMU.CMTI I1, 5                   // 0xA_1B41
CMU.CMTI I1, T5                  // 0xA_1B41
CMU.CMZ.I32 I4                   // 0x4041
CMU.CMZ.I32 V4                   // 0x2_4041
CMU.CMZ.I32 7                    // 0x6_7041
CMU.CMZ.I32 T7                   // 0x6_7041
CMU.CPIT 5, I3                   // 0xA_3C41
CMU.CPIT T5, I3                  // 0xA_3C41
CMU.CPIT.OR T5, I3               // 0x4A_3C41
CMU.CPIV.X16 V2.5, I3.H          // 0xA84_3E81
CMU.CPIV.X16 V2.5, I3.L          // 0xB04_3E81
CMU.CPIV V2.5, I3                // 0xA04_3E81
CMU.CPIV.X32 V2.5, I3            // 0xA04_3E81
CMU.CPIVD V2.5, I3               // 0xA44_3E81
CMU.CPIV V2.7, I3                // 0xE04_3E81
CMU.ALIGNVEC V1, V2, V3, 15      // 0x7_8C22_8C1
CMU.CMASK V1, I2, 3              // 0xC2_2841
CMU.CMII.U8F I1, I2              // 0xC04_1081
CMU.MAX.I16 I1, I2, I3           // 0x1_8C22_4C1
CMU.MAX.I16 V1, V2, V3           // 0x9_8C22_4C1
CMU.CPTI I4, 7                   // 0x8_7D41
CMU.CPTI I4, T7                  // 0x8_7D41
CMU.CPTI I4, B_LEND              // 0x8_2D41
CMU.CPTI I4, p_gpr               // 0x9_FD41
CMU.CPZT 3, 2                    // 0x86_0141
CMU.CPZT T3, 2                   // 0x86_0141
CMU.CPZV V3, 2                   // 0x87_0141
CMU.CPVCR V1, V2.3               // 0x602_2981
CMU.CPVCR.X32 V1, V2.3           // 0x602_2981
CMU.CPVCR.X16 V1.H, V2.3         // 0x682_2981
CMU.CPVI I5, V2.7                // 0xE0A_2F81
CMU.CPVID I5, V2.7               // 0xE4A_2F81
CMU.CPVV.F32.F16 V1, V2          // 0xF82_2681
CMU.CPVV V1, V2                  // 0x02_2681
CMU.CPII I1, I2                  // 0x02_2481
CMU.LUTR.X16 I0, I1.H            // 0x280_1C81
CMU.LUTR.X16 I0, I1.L            // 0x300_1C81
CMU.LUTR.X16 I0, I1              // 0x200_1C81
CMU.LUTR.X32 I4, I9              // 0x8_9C81
CMU.VILV.X8 V0, V1, V2, V3       // 0x6_08C0_22C1
CMU.SHRIV.X32 V1, V2, I3         // 0x2_0443_9C1
CMU.VSIGN.F16 I1, I2, [PN]       // 0x1_0102_21C1
CMU.LUT.U8 I1, I2, 3             // 0x582_2B81
CMU.VNZ.X8 I1, V2, 3             // 0x582_2A81
CMU.VSZM.BYTE I1, I2, [Z1D0]     // 0x5_3022_0C1
CMU.CLAMP0.F16 I1, V2, I3        // error: Invalid register name: I3(expected format: V<regNo>)
CMU.CMTI I1, 40                  // error: Invalid operand(exceeds 31): 40
CMU.CMZ.F16 7                    // error: Invalid register name: 7(expected format: V<regNo>)
CMU.CPIT.END 5, I3               // error: Invalid TRF parameter: 5
CMU.CPIV.X16 V2.5, I3            // error: Invalid register name: I3(expected format: I<regNo>.<subregNo>)
CMU.CPIV V2.5, I3.H              // error: Invalid register name: I3.H(expected format: I<regNo>)
CMU.CPIV V2.8, I3                // error: Invalid subregister value '8' in V2.8 (max value: 7)
CMU.CPIV V2, I3                  // error: No vector element descriptor: V2
CMU.ALIGNVEC V1, V2, V3, 16      // error: Invalid operand(exceeds 15): 16
CMU.CMASK V1, I2, 4              // error: Invalid operand(exceeds 3): 4
CMU.CMIIABS.U8F I1, I2           // error: Invalid operation "CMU.CMIIABS.U8F"
CMU.CMVVABS.U8 V1, V2            // error: Invalid operation "CMU.CMVVABS.U8"
CMU.CLAMP.U16 I1, I2, I3         // error: Invalid operation "CMU.CLAMP.U16"
CMU.MIN.U8F I1, V2, I3           // error: Invalid register name: I3(expected format: V<regNo>)
CMU.CPTI I4, 40                  // error: Invalid operand(exceeds 31): 40
CMU.CPTI I4, Q                   // error: Invalid TRF parameter: Q
CMU.CPVCR.X16 V1, V2.3           // error: No vector element descriptor: V1
CMU.CPVCR V1.H, V2.3             // error: No vector element descriptor: V1.H
CMU.LUTR.X32 I0, I1.H            // error: Invalid register name: I1.H(expected format: I<regNo>)
CMU.VSIGN.F16 V1, V2, [PN]       // error: Invalid VSIGN parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [P|N]): [PN]
CMU.LUT.U8 I1, I2, 4             // error: Invalid operand(exceeds 3): 4
CMU.LUTW.X8 I1, I2, 4            // error: Invalid operand(exceeds 3): 4
CMU.VNZD.X16 I1, V2, 4           // error: Invalid operand(exceeds 3): 4
CMU.CPZT 3, 4                    // error: Invalid operand(exceeds 3): 4
CMU.CPZV V3, 4                   // error: Invalid operand(exceeds 3): 4
CMU.VSZM.WORD I1, I2, [Z1D0]     // error: Invalid register name: I1(expected format: V<regNo>)

// cv6712 -a
.code
// copies: the register files and element numbers pick the row
CMU.CP.32 I1, I2                      // 0x0802_2C81
CMU.CP.8 V1.15, V2.3                  // 0xFCC2_2C81
CMU.CP.16 I1.1, V2.7                  // 0x93C2_2C81
CMU.CP.16 V1.2, I3.1                  // 0x1942_3C81
CMU.CP.128 V1, V2                     // 0x4802_2C81
CMU.CP.128 I1, I2                     // 0x0202_2C81
CMU.CP.32 V1, V2                      // error: Invalid register name: (expected format: I<regNo>)
CMU.CP.16 I1.2, I2.0                  // error: Invalid subregister value '2' in I1.2 (max value: 1)
CMU.CP.32 V1.4, V2.0                  // error: Invalid subregister value '4' in V1.4 (max value: 3)
// long copies: the element numbers come from integer registers
CMU.CP.32 V1, V2, I3, I4              // 0x7_20C2_23C1
CMU.CP.32 I1, V2, I3                  // 0x5_00C2_23C1
CMU.CP.32 V1, I2, I3                  // 0x6_1802_23C1
CMU.CP.32 I1, I2, I3                  // error: Invalid register name: (expected format: I<regNo>)
// replicating copies
CMU.CP.128.32.R V1, I2                // 0x0002_2781
CMU.CP.128.U8F.F16.R V1, I2.3         // 0x6AC2_2781
CMU.CP.128.U16.F32.R V1, I2.1         // 0x2442_2781
CMU.CP.128.U16.F32.R V1, I2.2         // error: Invalid subregister value '2' in I2.2 (max value: 1)
CMU.CP.128.U16.F32.R V1, I2            // error: Invalid register name: I2(expected format: I<regNo>.<subregNo>)
CMU.CP.128.U32.F32.R V1, I2.0         // error: Invalid register name: I2.0(expected format: I<regNo>)
// TRF registers by number or by name give one word
CMU.CPIT 5, I1                        // 0x0A_1C41
CMU.CPIT T5, I1                       // 0x0A_1C41
CMU.CPIT B_RFB, I1                    // 0x0A_1C41
CMU.CPIT.OR 5, I1                     // error: Invalid TRF parameter: 5
CMU.CPIT.END 5, I1                    // error: Invalid TRF parameter: 5
CMU.CPTI I4, 7                        // 0x08_7D41
CMU.CPTI I4, T7                       // 0x08_7D41
CMU.CPZT 3, 2                         // 0x86_0141
CMU.CPZT T3, 2                        // 0x86_0141
CMU.CPZI I3, 2                        // 0x86_8141
CMU.CPZV V3, 2                        // 0x87_0141
CMU.CPZI I3, 4                        // error: Invalid operand(exceeds 3): 4
CMU.CPVCR V1, V2.5                    // 0x0A02_2981
CMU.CPVCR.X32 V1, V2.5                // 0x0A02_2981
CMU.CPVRC.X16 V1.5, V2.H              // 0x0A82_2881
CMU.CPVCR.X16 V1.H, V2.5              // 0x0A82_2981
CMU.CPVCR.X16 V1.L, V2.5              // 0x0B02_2981
// compares and masks
CMU.CMZ.I32 5                         // 0x06_5041
CMU.CMZ.I32 T5                        // 0x06_5041
CMU.CMZ.I32 B_RFB                     // 0x06_5041
CMU.CMZ.I32 32                        // error: Invalid operand(exceeds 31): 32
CMU.CMZ.F16 I1                        // 0xA0_1041
CMU.CMZ.F16 V1                        // 0xA2_1041
CMU.CMZ.U16 I1                        // error: Invalid operation "CMU.CMZ.U16"
CMU.CMTI I1, 5                        // 0x0A_1B41
CMU.CMTI.BITP I1, T5                  // 0x4A_1B41
CMU.CMASK V1, I2, 3                   // 0xC2_2841
CMU.CMII.I16 I1, I2                   // 0x0304_1081
CMU.CMIIABS.U8 I1, I2                 // 0x0484_1081
CMU.CMVV.U8F V1, V2                   // 0x0C04_1281
CMU.CMVV.I16 I1, I2                   // error: Invalid register name: I2(expected format: V<regNo>)
CMU.CMII.I16 V1, V2                   // error: Invalid register name: V2(expected format: I<regNo>)
CMU.CMPI I1, 65535                    // 0x1_FFFE_1AC1
// bit operations: 34-bit words
CMU.SETB I1, I2, I3                   // 0x1_00C2_2BC1
CMU.SETB I1, I2, 5                    // 0x1_0942_2BC1
CMU.SETB V1, V2, I3                   // 0x1_10C2_2BC1
CMU.SETB V1, V2, 5                    // 0x1_1942_2BC1
CMU.VSETB V1, V2, I3                  // 0x1_80C2_2BC1
CMU.TSTB I1, 3                        // 0x08C0_1BC1
CMU.SETB I1, V2, 5                    // error: Invalid register name: I1(expected format: V<regNo>)
CMU.SETB I1, I2, 32                   // error: Invalid operand(exceeds 31): 32
CMU.TSTB I1, -1                       // error: Invalid operand(exceeds 31): -1
CMU.VSETB V1, V2, 5                   // error: Invalid register name: 5(expected format: I<regNo>)
// clamps, minimum and maximum
CMU.CLAMP.F16 I1, I2, I3              // 0x5_8C22_7C1
CMU.CLAMP.I16 V1, V2, V3              // 0x9_8C22_7C1
CMU.CLAMPAB.I16 V1, V2, V3            // 0x9_8C22_6C1
CMU.CLAMP.I16 I1, V2, I3              // error: Invalid register name: I3(expected format: V<regNo>)
CMU.MAX.I32 I3, I4, I5                // 0x0_0946_44C1
CMU.MIN.F16 V1, V2, V3                // 0xD_0C22_5C1
// converting copies
CMU.CP.128.F16.F32 V2, V9.1           // 0x7144_9181
CMU.CP.128.F16.F32 V2, V9.2           // error: Invalid subregister value '2' in V9.2 (max value: 1)
CMU.CP.128.F16.U32S V2, V9.3          // 0x71C4_9481
CMU.CP.16.F32.F16 V3.5, I7            // 0x0346_7181
CMU.CP.16.F32.F16 I3.1, I7            // 0x68C6_7181
CMU.CP.8.F32.I8S I4.3, V6.2           // 0x4F88_6381
CMU.CP.64.F32.F16 I4, V6              // 0x3208_6181
CMU.CP.64.F32.F16 V4.1, V6            // 0x7248_6181
CMU.CP.64.F32.F16 V4.1, I6            // 0x2248_6181
CMU.CP.64.F32.F16 I4, I6              // 0x6108_6181
CMU.CP.32.F32.I32S I1, I2             // 0x6402_2381
CMU.CP.32.F32.U32S I1, I2             // 0x6402_2481
CMU.CP.128.I8.F16 I3, V5.1            // 0x3646_5581
CMU.CP.64.I8.F16 I3, V5.1             // 0x3646_5581
CMU.CP.32.I16.F32 V2.3, V5.7          // 0x87C4_5581
CMU.CP.32.I16.F32 V2.5, V5.1          // error: Invalid subregister value '5' in V2.5 (max value: 3)
CMU.CP.32.I32.F32 V1.2, I4            // 0x2882_4581
CMU.CP.16.I8.I16 I6.1, I7.2           // 0x6D8C_7681
CMU.CP.32.I32.I32 I1, I2              // 0x6402_2681
CMU.CP.16.U16.F16 V3.5, I7.1          // 0x06C6_7E81
CMU.CP.128.U8.F16 I3, V5.1            // 0x3646_5E81
CMU.CP.64.U8.F16 I3, V5.1             // 0x3646_5E81
CMU.CP.64.U8.F16 I3, I5               // 0x6746_5E81
CMU.CP.32.U32.F32 V2.3, I5            // 0x28C4_5E81
CMU.CP.32.U16.U32 V1.2, V4.3          // 0x84C2_4F81
CMU.CP.32.U16.U32 V1.2, V4.7          // 0x85C2_4F81
CMU.CP.64.U32.F16 V4.1, V6            // 0x7248_6E81
CMU.CP.64.U32.F16 I4, I6              // 0x6108_6E81
CMU.CP.64.U32.U16S V4.1, V6           // 0x7248_6F81
CMU.CP.16.U32.U16S I3.1, I7           // 0x68C6_7F81
CMU.CP.32.U32.U32 I1, I2              // 0x6402_2F81
CMU.CP.16.U32.U16S I3, I7             // error: Invalid register name: I3(expected format: I<regNo>.<subregNo>)
CMU.CP.64.U8F.F16 V3, V5.1            // error: Invalid register name: V3(expected format: I<regNo>)
CMU.CP.64.F32.F16 V4, V6              // error: Invalid register name: V4(expected format: I<regNo>)
CMU.CP.32.I32.I32 V1, V2              // error: Invalid register name: V1(expected format: I<regNo>)
CMU.CP.16.F16.F32 I1, I2              // error: Invalid operation "CMU.CP.16.F16.F32"
// lane permutations
CMU.SHFL V1, V2, 1, 2, 128            // 0x03C2_2CC1
CMU.SHFL V1, V2, 1, 3, 128            // error: Symbol 3 is not a power of two
CMU.SHFL V1, V2, 0, 2, 4              // error: Symbol 0 is not a power of two
CMU.SHFL V1, V2, 1, 256, 4            // error: Invalid number <256>
CMU.SHLIV.X8 V1, V2, I3               // 0x1044_39C1
CMU.SHRIV.X32 V1, V2, I3              // 0x2044_39C1
CMU.ROT4L V1, V2                      // 0x82_2E41
CMU.TP4R V1, V2                       // 0x02_2E41
CMU.VILV.X16 V1, V2, V3, V4           // 0x5_1102_32C1
CMU.VDILV.X32 V1, V2, V3, V4          // 0x0_1102_32C1
CMU.VNZ.X8 I1, V2, 3                  // 0x0582_2A81
CMU.VNZ.X8 I1, V2, 4                  // error: Invalid operand(exceeds 3): 4
CMU.VSIGN.F16 V1, V2, [NPNPNPNP]      // 0x9_AA02_21C1
CMU.VSIGN.F32 I1, I2, [N]             // 0x0_1022_1C1
CMU.VSIGN.F32 V1, V2, [NPNP]          // 0x8_0A02_21C1
CMU.VSIGN.F32 I1, I2, [NP]            // error: Invalid VSIGN parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [P|N]): [NP]
CMU.VSZM.BYTE I1, I2, [3210]          // 0x3_EB02_20C1
CMU.VSZM.WORD V1, V2, [ZD01]          // 0xC_1942_20C1
// look-up tables
CMU.LUT.I16 I3, I4, 2                 // 0x0B06_4B81
CMU.LUT.I16 I3, I4, 4                 // error: Invalid operand(exceeds 3): 4
CMU.LUTR.X8 I3, I4.2                  // 0x0546_4B81
CMU.LUTR.X32 I3, I4                   // 0x0046_4B81
CMU.LUTR.X32 I3, I4.2                 // error: Invalid register name: I4.2(expected format: I<regNo>)
CMU.LUTR.X16 I3, I4                   // error: Invalid register name: I4(expected format: I<regNo>.<subregNo>)
CMU.LUTW.X8 I6, I7, 1                 // 0x048C_7D81
// vector shifts: this core refuses a left shift by the number 0
CMU.SHLVEC V1, V2, 0                  // error: Immediate value should be non-zero
CMU.SHLVEC V1, V2, -1                 // error: Invalid operand(exceeds 15): -1
CMU.SHLVEC V1, V2, 15                 // 0x3_780_228C1
CMU.SHLVEC V1, V2, I3                 // 0x2_180_228C1
CMU.SHRVEC V1, V2, 0                  // 0x5_000_228C1
CMU.SHRVEC V1, V2, 16                 // error: Invalid operand(exceeds 15): 16
CMU.ROTVEC V1, V2, 15                 // 0x7_780_228C1
CMU.ALIGNVEC V1, V2, V3, I4           // 0x0_20C_228C1
CMU.ALIGNVEC V1, V2, V3, 15           // 0x1_78C_228C1
CMU.ALIGNVEC V1, V2, V3, 16           // error: Invalid operand(exceeds 15): 16
CMU.SHRVEC V1.2, V2, I3               // error: No vector element descriptor: V1.2

// cv6752-nn -a
.code
// the reduced core keeps the CMU rows without vector-register fields
CMU.CP.128 I1, I2                     // 0x0202_2C81
CMU.CP.128 V1, V2                     // error: Invalid register name: V1(expected format: I<regNo>)
CMU.CP.16 I1.1, I2.0                  // 0x1082_2C81
CMU.CP.16 I1, I2, I3, I4              // 0x8_20C2_23C1
CMU.CPIT B_RFB, I1                    // 0x0A_1C41
CMU.CPIT.END T5, I1                   // 0x8A_1C41
CMU.CPTI I4, 7                        // 0x08_7D41
CMU.CPZI I3, 2                        // 0x86_8141
CMU.CMZ.I32 5                         // 0x06_5041
CMU.CMZ.F16 V1                        // error: Invalid register name: V1(expected format: I<regNo>)
CMU.CMII.I16 I1, I2                   // 0x0304_1081
CMU.SETB I1, I2, 5                    // 0x1_0942_2BC1
CMU.SETB V1, V2, 5                    // error: Invalid register name: V1(expected format: I<regNo>)
CMU.CLAMP.F16 I1, I2, I3              // 0x5_8C22_7C1
CMU.MAX.I32 I3, I4, I5                // 0x0_0946_44C1
CMU.MAX.I32 V3, V4, V5                // error: Invalid register name: V5(expected format: I<regNo>)
CMU.CP.16.F32.F16 I3.1, I7            // 0x68C6_7181
CMU.CP.32.F32.I32S I1, I2             // 0x6402_2381
CMU.CP.16.U16.F16 V3.5, I7.1          // error: Invalid register name: V3.5(expected format: I<regNo>.<subregNo>)
CMU.VSIGN.F32 I1, I2, [N]             // 0x0_1022_1C1
CMU.VSIGN.F32 V1, V2, [NPNP]          // error: Invalid VSIGN parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [P|N]): [NPNP]
CMU.VSZM.BYTE I1, I2, [3210]          // 0x3_EB02_20C1
CMU.LUT.I16 I3, I4, 2                 // 0x0B06_4B81
CMU.LUTW.X8 I6, I7, 1                 // 0x048C_7D81
// mnemonics whose every row names a vector register are unknown here
CMU.CPZV V3, 2                        // error: Invalid operation "CMU.CPZV"
CMU.CMASK V1, I2, 3                   // error: Invalid operation "CMU.CMASK"
CMU.CMVV.F16 V1, V2                   // error: Invalid operation "CMU.CMVV.F16"
CMU.VSETB V1, V2, I3                  // error: Invalid operation "CMU.VSETB"
CMU.CP.128.32.R V1, I2                // error: Invalid operation "CMU.CP.128.32.R"
CMU.CPVCR V1, V2.5                    // error: Invalid operation "CMU.CPVCR"
CMU.SHFL V1, V2, 1, 2, 128            // error: Invalid operation "CMU.SHFL"
CMU.ROT4L V1, V2                      // error: Invalid operation "CMU.ROT4L"
CMU.VSZM.WORD V1, V2, [ZD01]          // error: Invalid operation "CMU.VSZM.WORD"
CMU.VILV.X16 V1, V2, V3, V4           // error: Invalid operation "CMU.VILV.X16"
CMU.SHLVEC V1, V2, 1                  // error: Invalid operation "CMU.SHLVEC"

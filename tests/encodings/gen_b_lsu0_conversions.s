// cv6712 -a
// LSU0 converting loads and stores of the generation-B chips. An S form
// differs from its plain form in bit 11 only.
.code
LSU0.LD.32.U8.U32 I3, I4                 // 0x1483042
LSU0.LDI.32.U8.U32 I3, I4                // 0x9483042
LSU0.LDI.32.U8.U32 I3, I4, I5            // 0x29483082
LSU0.LDX.128.RAW10.U32 V1, I2, I3        // 0xF0C41882
LSU0.LD.128.16.R V7, I8                  // 0x7107042
LSU0.LD.128.U8.F16 V1, I2                // 0x3841042
LSU0.LD.32.U8.F16 I1, I2                 // 0x3C41042
LSU0.LD.32.U8.U32 I3, I4, I5             // error: Incorrect number of parameters(expected 2)
LSU0.LD.32.U8.U32 V3, I4                 // error: Invalid register name: V3(expected format: I<regNo>)
LSU0.LD.128.U8.U32 I3, I4                // error: Invalid register name: I3(expected format: V<regNo>)
LSU0.LDX.32.U8.U32 I3, I4                // error: Invalid register name: (expected format: I<regNo>)
LSU0.LDI.32.U8.U32 I3, I4, I5, I6        // error: Incorrect number of parameters(expected 3)
LSU0.ST.16.F16.U8 I5, I6                 // 0x3CC5442
LSU0.ST.16.F16.U8S I5, I6                // 0x3CC5C42
LSU0.ST.16.F16.U8FS I5, I6               // 0x1CC5C42
LSU0.STI.64.I32.I16S V2, I3              // 0xC462C42
LSU0.STI.64.I32.I16S V2, I3, I4          // 0x89062C82
LSU0.STX.40.U32.RAW10 V2, I3, I4         // 0xF1062682
LSU0.ST.8.U32.U8S I1, I2                 // 0x1441C42
LSU0.ST.64.F32.F16 I2, I3                // error: Invalid register name: I2(expected format: V<regNo>)
LSU0.STI.16.F16.U8 I1, I2, I3, I4        // error: Incorrect number of parameters(expected 3)

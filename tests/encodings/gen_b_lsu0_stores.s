// cv6712 -a
// LSU0 plain stores of the generation-B chips. The 33-bit STI words leave the
// top bits of their 32-bit payload zero.
.code
LSU0.ST.32 I2, I3                        // 0x1062982
LSU0.STI.8 V4.9, I1                      // 0x8E424982
LSU0.ST.32 V1.2, I2                      // 0x9841982
LSU0.ST.128 V1, I2                       // 0x8041982
LSU0.ST.64 I1, V2.3                      // 0x70841982
LSU0.STI.16 I0.1, I1, I2                 // 0x908209C2
LSU0.STI.16 I0, I1, I2                   // 0x48008203C2
LSU0.STI.32 I0, I1, I2                   // 0x408209C2
LSU0.STI.32 V0, I1, I2                   // 0x45008203C2
LSU0.ST.16 I0, I1, I2                    // 0x8008203C2
LSU0.ST.8 V0.9, V1, I2                   // 0x1F124203C2
LSU0.ST.32 I0, V1, I2                    // 0x6100203C2
LSU0.STX.32 I0, I1, I2                   // 0x20820CC2
LSU0.STA.32 I7, WINDOW_B, 0x120          // 0x901A74C2
LSU0.STA.32 I7, 1, 0x120                 // 0x901A74C2
LSU0.STA.8 I5.0, 2, 0x100                // 0x802E54C2
LSU0.STA.8 I5.1, 2, 0x100                // error: Invalid subregister value '1' in I5.1 (max value: 0)
LSU0.STA.32 I7, WINDOW_E, 0x120          // error: Invalid memory segment parameter: WINDOW_E
LSU0.STO.64 V3.1, I2, 16                 // 0x200436C2
LSU0.STO.64.H V3, I2, 16                 // 0x200436C2
LSU0.STO.64 I3, I2, -16384               // 0x80010436C2
LSU0.STCV.X32 V1, I2, I3, 15             // 0xF0C41582
LSU0.STA.64 I1, WINDOW_B, foo            // 0x18_14C2 // reloc 207 foo @2
// Forms that no row has: the last row tried reports.
LSU0.ST.32 I0, I1, I2                    // error: Invalid register name: I1(expected format: V<regNo>.<subregNo>)
LSU0.ST.32 V1, I2                        // error: Invalid register name: I2(expected format: V<regNo>.<subregNo>)

// An inverted element field stores 1 for element 0 and 0 for any other
// element, so a higher element encodes as element 1 does.
LSU0.STA.64 V5.3, 2, 0x100               // 0x802054C2
LSU0.STA.64 V5.9, KESTAV_LOCAL, 0x100    // 0x804054C2
LSU0.STO.64 V5.12, I2, 8                 // 0x100456C2

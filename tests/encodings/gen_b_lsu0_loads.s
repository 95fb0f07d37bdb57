// cv6712 -a
// LSU0 plain loads of the generation-B chips. An 8- or 16-bit integer
// destination is named with its selector, a 32- or 64-bit one whole; a 0-bit
// selector field (LDA/LDO of 8 and 16 bits) admits the selector 0 alone.
.code
LSU0.LD.32 I3, I4                        // 0x1083D82
LSU0.LD.16 I3.1, I4                      // 0x2483D82
LSU0.LD.16 I3.2, I4                      // 0x2883D82
LSU0.LD.8 V1.5, I2                       // 0xD441D82
LSU0.LD.128 V7, V2.3                     // 0x78047D82
LSU0.LD.128 V7, I8                       // 0x8107D82
LSU0.LDI.128 V7, I8                      // 0x88107D82
LSU0.LDI.16 I0.1, I1                     // 0x82420D82
LSU0.LDI.16 I0.1, I1, I2                 // 0x90820DC2
LSU0.LDI.16 I0, I1, I2                   // 0x6800820AC2
LSU0.LD.16 I0, I1, I2                    // 0x2800820AC2
LSU0.LD.16 I0, V1, I2, I3                // 0xA18820AC2
LSU0.LD.16 I0.1, V1, I2                  // 0x1A10420AC2
LSU0.LD.16 I0, V1.3, I2                  // 0x2A18820AC2
LSU0.LDI.32 I0, I1, I2                   // 0x40820DC2
LSU0.LDX.32 I3, I4, I5                   // 0x21483BC2
LSU0.LDX.8 V1.15, V2.3, I4               // 0xFF9041BC2
LSU0.LDA.32 I5, WINDOW_C, 0x100          // 0x802A50C2
LSU0.LDA.32 I5, 2, 0x100                 // 0x802A50C2
LSU0.LDA.16 I5.0, 2, 0x100               // 0x802C50C2
LSU0.LDA.8 I5.0, KESTAV_LOCAL, 0x1FFFF   // 0xFFFFCE50C2
LSU0.LDA.16 I5.1, 2, 0x100               // error: Invalid subregister value '1' in I5.1 (max value: 0)
LSU0.LDA.64 V5.0, 2, 0x100               // 0x802250C2
LSU0.LDA.64 V5.1, 2, 0x100               // 0x802050C2
LSU0.LDA.64 I5, WINDOW_D, 0x100          // 0x803850C2
LSU0.LDA.32 I5, WINDOW_X, 0x100          // error: Invalid memory segment parameter: WINDOW_X
LSU0.LDA.32 I5, 8, 0x100                 // error: Invalid operand(exceeds 7): 8
LSU0.LDO.64 V2.0, I1, -4                 // 0xFFF84222C2
LSU0.LDO.64.L V2, I1, -4                 // 0xFFF84222C2
LSU0.LDO.64 V2.1, I1, -4                 // 0xFFF80222C2
LSU0.LDO.64.H V2, I1, -4                 // 0xFFF80222C2
LSU0.LDO.32 I3, I4, 100                  // 0xC94832C2
LSU0.LDO.8 I3.0, I4, 16383               // 0x7FFFC832C2
LSU0.LDO.32 I3, I4, 16384                // error: Invalid operand(exceeds(-16384)- 16383): 16384
LSU0.LDIL I7, 300                        // 0x12C3A82
LSU0.LDIL I1, 0x12345678                 // 0x56780A82
LSU0.LDIH I7, 12                         // 0xC3B82
LSU0.LDIH I7, 0x12345678                 // 0x12343B82
LSU0.LDIL I1, EQ                         // error: Invalid register name: EQ(expected format: 0x)
LSU0.LDCV.X32 V1, I2, I3, 5              // 0x50C41182
LSU0.LDCV.X32 V1, I2, I3, 16             // error: Invalid operand(exceeds 15): 16
// An integer selector is one digit 0 to 3: I5.12 is not read as element 1.
LSU0.LDA.8 I5.12, WINDOW_A, 0x100        // error: Invalid register name: I5.12(expected format: I<regNo>.<subregNo>)
LSU0.LD.16 I3.12, I4                     // error: Invalid register name: I4(expected format: V<regNo>.<subregNo>)
// A form that no row has: the last row tried reports.
LSU0.LD.16 I3, I4                        // error: Invalid register name: I4(expected format: V<regNo>.<subregNo>)
LSU0.LD.32 I3.0, I4                      // error: Invalid register name: I4(expected format: V<regNo>.<subregNo>)
LSU0.LDI.32 I3, V1.2                     // error: Invalid register name: (expected format: I<regNo>)
// Symbol operands become relocations; the field holds 0.
LSU0.LDIL I1, foo                        // 0x0A82 // reloc 200 foo @2
LSU0.LDIH I2, bar                        // 0x1382 // reloc 202 bar @2
LSU0.LDA.32 I1, 3, foo                   // 0x3A_10C2 // reloc 207 foo @2
// A misspelt segment is no symbol in the 3-bit segment field.
LSU0.LDA.32 I1, WINDOW_X, foo            // error: Invalid memory segment parameter: WINDOW_X
LSU0.LDI.128 V7, I8, I9                  // 0xA507DC2
// Element 16 is no register element at all; element 4 of the address
// exceeds its 2-bit field, which is reported at once.
LSU0.LDX.8 V1.16, V2.3, I4               // error: Invalid register name: V1.16(expected format: V<regNo>.<subregNo>)
LSU0.LDX.8 V1.15, V2.4, I4               // error: Invalid subregister value '4' in V2.4 (max value: 3)

// An inverted element field stores 1 for element 0 and 0 for any other
// element, so a higher element encodes as element 1 does.
LSU0.LDA.64 V5.3, 2, 0x100               // 0x802050C2
LSU0.LDA.64 V5.15, WINDOW_C, 0x100       // 0x802050C2
LSU0.LDO.64 V5.3, I2, 8                  // 0x100452C2
// A symbol plus or minus a number, in either order, is relocated against
// the symbol with the number as addend; the field holds 0. Any other
// expression over a symbol is refused.
LSU0.LDIL I1, foo+4                      // 0x0A82 // reloc 200 foo +4 @2
LSU0.LDIL I1, 4+foo                      // 0x0A82 // reloc 200 foo +4 @2
LSU0.LDIH I2, bar-8                      // 0x1382 // reloc 202 bar -8 @2
LSU0.LDA.32 I1, 3, foo+0x10              // 0x3A_10C2 // reloc 207 foo +16 @2
LSU0.STA.32 I5, WINDOW_A, ext-8          // 0xA_54C2 // reloc 207 ext -8 @2
LSU0.LDIL I1, foo*2                      // error: Expression foo*2 cannot be stored in the field of this instruction
LSU0.LDIL I1, foo+bar                    // error: Expression foo+bar cannot be stored in the field of this instruction
LSU0.LDIH I1, 4-foo                      // error: Expression 4-foo cannot be stored in the field of this instruction
LSU0.LDA.32 I1, 3, -foo                  // error: Expression -foo cannot be stored in the field of this instruction

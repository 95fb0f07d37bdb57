// cv6712 -a
// LSU0 register copies of the generation-B chips: two operands take the
// 32-bit rows, three or four the 40-bit rows with registers in the element
// slots.
.code
LSU0.CP.32 I3, I4                        // 0x8083782
LSU0.CP.32 V3.2, I4                      // 0xC883782
LSU0.CP.8 V1.15, V2.0                    // 0xFC041782
LSU0.CP.128 I3, I4                       // 0x2083782
LSU0.CP.128 V3, V4                       // 0x48083782
LSU0.CP.16 I0.1, I1.0                    // 0x10820782
LSU0.CP.8 I0.3, V1.12                    // 0xBF020782
LSU0.CP.16 I0, I1, I2, I3                // 0x8188208C2
LSU0.CP.16 I0, I1.1, I2                  // 0x18104208C2
LSU0.CP.16 I0.1, I1, I2                  // 0x28088208C2
LSU0.CP.8 I0, I1.3, I2                   // 0x1C10C208C2
LSU0.CP.8 V0, I1.3, I2                   // 0x1E10C208C2
LSU0.CP.64 V0.1, V1, I2                  // 0x23088208C2
// Forms that no row has: the last row tried reports.
LSU0.CP.16 I0.1, I1.1, I2                // error: Invalid register name: I0.1(expected format: V<regNo>.<subregNo>)
LSU0.CP.32 I0, V1.2, I2                  // error: Invalid register name: I0(expected format: V<regNo>.<subregNo>)
LSU0.CP.128 I3.1, I4                     // error: Invalid register name: I4(expected format: V<regNo>)

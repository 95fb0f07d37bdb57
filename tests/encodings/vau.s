// cv6392
// A VAU word is the SAU word of the same family with the unit code 3.
.code
VAU.ACCPZ.U8 V7                  // 0x50_E913
VAU.ACCN.F16 V0                  // 0xA8_0913
VAU.MACPW.I16 V1, V2, V3         // 0x5184_5933
VAU.ADD.I32 V1, V2, V3           // 0x0184_4033
VAU.ADD.F16 V1, V2, PI           // 0x7304_4033
VAU.ADD.F16 V1, V2, -0.5         // 0x7804_4033
VAU.ADD.F16 V1, V2, -PI          // 0x7B04_4033
VAU.SUB.U8F V1, V2, -PI          // 0xBB04_4233
VAU.ALIGNBYTE V1, V2, V3, 2      // 0x8184_4F33
VAU.CMB.BYTE V1, V2, [EDDE]      // 0xC84_4F23
VAU.CMB.WORD V1, V2, [EDDE]      // 0x484_4F23
VAU.ADDCI V1, V2, V3             // 0x184_4C23
VAU.SHL.X16 V1, V2, V3           // 0x4184_5133
VAU.SHR.U8 V4, V5, 31            // 0x9F90_B233
VAU.ACCN.I32 I5                  // error: Invalid register name: I5(expected format: V<regNo>)
VAU.MUL.U8F V1, V2, PI           // error: Invalid register name: PI(expected format: V<regNo>)
VAU.ALIGNBYTE V1, V2, V3, 4      // error: Invalid operand(exceeds 3): 4
VAU.ADD.F16 V1, V2, pi           // error: Invalid floating point mapping parameter: pi
VAU.ADD.I32 V1, V2, V3.1         // error: Invalid number <V3.1>
VAU.CMB V1, V2, [EDDE]           // error: Invalid operation "VAU.CMB"
VAU.MOD.I16 V1, V2, V3           // error: Invalid operation "VAU.MOD.I16"

// cv6752 -a
.code
VAU.ACCP.I32 V5, V_ACC0          // 0x4A913
VAU.ACCPW.U8F V4, V6, V_ACC1     // 0xA10D923
VAU.MACP.F16 V1, V2, V_ACC1      // 0x61043833
VAU.MACPW.I32 V1, V2, V3, V_ACC1 // 0x11845C33
VAU.MACNW.I32 V1, V2, V3, V_ACC1 // 0x11845A33
VAU.ADD.I32 V1, V2, V3           // 0x1844033
VAU.ADD.I32 V1, V2, 31           // 0x1F844033
VAU.SUB.F16 V4, V5, -PI          // 0x7B10A233
VAU.IADDS.I8 V1, V2, 7           // 0xB3844133
VAU.IMULS.I32 V1, V2, -16        // 0x38044533
VAU.MUL.I32 V1, V2, -3           // 0x1E844433
VAU.ILMULH.U32 V1, V2, V3        // 0x1844B33
VAU.AND V1, V2, V3               // 0x1845823
VAU.CMB.BYTE V1, V2, [DEDE]      // 0xA844F23
VAU.ALIGNBYTE V1, V2, V3, 3      // 0xC1844F33
VAU.SHR.U32 V1, V2, V3           // 0x1845233
VAU.SHR.U32 V1, V2, 3            // 0x11845233
VAU.SHR.I8 V1, V2, 31            // 0xBF845233
VAU.SHL.X8 V1, V2, 31            // 0x9F845133
VAU.ONESX.X4 V1, V2              // 0xC045123
VAU.ZEROSX.X32 V1, V2            // 0x2045123
VAU.ADD.U8F V1, V2, PI           // 0xB3044033
VAU.ACCN.U8 V1, V_ACC0           // error: Invalid operation "VAU.ACCN.U8"
VAU.CMB V1, V2, [DEDE]           // error: Invalid operation "VAU.CMB"
VAU.MUL.U8F V1, V2, PI           // error: Invalid register name: PI(expected format: V<regNo>)
VAU.ACCP.I32 V1, S_ACC0          // error: Invalid input parameter S_ACC0
VAU.ONESX.X16 V1, V2             // 0x4045123
VAU.ZEROSX.X8 V1, V2             // 0xA045123
VAU.CMB.WORD V1, V2, [DEDE]      // 0x2844F23

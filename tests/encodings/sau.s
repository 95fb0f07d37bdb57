// cv6392
.code
SAU.ACCN.I32 I5                  // 0x24_A91C
SAU.ACCN.F16 I0                  // 0xA8_091C
SAU.ACCP.U32 I2                  // 0x491C
SAU.ACCP.F32 I2                  // 0x80_491C
SAU.ABS.I8 I3, I4                // 0x80C_922C
SAU.ACCNW.U16 I1, I2             // 0x484_492C
SAU.MACNZ.F32 I6, I9             // 0x24E0_D83C
SAU.MACP.F16 I1, I2              // 0x6100_383C
SAU.MACPW.F16 I1, I2, I3         // 0x6184_593C
SAU.MACNW.F16 I1, I2, I3         // 0x6184_5A3C
SAU.MACNW.U32 I4, I5, I6         // 0x0310_BA3C
SAU.ADD.I32 I1, I2, I3           // 0x0184_403C
SAU.ADD.I32 I1, I2, 7            // 0x1384_403C
SAU.SUB.F32 I1, I2, 1.0          // 0x3084_423C
SAU.ADD.U8F I1, I2, 5            // 0xB284_403C
SAU.ADD.U8F I1, I2, E            // 0xB384_403C
SAU.MUL.U8F I1, I2, PI           // 0xB304_443C
SAU.MUL.I16 I1, I2, -3           // 0x5E84_443C
SAU.MUL.I16 I1, I2, -16          // 0x5804_443C
SAU.MUL.I16 I1, I2, 0x1F         // 0x5F84_443C
SAU.IMULS.U16 I1, I2, 31         // 0x5F84_453C
SAU.IADDS.U8 I1, I2, 0           // 0x9004_413C
SAU.ILMULH.U8 I1, I2, I3         // 0x8184_4B3C
SAU.ADIFF.I8 I1, I2, I3          // 0x9184_543C
SAU.AVG.X8 I1, I2, I3            // 0x8184_553C
SAU.CMB I1, I2, [EDDE]           // 0xC84_4F2C
SAU.CMB I1, I2, [DEDE]           // 0xA84_4F2C
SAU.AND I1, I2, I3               // 0x184_582C
SAU.ADDCI I1, I2, I3             // 0x184_4C2C
SAU.XOR I31, I0, I17             // 0x8FC_1A2C
SAU.NOT I4, I5                   // 0x10_B81C
SAU.SHL.X16 I1, I2, I3           // 0x4184_513C
SAU.SHL.X16 I1, I2, 3            // 0x5184_513C
SAU.SHR.I8 I4, I5, 31            // 0xBF90_B23C
SAU.SHR.U8 I4, I5, 31            // 0x9F90_B23C
SAU.SHR.I16 I1, I2, I3           // 0x6184_523C
SAU.MOD.U32 I1, I2, I3           // 0x0184_483C
SAU.DIV.F16 I1, I2, I3           // 0x6184_463C
SAU.ANDX.X8 I4, I5               // 0x810_BC2C
SAU.ANDX.X8 I4, V5               // 0x890_BC2C
SAU.SUMX.I32 I1, V2              // 0x184_5F2C
SAU.SUMC I1, V2                  // 0x4_421C
SAU.ONESX.X64 I1, V2             // 0x404_512C
SAU.ZEROSX.X64 I1, V2            // 0x604_512C
SAU.BSFINV.X32 I1, I2            // 0x204_562C
SAU.FRAC.F16 I1, I2              // 0x404_402C
SAU.SQT I3, I5.H                 // 0x10C_A12C
SAU.SQT I3, I5.L                 // 0x0C_A12C
SAU.SQT I3, I5.0                 // 0x0C_A12C
SAU.SQT I3, V5.7                 // 0x78C_A12C
SAU.ATN I1, V2.3                 // 0x384_462C
// The function evaluations with every operand field at its largest: the
// 27-bit word leaves the top payload bit of its size class 0.
SAU.ATN I31, I31.H               // 0x17F_E62C
SAU.ATN I31, V31.7               // 0x7FF_E62C
SAU.COS I31, I31.H               // 0x17F_E52C
SAU.COS I31, V31.7               // 0x7FF_E52C
SAU.EXP2 I31, I31.H              // 0x17F_F72C
SAU.EXP2 I31, V31.7              // 0x7FF_F72C
SAU.LOG2 I31, I31.H              // 0x17F_E82C
SAU.LOG2 I31, V31.7              // 0x7FF_E82C
SAU.RCP I31, I31.H               // 0x17F_E22C
SAU.RCP I31, V31.7               // 0x7FF_E22C
SAU.RQT I31, I31.H               // 0x17F_E32C
SAU.RQT I31, V31.7               // 0x7FF_E32C
SAU.SIN I31, I31.H               // 0x17F_E42C
SAU.SIN I31, V31.7               // 0x7FF_E42C
SAU.SQT I31, I31.H               // 0x17F_E12C
SAU.SQT I31, V31.7               // 0x7FF_E12C
SAU.SWZ I1, I2, [3210]           // 0xE484_493C
SAU.ACCN.I32 V5                  // error: Invalid register name: V5(expected format: I<regNo>)
SAU.ACCN.I32 I1, I2              // error: Incorrect number of parameters(expected 1)
SAU.MACNW.F16 I1, I2             // error: Invalid register name: (expected format: I<regNo>)
SAU.ADD.U8F I1, I2, 1.0          // error: Invalid operand(exceeds 31): 1.0
SAU.MUL.I16 I1, I2, 16           // error: Invalid operand(exceeds(-16)- 15): 16
SAU.IMULS.U16 I1, I2, 32         // error: Invalid operand(exceeds 31): 32
SAU.ADD.I32 I1, I2, 1.5          // error: Invalid operand(exceeds 31): 1.5
SAU.ADD.I32 I1, I2, PI           // error: Invalid number <PI>
SAU.ADD.F32 I1, I2, 4.0          // error: Invalid floating point mapping parameter: 4.0
SAU.DIV.F16 I1, I2, 3            // error: Invalid register name: 3(expected format: I<regNo>)
SAU.ANDX.X32 I4, I5              // error: Invalid register name: I5(expected format: V<regNo>)
SAU.SQT I3, I5.5                 // error: Invalid IRF half specified(correct: .{H|L}): I5.5 // error: Invalid register name: I5.5(expected format: V<regNo>.<subregNo>)
SAU.SQT I3, V5.8                 // error: Invalid subregister value '8' in V5.8 (max value: 7)
SAU.CMB I1, I2, [EDXE]           // error: Invalid cmb parameter(correct format: [XXXX], X = [E|D]): [EDXE]
SAU.SWZ I1, I2, [3240]           // error: Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [3240]
SAU.ADD.U16 I1, I2, I3           // error: Invalid operation "SAU.ADD.U16"
SAU.ABS.U8 I1, I2                // error: Invalid operation "SAU.ABS.U8"

// cv6712 -a
.code
SAU.ACCP.I32 I5, S_ACC0          // 0x4A91C
SAU.ACCP.I32 I5, s_acc1          // 0x4B91C
SAU.ACCP.I32 I5, FOO             // error: Invalid input parameter FOO
SAU.ACCPW.U8F I4, I6, S_ACC1     // 0xA10D92C
SAU.MACP.F16 I1, I2, S_ACC1      // 0x6104383C
SAU.MACPW.I32 I1, I2, I3, S_ACC1 // 0x11845C3C
SAU.MACNW.I32 I1, I2, I3, S_ACC1 // 0x11845A3C
SAU.ACCN.U32 I1, S_ACC0          // error: Invalid operation "SAU.ACCN.U32"
SAU.ADD.I32 I1, I2, I3           // 0x184403C
SAU.ADD.I32 I1, I2, 31           // 0x1F84403C
SAU.ADD.I32 I1, I2, 32           // error: Invalid operand(exceeds 31): 32
SAU.SUB.F16 I4, I5, -PI          // 0x7B10A23C
SAU.IADDS.I8 I1, I2, 7           // 0xB384413C
SAU.IMULS.I32 I1, I2, -16        // 0x3804453C
SAU.MUL.I32 I1, I2, -3           // 0x1E84443C
SAU.MUL.I32 I1, I2, 0x1F         // 0x1F84443C
SAU.MOD.I32 I1, I2, 31           // 0x3F84483C
SAU.MUL.U8F I2, I3, 255.0        // 0xB508643C
SAU.ILMULH.U32 I1, I2, I3        // 0x1844B3C
SAU.AND I1, I2, I3               // 0x184582C
SAU.ANDX.X16 I4, I5              // 0x410BC2C
SAU.ANDX.X16 I4, V5              // 0x490BC2C
SAU.CMB I1, I2, [DEDE]           // 0xA844F2C
SAU.SUMX.U8 I7, V9               // 0x89D3F2C
SAU.SWZ I1, I2, [0123]           // 0x1B84493C
SAU.ALIGNBYTE I1, I2, I3, 3      // 0xC1844F3C
SAU.ALIGNBYTE I1, I2, I3, 4      // error: Invalid operand(exceeds 3): 4
SAU.SHR.U32 I1, I2, I3           // 0x184523C
SAU.SHR.U32 I1, I2, 3            // 0x1184523C
SAU.SHR.I8 I1, I2, 31            // 0xBF84523C
SAU.SHL.X8 I1, I2, 31            // 0x9F84513C
SAU.ONESX.X128 I1, V2            // 0x4512C
SAU.ZEROSX.X32 I1, V2            // 0xA04512C
SAU.SIN I1, I2.3                 // 0x304442C
SAU.SIN I1, V2.7                 // 0x784442C
SAU.SIGM I1, V2.7                // 0x784502C
SAU.SIGM I1, I2.1                // 0x104502C
SAU.SIGM I1, I2.2                // error: Invalid subregister value '2' in I2.2 (max value: 1)
SAU.IADDS.I32 I1, I2, -1         // error: Invalid operand(exceeds 31): -1
SAU.MUL.I32 I1, I2, 31           // error: Invalid operand(exceeds(-16)- 15): 31
SAU.DIV.F16 I1, I2, 3            // error: Invalid register name: 3(expected format: I<regNo>)
SAU.ADD.U8F I1, I2, PI           // error: Invalid register name: PI(expected format: I<regNo>)
SAU.ABS.I8 I1, I2, I3            // error: Incorrect number of parameters(expected 2)
SAU.ANDX.X32 I1, I2              // error: Invalid register name: I2(expected format: V<regNo>)
SAU.SIN I1, I2                   // error: Invalid register name: I2(expected format: V<regNo>.<subregNo>)
SAU.SIN I1, V2.8                 // error: Invalid subregister value '8' in V2.8 (max value: 7)
SAU.CMB I1, I2, [DEDX]           // error: Invalid cmb parameter(correct format: [XXXX], X = [E|D]): [DEDX]
SAU.SWZ I1, I2, [0124]           // error: Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [0124]
SAU.SUMX.U32 I1, V2              // 0x845F2C
SAU.SUMX.F32 I1, V2              // 0x2845F2C
SAU.SUMX.I16 I1, I2              // 0x5045F2C
SAU.SUMX.F16 I1, I2              // 0x6045F2C
SAU.BSFINV.X8 I1, I2             // 0xA04562C
SAU.XORX.X32 I1, V2              // 0x845E2C
SAU.ORX.X8 I1, I2                // 0x8045D2C
SAU.SUMC I1, V2                  // 0x4421C
SAU.ADIFF.U8F I1, I2, I3         // 0xA184543C
SAU.DIV.I16 I1, I2, I3           // 0x5184463C
SAU.MOD.U16 I1, I2, 5            // 0x5284483C
SAU.FRAC.F16 I1, I2              // 0x404402C
SAU.ABS.F32 I1, I2               // 0x204522C
SAU.AVG.X16 I1, I2, I3           // 0x4184553C
SAU.SUBCI I1, I2, I3             // 0x1844D2C
SAU.ROL.X32 I1, I2, 4            // 0x1204503C
SAU.SHD.I16 I1, I2, I3           // 0x4184533C
SAU.EXP2 I1, I2.2                // 0x204572C
SAU.TANH I1, V2.5                // 0x584542C
SAU.ACCNZ.F32 I5, S_ACC1         // 0xE0B91C
SAU.MACNW.U8 I1, I2, I3, S_ACC0  // error: Invalid operation "SAU.MACNW.U8"

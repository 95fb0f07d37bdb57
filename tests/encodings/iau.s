// cv6392
.code
IAU.ADD I1, I2, I3           // 0x0184_40C6
IAU.ADD I1, I2, 5            // 0x8284_40C6
IAU.ADD I1, I2, 200          // 0xE404_40C6
iau.add i1, i2, i3           // 0x0184_40C6
IAU.ADD I1,I2 , I3           // 0x0184_40C6
IAU.SUB I1, I2, I3           // 0x0184_41C6
IAU.MUL I1, I2, -128         // 0xC004_42C6
IAU.MUL I1, I2, 0xFF         // 0xFF84_42C6
IAU.SHL I1, I2, 31           // 0x8F84_4CC6
IAU.SHL I4, I5, 31           // 0x8F90_ACC6
IAU.SHR.I32 I1, I2, 4        // 0xC204_4EC6
IAU.SHR.I32 I4, I5, I6       // 0x4310_AEC6
IAU.SHD I1, I2, I3           // 0x5184_4EC6
IAU.SHD I4, I5, 7            // 0xD390_AEC6
IAU.NOT I1, I2               // 0x04_5046
IAU.INCS I1, 8191            // 0x7FFC_23C6
IAU.INCS I1, -8192           // 0x8000_23C6
IAU.INCS I3, -8192           // 0x8000_63C6
IAU.ALIGN I1, I2, I3, 3      // 0xC184_51C6
IAU.CMPI I1, 7               // 0x1C_2646
IAU.CMPI I7, 31              // 0x7C_E646
IAU.DECCMP I7, 1             // 0x84_E646
IAU.FEXTU I1, I2, 9, 15      // 0xF484_55C6
IAU.ADD I1, I2, 4+5          // 0x8484_40C6
IAU.ADD I1, I2, (4+5)        // 0x8484_40C6
IAU.ADD I1, I2, 2*3+0x10     // 0x8B04_40C6
IAU.MUL I1, I2, 0x10-0x20    // 0xF804_42C6
IAU.ADD I1, I2, 256          // error: Invalid operand(exceeds 255): 256
IAU.ADD I1, I2, -1           // error: Invalid operand(exceeds 255): -1
IAU.ADD I1, I2               // error: Invalid number <>
IAU.ADD I1, I2, V3           // error: Invalid number <V3>
IAU.MUL I1, I2, 128          // error: Invalid operand(exceeds(-128)- 127): 128
IAU.SHL I1, I2, 32           // error: Invalid operand(exceeds 31): 32
IAU.NOT I1, I2, I3           // error: Incorrect number of parameters(expected 2)
IAU.RVRS I1, I2, I3          // error: Incorrect number of parameters(expected 2)
IAU.XORT I1, I2, I3          // error: Incorrect number of parameters(expected 2)
IAU.INCS I1, 8192            // error: Invalid operand(exceeds(-8192)- 8191): 8192
IAU.ALIGN I1, I2, I3, 4      // error: Invalid operand(exceeds 3): 4
IAU.ADD I1, I2, 4+lab        // error: Expression 4+lab cannot be stored in the field of this instruction
IAU.ADD I1, I2, 4-lab        // error: Expression 4-lab cannot be stored in the field of this instruction
IAU.ADD I1, I2, 4*300        // error: Invalid operand(exceeds 255): 4*300
IAU.ADD I1, I2, 255+1        // error: Invalid operand(exceeds 255): 255+1
IAU.ADD I1, I2, 4/0          // error: Division by zero
IAU.ADD I1, I2, +0x10        // 0x8804_40C6
IAU.ADD I1, I2, -0x3         // error: Invalid operand(exceeds 255): -0x3
IAU.ADD I1, I2, 12abc        // error: Invalid number <12abc>
IAU.INCS I1, -0x2000         // 0x8000_23C6

// cv6392 analyzer
// Instructions that the encoder knows and the analyzer's table does not: they
// are encoded all the same, with the analyzer's warning 35.
.code
IAU.ADD I1, I2, I3               // 0x0184_40C6
CMU.CMIIABS.U16 I1, I2           // 0x284_1081 // warning 35: Implementation limitation: instruction CMU.CMIIABS.U16 not configured in analyzer table
CMU.CPIT.END T5, I3              // 0x8A_3C41 // warning 35: Implementation limitation: instruction CMU.CPIT.END not configured in analyzer table
SAU.BSF.X16 I1, I2               // 0x404_562C // warning 35: Implementation limitation: instruction SAU.BSF.X16 not configured in analyzer table

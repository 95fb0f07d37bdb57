// cv6392 -ccwarnings
// With -ccwarnings the registers I19 to I31 and V24 to V31 are reported each
// time a register field reads one; the instruction is encoded all the same.
.code
IAU.ADD I1, I2, I3               // 0x0184_40C6
IAU.ADD I1, I2, I18              // 0x0904_40C6
IAU.ADD I20, I2, I3              // 0x01D0_40C6 // error: Reserved I20 is used inside a function
VAU.ADD.I32 V24, V2, V3          // 0x01E0_4033 // error: Reserved V24 is used inside a function
VAU.ADD.I32 V23, V2, V3          // 0x01DC_4033
CMU.MIN.U8F I1, V2, I20          // error: Reserved I20 is used inside a function // error: Reserved I20 is used inside a function // error: Invalid register name: I20(expected format: V<regNo>)

// Scales a block of input vectors by pi, accumulates the scaled lanes and
// reduces the sum to a scalar, on a generation-B chip. Each pass of the loop
// loads one vector through LSU0 and counts down in the IAU; the predicate set
// up by the PEU rides in the same bundles as the vector multiply and the
// branch, and the branch's six delay slots do the accumulation.
// Assemble with:  ./run.sh examples/gen_b_scale_accumulate.s -cv:cv6752

.file 1 "scale_accumulate.c"

.code .text
scale_accumulate:
.loc 1 12 0
    LSU0.LDIL I1, 0x0100 || LSU1.LDIL I2, 8            // input address, vector count
.loc 1 13 0
    PEU.PVEN8 255 || VAU.XOR V3, V3, V3                // all lanes on; clear the sum
    SAU.XOR I3, I3, I3                                 // clear the scalar result
scale_loop:
.loc 1 15 0
    LSU0.LDI.128 V1, I1 || IAU.SUB I2, I2, 1          // next input vector; one fewer to go
    NOP 5                                              // the load's latency
.loc 1 16 0
    PEU.PC1I GT || VAU.MUL.F32 V4, V1, PI             // scale the lanes that are on
    PEU.PC1I GT || BRU.BRA scale_loop                 // again while vectors remain
.loc 1 17 0
    VAU.ACCP.F32 V4, V_ACC0                           // delay slots: accumulate,
    VAU.ACCPW.F32 V5, V4, V_ACC0                      // read the running sum back
    SAU.SUMX.F32 I5, V5                               // and reduce it to a scalar
    NOP 3
.loc 1 19 0
    PEU.PCCX EQ, 5 || SAU.SHR.U32 I6, I5, 2           // scale the result down
    VAU.SHL.X32 V6, V5, 1 || LSU1.ST.32 I6, I1        // store it after the input
    BRU.JMP I30                                       // return
    NOP 6

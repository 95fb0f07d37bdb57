// Scales a block of vectors, accumulates the scaled lanes and reduces them
// to a scalar, on a generation-B chip. Predicate set-up rides in the same
// bundles as the vector work.
// Assemble with:  ./run.sh examples/gen_b_scale_accumulate.s -cv:cv6752 -a

.file 1 "scale_accumulate.c"

.code .text
scale_accumulate:
.loc 1 12 0
    SAU.XOR I3, I3, I3 || VAU.XOR V3, V3, V3           // clear the count and the sum
.loc 1 13 0
    PEU.PVEN8 255 || VAU.ADD.I32 V2, V1, V1            // all lanes on; double the input
scale_step:
.loc 1 15 0
    PEU.PC1I GT || VAU.MUL.F32 V4, V2, PI
    SAU.ADD.I32 I3, I3, 1 || VAU.ACCP.F32 V4, V_ACC0
.loc 1 16 0
    VAU.ACCPW.F32 V5, V4, V_ACC0 || SAU.SUMX.I32 I5, V5
    NOP 3
.loc 1 18 0
    PEU.PCCX EQ, 5 || SAU.SHR.U32 I6, I5, 2 || VAU.SHL.X32 V6, V5, 1
    SAU.SIN I7, V6.3
    NOP

// Sums a block of words, scales a vector by the sum and stores the result.
// Assemble with:  ./run.sh examples/vector_sum.s

.include "vector_sum_defs.inc"

.data .data
input_block:
    .word 1, 2, 3, 4, 5, 6, 7, 8
    .word 9, 10, 11, 12, 13, 14, 15, 16
scale_factors:
    .short 0x0100, -1
    .byte 7, 8
block_name:
    .asciiz "vector sum"
    .align 4
result:
    .fill 4, 4, 0
result_address:
    .word result

.code .text
vector_sum:
    LOAD_ADDRESS I1, input_block
    LSU1.LDIL I2, BLOCK_WORDS || IAU.SUB I3, I3, I3
    LOAD_ADDRESS I4, sum_loop
    BRU.RPL I2, I4, sum_loop_end        // hardware loop over the block
    NOP 6
.lalign
sum_loop:
    LSU0.LD.32 I5, I1
    ADVANCE I1, I1, WORD_BYTES
    NOP 5
    IAU.ADD I3, I3, I5
sum_loop_end:
    NOP SYNC

    // Broadcast the sum into a vector and scale it.
    CMU.CPIVR.X32 V1, I3
    LOAD_ADDRESS I6, scale_factors
    VAU.ADD.I32 V2, V1, V1 || IAU.ADD I7, I3, 0
    NOP SYNC
    BRU.BRA store_result
    NOP 6

store_result:
    LOAD_ADDRESS I8, result
    LSU0.ST.32 I3, I8
    NOP SYNC
    BRU.JMP I30                         // return to the caller
    NOP 6

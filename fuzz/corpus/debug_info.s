.file "main.c"
.file 1 "src/main.c"
.code .text
.Lfunc_begin0:
main:
.type main, @function
.cfi_startproc
.loc 1 10 5 prologue_end
IAU.ADD I1, I2, I3
.cfi_def_cfa_offset 16
.cfi_offset I30, -4
.cfi_offset V3, 8
.loc 1 11 2 is_stmt 0
SAU.ADD.I32 I4, I5, I6
.loc 1 12 0 isa 1 discriminator 2 basic_block epilogue_begin
BRU.JMP I30
NOP 6
.Lfunc_end0:
.size main, .Lfunc_end0-main
.cfi_endproc
.loc 1 13
.global main
.weak other
.hidden main
.version 1.2.3.4

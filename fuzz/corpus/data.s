.data .rodata
table:
.word 1, 2, 0x30, table, table+4, .Llocal
.byte 1, 2, (3+4)
.short 0xFFFF
.hword -1
.longlong 0x123456789ABCDEF0
.float 1.5, 2.0
.float16 1.5
.ascii "abc\n\t\x41"
.asciiz "zero"
.string "str\"q"
.fill 4, 2, 0x1234
.align 16
.salign 64
.label table+8
.bss
.data .other
.section .mysec, "aw", @progbits
.section .nob, "a", @nobits
.debug .debug_str
.byte 1

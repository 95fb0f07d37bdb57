/* Data words naming symbols in every shape they accept. */
.data
first:
.word 1, 2
second:
.word 3
.Lnear:
.word 4
.Lfar:
.word sym
.word sym+1, sym-2, sym+0x10, sym-0x2, sym+-4
.word second-first
.word second-first+4
.word second - first
.word sym+(2)
.word .Lnear
.word .Lnear+8
.word .Lfar-.Lnear
.word .Lfar-first
.word sym-2+8
.word sym + 4
.word sym 4
.word 4 sym
.word sym, second-first, sym+1
.short second-first
.byte second-first
.hword .Lfar-.Lnear
.int sym+3
.long .Lnear+4
.label sym+4
.label second-first
.label sym+(1)
.float sym
.word second-first-4
.word second - first - 4
.word second-first-0x4
.word second-4-first
.word second+4-first
.word second-first+6-2
.short second-first-1
.byte second-first-2
.long .Lfar-.Lnear-1
.hword second-first-0x3
.int second-4-first
.word sym+1 2
.word sym-4-4, sym - 4 - 4
.word sym -4 5

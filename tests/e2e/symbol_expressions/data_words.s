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

/* Data words naming symbols in shapes they refuse. */
.data
first:
.word 1, 2
second:
.word 3
.Lnear:
.word 4
.Lfar:
.word 1+sym
.word 4+second-first
.word (sym)
.word 4+5
.word sym*2
.word 2*sym
.word -sym
.word sym+
.word first-second-sym
.word 4 + sym
.word sym+1 2+x
.short sym
.byte sym+1
.label 4+sym
.label (sym)
.longlong sym
.word 'q'
.word sym-
.word -4+sym
.word first+second
.word second--first
.word second-first-4abc

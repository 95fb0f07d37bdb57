/* Names that stand for expressions over other names, computed before the
   object is written: the differences data words and immediates store, the
   names directives declare; and string lists that read like such a name
   (two names, a name and a number) but store every string written. A
   number beside a string is no string: "x" and "4" are two. */
.data
a:
.word 1
b:
.word 2
.La:
.word 3
.Lb:
.word 4
.word b-a, b-a+4, b-a+-4, .Lb-a, .Lb - .La
.byte b-a+-0b10
.short b - a + 0x10
.weak b-a
.type .Lb-.La, @object
.weak a+4
.weak 0xa+a-b
.ascii "ab" "cd"
.ascii "ab", "cd"
.ascii "ab", "cd", "ef"
.ascii "12", "34"
.ascii "a b", "c d"
.string "x" "4"
.code
LSU0.LDIL I1, b-a+0x4
LSU0.LDIH I1, .Lb-a
NOP 6

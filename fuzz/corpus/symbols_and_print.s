.set VALUE 7
.equ OTHER VALUE+1
.print VALUE
.print "text"
.print __LINE_NUMBER__
.print __FILE_NAME__
.alias I1 counter
.csr
.code
IAU.ADD counter, counter, VALUE
.print __CODE_SIZE__
.nowarn 10, 12
.nowarnend
.nowarn
.nowarnend
.err "user error"
.linkonce discard
.128
NOP
.endb
.64
NOP
.endb
.lalign
target:
NOP

.include "include_self_twice.s"
.include "include_self_twice.s"
.code
NOP

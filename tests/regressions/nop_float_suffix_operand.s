.code
NOP 6                     F32                      // nop 6

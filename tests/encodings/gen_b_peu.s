// cv6712 -a
.code
PEU.PC1I 3                       // 0x3985
PEU.PC1I EQ                      // 0x1985
PEU.PC1I eq                      // 0x1985
PEU.PC1I 8                       // error: Invalid operand(exceeds 7): 8
PEU.PC1I FOO                     // error: Invalid PEU Mask parameter : FOO
PEU.PVEN8 EQ                     // error: Invalid number <EQ>
PEU.PVEN8 255                    // 0xFFFC5
PEU.PCC0I.AND 1, EQ              // error: Invalid PEU Mask parameter : 1
PEU.PCC1I.OR GT, LT              // 0xD44C5
PEU.PCCX EQ, 5                   // 0x145C5
PEU.PCCX 0, 0                    // 0x1C5
PEU.PCIX 0, 0                    // 0x21C5
PEU.PCCX EQ, 64                  // error: Invalid operand(exceeds 63): 64
PEU.PCIX FOO, 64                 // error: Invalid operand(exceeds 63): 64
PEU.HOLD                         // 0x45
PEU.ANDACC                       // 0x245
PEU.ORACC                        // 0x345
PEU.PVL18 GT                     // 0x9ABC5
PEU.PL0EN4.WORD 9                // 0x29CC5
PEU.PL0EN4.WORD LT               // error: Invalid number <LT>
PEU.PC16C.OR NEQ                 // 0xEE6C5
PEU.PC2S.AND 5                   // 0x50C5
PEU.PCXS 2, 3                    // 0x322C5
PEU.PCCX.EQ 0, 0                 // error: Invalid operation "PEU.PCCX.EQ"

// cv6392
// The condition words UO (8) and NEQ (14) do not fit the 3-bit condition
// fields; they are refused rather than cut to another condition.
.code
PEU.HOLD                     // 0x45
PEU.ANDACC                   // 0x245
PEU.ORACC                    // 0x345
PEU.PC1C 5                   // 0x5B85
PEU.PC1C LTE                 // 0x5B85
PEU.PC1C eq                  // 0x1B85
PEU.PC1C 1                   // 0x1B85
PEU.PCCX.EQ 63               // 0xF_D5C5
PEU.PVEN8 255                // 0xF_FDC5
PEU.PCXS 2, 3                // 0x3_22C5
PEU.PCC1I.OR 3, 5            // 0xD_D4C5
PEU.PCC1I.OR GTE, LTE        // 0xD_D4C5
PEU.PVL18 GT                 // 0xB_2BC5
PEU.PL0EN4.BYTE 9            // 0xA_9CC5
PEU.PC16C.OR EQ              // 0xE_11C5
PEU.PCXC 1, 15               // 0xF_13C5
PEU.PCC1I.AND GT, O          // 0x5_74C5
PEU.PCXS GTE, 3              // 0x3_32C5
PEU.PSEN4.BYTE 15            // 0x9_FCC5
PEU.PVS8 4                   // 0x9_4BC5
PEU.HOLD 1                   // error: This operation accepts no parameter
PEU.ANDACC EQ                // error: This operation accepts no parameter
PEU.PC2S.OR 9                // error: Invalid operand(exceeds 7): 9
PEU.PCC0I.AND 1, GT          // error: Invalid PEU Mask parameter : 1
PEU.PCCX.EQ 64               // error: Invalid operand(exceeds 63): 64
PEU.PVEN8 256                // error: Invalid operand(exceeds 255): 256
PEU.PCXS 2, 4                // error: Invalid operand(exceeds 3): 4
PEU.PCXS EQ, 4               // error: Invalid operand(exceeds 3): 4
PEU.PC1C FOO                 // error: Invalid PEU Mask parameter : FOO
PEU.PC1C UO                  // error: Invalid operand(exceeds 7): UO
PEU.PC1C NEQ                 // error: Invalid operand(exceeds 7): NEQ
PEU.PC2S.OR UO               // error: Invalid operand(exceeds 7): UO
PEU.PC2S.OR NEQ              // error: Invalid operand(exceeds 7): NEQ
PEU.PC8S 1                   // error: Invalid operation "PEU.PC8S"

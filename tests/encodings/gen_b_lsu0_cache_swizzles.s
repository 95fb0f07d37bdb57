// cv6712 -a
// LSU0 cache control and swizzle set-ups of the generation-B chips.
.code
LSU0.CFLUSH SLICE_LOCAL, 0x100           // 0x8048_07C2 // warning 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead
LSU0.CFLUSH 2, 0x100                     // 0x802807C2
LSU0.CFLUSH WINDOW_A, 0x100              // 0x800807C2
LSU0.CPFL1L window_d, 7                  // 0x3B407C2
LSU0.CFLUSH I3, 4                        // 0x883742
LSU0.CINVAL I3, 0x7F                    // 0xFEA_3742
LSU0.CFLUSH_ALL                          // 0x100742
LSU0.BYPASS_OFF                          // 0x1A0742
LSU0.CLOCK_ON                            // 0x140742
// The 17-bit address of the absolute rows, tried first, refuses a negative
// offset at once, before the register row could take it.
LSU0.CPFL1 I3, -1                        // error: Invalid operand(exceeds 131071): -1
LSU0.CFLUSH_ALL I1                       // error: This operation accepts no parameter
LSU0.CPFL1 I3                            // error: Invalid number <>
LSU0.SWZC8 [76543210]                    // warning 43: LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input // 0xFAC6882FC2
LSU0.SWZV8 [01234567]                    // warning 43: LSU0.SWZV8 has no effect in pipe. There is no VAU operation with VRF input // 0x539771FC2
LSU0.SWZMC4.BYTE [0123], [UVZ1]          // warning 43: LSU0.SWZMC4.BYTE has no effect in pipe. There is no CMU operation with VRF input // 0x1B1BAF82
LSU0.SWZMC4.BYTE [0123], [uvz1]          // warning 43: LSU0.SWZMC4.BYTE has no effect in pipe. There is no CMU operation with VRF input // 0x1B1BAF82
LSU0.SWZMS4.WORD [3210], [1111]          // warning 43: LSU0.SWZMS4.WORD has no effect in pipe. There is no SAU operation with VRF input // 0xFFE44F82
LSU0.SWZMV8.L [7654], [ZZZZ]             // warning 43: LSU0.SWZMV8.L has no effect in pipe. There is no VAU operation with VRF input // 0xAAFAC1EC2
LSU0.SWZMC8.H [0123], [UVZ1]             // warning 43: LSU0.SWZMC8.H has no effect in pipe. There is no CMU operation with VRF input // 0x1B053AEC2
LSU0.SWZC8 [0123456]                     // warning 43: LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input // error: Invalid ISWZ8 parameter(correct format: [XXXXXXXX], X = [0|1|2|3]): [0123456]
LSU0.SWZC8 [01234568]                    // warning 43: LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input // error: Invalid ISWZ8 parameter(correct format: [XXXXXXXX], X = [0|1|2|3]): [01234568]
LSU0.SWZMC4.BYTE [0124], [UVZ1]          // warning 43: LSU0.SWZMC4.BYTE has no effect in pipe. There is no CMU operation with VRF input // error: Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [0124]
LSU0.SWZMC8.H [0128], [UVZ1]             // warning 43: LSU0.SWZMC8.H has no effect in pipe. There is no CMU operation with VRF input // error: Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [0128]
LSU0.SWZMC4.BYTE [0123], [UVZ2]          // warning 43: LSU0.SWZMC4.BYTE has no effect in pipe. There is no CMU operation with VRF input // error: Invalid SWZ operation parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [U|V|Z|1]): [UVZ2]
LSU0.SWZC8 [01234567], [0123]            // warning 43: LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input // error: Incorrect number of parameters(expected 1)

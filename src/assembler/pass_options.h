#pragma once
// The options as the assembly pass reads them: several times per
// instruction, so the reference is fetched once per process and the reads
// stay inline. The options object itself never moves.

#include "driver/asm_options.h"

inline AsmOptions& passOptions() {
    static AsmOptions& options = asmOptions();
    return options;
}

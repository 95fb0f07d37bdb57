#include "driver/asm_options.h"

AsmOptions& asmOptions() {
    // Built on first use so that no other start-up code can see it unbuilt.
    static AsmOptions options;
    return options;
}

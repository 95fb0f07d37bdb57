/*
 * Sets the analyzer suggestion flag in the options asmOptions() returns.
 */
#include "driver/suggest_switch.h"

#include "common/asm_options.h"


void requestAnalyzerSuggestions() { asmOptions().analyzerSuggestions = true; }

/*
 * Yields the identifier set at build time, else a fixed word.
 */
#include "common/version.h"

#ifndef CORVASM_BUILD_ID
#define CORVASM_BUILD_ID ""
#endif

const char* assemblerBuildId() { return CORVASM_BUILD_ID[0] != '\0' ? CORVASM_BUILD_ID : "local"; }

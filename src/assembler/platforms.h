#pragma once
// The four platform descriptions. Each constructor takes the constant
// encoding table the build wrote for its chip class and fills the data of
// that class; `delaySlots` is the forced count when "-forceDelaySlots:" was
// given, else 6.

#include <cstdint>

#include "assembler/asm_platform.h"
#include "common/asm_options.h"

// Generation A: cv6322 and the cv6x9x family.
class Zenthra2Platform : public AsmPlatform {
public:
    explicit Zenthra2Platform(ForceDelaySlots forced = {});
};

// Generation B, cv6x1x family.
class CV6312Platform : public AsmPlatform {
public:
    explicit CV6312Platform(ForceDelaySlots forced = {});
};

// Generation B, cv6x5x family, classic core.
class CV6x5xPlatform : public AsmPlatform {
public:
    explicit CV6x5xPlatform(ForceDelaySlots forced = {});
};

// Generation B, cv6x5x family, "nn" core: no vector unit, so neither the VAU
// rows nor any row that names a whole vector register.
class CV6x5x_NNPlatform : public AsmPlatform {
public:
    explicit CV6x5x_NNPlatform(ForceDelaySlots forced = {});
};

// The builders' tables (isa/encoding_tables.h) are not part of the
// assembler; tests and tools that hold the constant tables against them
// link the builders.
#include "isa/encoding_tables.h"

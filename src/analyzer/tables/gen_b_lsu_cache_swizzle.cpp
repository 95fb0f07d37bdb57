// Cache, clock, bypass and swizzle operations, written in LSU0 terms. None
// moves register data; every row ends in the issue cycle.

#include "analyzer/tables/gen_b_lsu_runs.h"
#include "analyzer/tables/gen_b_resource_ids.h"

// Cache operations on two operands that are not registers: the unit alone.
static const ResRowTemplate kLsu0CacheRowsWithoutRegister[] = {
    {"LSU0.{CPFL1,CPFL1L,CPFL2,CFLUSH,CINVAL}", INSTR_SYSTEM_CONTROL, "mm",
     {{LSU0, O, 0}}},
};

// Cache operations on an address register, the only LSU rows that list a
// port before the unit; then the whole-cache, clock and bypass operations.
static const ResRowTemplate kLsu0CacheClockBypassRows[] = {
    {"LSU0.{CPFL1,CPFL1L,CPFL2,CFLUSH,CINVAL}", INSTR_SYSTEM_CONTROL, "im",
     {{Rel(0), R, 0}, {IRFrp4, O, 0}, {LSU0, O, 0}}},
    {"LSU0.{CINVAL_ALL,CFLUSH_ALL,CFLUSH_INV_ALL,CLOCK_ON,CLOCK_OFF,BYPASS_ON,BYPASS_OFF}", INSTR_SYSTEM_CONTROL, "",
     {{LSU0, O, 0}}},
};

// Swizzles: one cycle of the unit. The C forms belong to the conflict group
// that the CMU copies do not share a pipe with.
static const ResRowTemplate kLsu0SwizzleRows[] = {
    {"LSU0.SWZV8", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
    {"LSU0.SWZC8", INSTR_SWIZZLE | INSTR_CONFLICT_GROUP_B, "",
     {{LSU0, O, 0}}},
    {"LSU0.SWZS8", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
};

static const ResRowTemplate kLsu0QuadSwizzleRows[] = {
    {"LSU0.SWZMC4.{BYTE,WORD}", INSTR_SWIZZLE | INSTR_CONFLICT_GROUP_B, "",
     {{LSU0, O, 0}}},
    {"LSU0.{SWZMS4.BYTE,SWZMS4.WORD,SWZMV4.BYTE,SWZMV4.WORD}", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
};

static const ResRowTemplate kLsu0OctSwizzleRows[] = {
    {"LSU0.SWZMV8.{L,H}", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
    {"LSU0.SWZMC8.{L,H}", INSTR_SWIZZLE | INSTR_CONFLICT_GROUP_B, "",
     {{LSU0, O, 0}}},
    {"LSU0.SWZMS8.{L,H}", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
};

std::span<const ResRowTemplate> lsu0CacheRowsWithoutRegister() { return kLsu0CacheRowsWithoutRegister; }
std::span<const ResRowTemplate> lsu0CacheClockBypassRows() { return kLsu0CacheClockBypassRows; }
std::span<const ResRowTemplate> lsu0SwizzleRows() { return kLsu0SwizzleRows; }
std::span<const ResRowTemplate> lsu0QuadSwizzleRows() { return kLsu0QuadSwizzleRows; }
std::span<const ResRowTemplate> lsu0OctSwizzleRows() { return kLsu0OctSwizzleRows; }

// The cache-control instructions and the swizzle set-ups of the load/store
// units, generation B.
// Both load/store units take their rows from the templates here; the opcode
// values named in the comments are those of LSU0.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu_rows.h"

using namespace gen_b_rows;

namespace {
struct CacheOperation {
    const char* operationName;
    int32_t operation;
};
}  // namespace

// The operations that take an address, in byte order of the mnemonic.
static const CacheOperation ADDRESSED_CACHE_OPERATIONS[] = {
    {"CFLUSH", 4}, {"CINVAL", 5}, {"CPFL1", 1}, {"CPFL1L", 2}, {"CPFL2", 3},
};

// An absolute address, 40 bits: 0x:1:17 seg D:op:3 X:0:5 D:1986:12, the
// segment (operand 0) first as a number, then as a segment name.
static EncodingTable cacheLongRows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (const CacheOperation& cache : ADDRESSED_CACHE_OPERATIONS) {
        for (const char* segmentKind : {"0x", "E"}) {
            appendRow(rows, unit.mnemonic(cache.operationName),
                      {{"0x", 1, 17},
                       {segmentKind, 0, 3},
                       {"D", cache.operation, 3},
                       {"X", 0, 5},
                       unit.opcode(1986, 12)});
        }
    }
    return rows;
}

namespace {
struct CacheForm {
    const char* operationName;
    int32_t operation;
    bool registerAddress;  // an integer register and a 7-bit offset
};
}  // namespace

// 28 bits, in byte order of the mnemonic: 0X:1:7 D:op:4 IR:0:5 D:1858:12 with
// a register address, X:0:7 D:op:4 X:0:5 D:1858:12 without operands.
static const CacheForm CACHE_FORMS[] = {
    {"BYPASS_OFF", 13, false},    {"BYPASS_ON", 12, false}, {"CFLUSH", 4, true},
    {"CFLUSH_ALL", 8, false},     {"CFLUSH_INV_ALL", 9, false}, {"CINVAL", 5, true},
    {"CINVAL_ALL", 6, false},     {"CLOCK_OFF", 11, false}, {"CLOCK_ON", 10, false},
    {"CPFL1", 1, true},           {"CPFL1L", 2, true},      {"CPFL2", 3, true},
};

static EncodingTable cacheRows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (const CacheForm& cache : CACHE_FORMS) {
        if (cache.registerAddress) {
            appendRow(rows, unit.mnemonic(cache.operationName),
                      {{"0X", 1, 7}, {"D", cache.operation, 4}, {"IR", 0, 5}, unit.opcode(1858, 12)});
        } else {
            appendRow(rows, unit.mnemonic(cache.operationName),
                      {{"X", 0, 7}, {"D", cache.operation, 4}, {"X", 0, 5}, unit.opcode(1858, 12)});
        }
    }
    return rows;
}

// The unit a swizzle sets up, one-hot: V 1, C 2, S 4.
namespace {
struct SwizzleUnit {
    char letter;
    int32_t code;
};
}  // namespace

static const SwizzleUnit SWIZZLE_UNITS[] = {{'C', 2}, {'S', 4}, {'V', 1}};

// Eight lanes 0 to 7, 40 bits: Z:0:24 X:0:1 D:u:3 D:4034:12.
static EncodingTable swz8Rows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (const SwizzleUnit& target : SWIZZLE_UNITS) {
        appendRow(rows, unit.mnemonic("SWZ") + target.letter + '8',
                  {{"Z", 0, 24}, {"X", 0, 1}, {"D", target.code, 3}, unit.opcode(4034, 12)});
    }
    return rows;
}

// Four lanes 0 to 3 and four operations, 32 bits:
// O4:1:8 W:0:8 D:b:1 D:u:3 D:3970:12, b 1 for .BYTE.
static EncodingTable swzm4Rows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (const SwizzleUnit& target : SWIZZLE_UNITS) {
        for (int32_t bytes : {1, 0}) {
            appendRow(rows, unit.mnemonic("SWZM") + target.letter + (bytes ? "4.BYTE" : "4.WORD"),
                      {{"O4", 1, 8}, {"W", 0, 8}, {"D", bytes, 1}, {"D", target.code, 3}, unit.opcode(3970, 12)});
        }
    }
    return rows;
}

// Four lanes 0 to 7 and four operations, 40 bits:
// D:0:4 O4:1:8 U:0:12 D:h:1 D:u:3 D:3778:12, h 1 for .H.
static EncodingTable swzm8Rows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (const SwizzleUnit& target : SWIZZLE_UNITS) {
        for (int32_t high : {1, 0}) {
            appendRow(rows, unit.mnemonic("SWZM") + target.letter + (high ? "8.H" : "8.L"),
                      {{"D", 0, 4},
                       {"O4", 1, 8},
                       {"U", 0, 12},
                       {"D", high, 1},
                       {"D", target.code, 3},
                       unit.opcode(3778, 12)});
        }
    }
    return rows;
}

EncodingTable makeEncodingsLsu0CacheLong() { return cacheLongRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1CacheLong() { return cacheLongRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Cache() { return cacheRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Cache() { return cacheRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Swz8() { return swz8Rows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Swz8() { return swz8Rows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Swzm4() { return swzm4Rows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Swzm4() { return swzm4Rows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Swzm8() { return swzm8Rows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Swzm8() { return swzm8Rows(GEN_B_LSU1); }

// The cache-control instructions and the swizzle set-ups of the LSU0 unit,
// generation B.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_row_helpers.h"

using namespace gen_b_rows;

namespace {
struct CacheOperation {
    const char* mnemonic;
    int32_t operation;
};
}  // namespace

// The operations that take an address, in byte order of the mnemonic.
static const CacheOperation ADDRESSED_CACHE_OPERATIONS[] = {
    {"LSU0.CFLUSH", 4}, {"LSU0.CINVAL", 5}, {"LSU0.CPFL1", 1}, {"LSU0.CPFL1L", 2}, {"LSU0.CPFL2", 3},
};

// An absolute address, 40 bits: 0x:1:17 seg D:op:3 X:0:5 D:1986:12, the
// segment (operand 0) first as a number, then as a segment name.
EncodingTable makeEncodingsLsu0CacheLong() {
    EncodingTable rows;
    for (const CacheOperation& cache : ADDRESSED_CACHE_OPERATIONS) {
        for (const char* segmentKind : {"0x", "E"}) {
            appendRow(rows, cache.mnemonic,
                      {{"0x", 1, 17}, {segmentKind, 0, 3}, {"D", cache.operation, 3}, {"X", 0, 5}, {"D", 1986, 12}});
        }
    }
    return rows;
}

namespace {
struct CacheForm {
    const char* mnemonic;
    int32_t operation;
    bool registerAddress;  // an integer register and a 7-bit offset
};
}  // namespace

// 28 bits, in byte order of the mnemonic: 0X:1:7 D:op:4 IR:0:5 D:1858:12 with
// a register address, X:0:7 D:op:4 X:0:5 D:1858:12 without operands.
static const CacheForm CACHE_FORMS[] = {
    {"LSU0.BYPASS_OFF", 13, false},    {"LSU0.BYPASS_ON", 12, false}, {"LSU0.CFLUSH", 4, true},
    {"LSU0.CFLUSH_ALL", 8, false},     {"LSU0.CFLUSH_INV_ALL", 9, false}, {"LSU0.CINVAL", 5, true},
    {"LSU0.CINVAL_ALL", 6, false},     {"LSU0.CLOCK_OFF", 11, false}, {"LSU0.CLOCK_ON", 10, false},
    {"LSU0.CPFL1", 1, true},           {"LSU0.CPFL1L", 2, true},      {"LSU0.CPFL2", 3, true},
};

EncodingTable makeEncodingsLsu0Cache() {
    EncodingTable rows;
    for (const CacheForm& cache : CACHE_FORMS) {
        if (cache.registerAddress) {
            appendRow(rows, cache.mnemonic,
                      {{"0X", 1, 7}, {"D", cache.operation, 4}, {"IR", 0, 5}, {"D", 1858, 12}});
        } else {
            appendRow(rows, cache.mnemonic, {{"X", 0, 7}, {"D", cache.operation, 4}, {"X", 0, 5}, {"D", 1858, 12}});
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
EncodingTable makeEncodingsLsu0Swz8() {
    EncodingTable rows;
    for (const SwizzleUnit& unit : SWIZZLE_UNITS) {
        appendRow(rows, std::string("LSU0.SWZ") + unit.letter + '8',
                  {{"Z", 0, 24}, {"X", 0, 1}, {"D", unit.code, 3}, {"D", 4034, 12}});
    }
    return rows;
}

// Four lanes 0 to 3 and four operations, 32 bits:
// O4:1:8 W:0:8 D:b:1 D:u:3 D:3970:12, b 1 for .BYTE.
EncodingTable makeEncodingsLsu0Swzm4() {
    EncodingTable rows;
    for (const SwizzleUnit& unit : SWIZZLE_UNITS) {
        for (int32_t bytes : {1, 0}) {
            appendRow(rows, std::string("LSU0.SWZM") + unit.letter + (bytes ? "4.BYTE" : "4.WORD"),
                      {{"O4", 1, 8}, {"W", 0, 8}, {"D", bytes, 1}, {"D", unit.code, 3}, {"D", 3970, 12}});
        }
    }
    return rows;
}

// Four lanes 0 to 7 and four operations, 40 bits:
// D:0:4 O4:1:8 U:0:12 D:h:1 D:u:3 D:3778:12, h 1 for .H.
EncodingTable makeEncodingsLsu0Swzm8() {
    EncodingTable rows;
    for (const SwizzleUnit& unit : SWIZZLE_UNITS) {
        for (int32_t high : {1, 0}) {
            appendRow(rows, std::string("LSU0.SWZM") + unit.letter + (high ? "8.H" : "8.L"),
                      {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", high, 1}, {"D", unit.code, 3}, {"D", 3778, 12}});
        }
    }
    return rows;
}

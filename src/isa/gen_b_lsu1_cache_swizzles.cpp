// LSU1 cache control and swizzles of generation B.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu1_rows.h"

using namespace lsu1_rows;

// Cache operations that name an address: the 40-bit form takes a memory
// segment (as a number, then by name) and a 17-bit address; the operation
// code is the same in both builders.
namespace {
struct AddressedCacheOperation {
    const char* operation;
    int code;
};
}  // namespace

static const AddressedCacheOperation LONG_CACHE_OPERATIONS[] = {
    {"CFLUSH", 4}, {"CINVAL", 5}, {"CPFL1", 1}, {"CPFL1L", 2}, {"CPFL2", 3},
};

EncodingTable makeEncodingsLsu1CacheLong() {
    EncodingTable table;
    for (const AddressedCacheOperation& op : LONG_CACHE_OPERATIONS)
        for (const char* segment : {"0x", "E"})
            table.emplace_back(std::string("LSU1.") + op.operation,
                               std::initializer_list<EncodingField>{
                                   {"0x", 1, 17}, {segment, 0, 3}, {"D", op.code, 3}, {"X", 0, 5}, {"D", 1993, 12}});
    return table;
}

// The 28-bit form: an address register and a 7-bit offset, or no operand.
namespace {
struct ShortCacheOperation {
    const char* operation;
    bool addressed;
    int code;
};
}  // namespace

static const ShortCacheOperation SHORT_CACHE_OPERATIONS[] = {
    {"BYPASS_OFF", false, 13}, {"BYPASS_ON", false, 12},     {"CFLUSH", true, 4},
    {"CFLUSH_ALL", false, 8},  {"CFLUSH_INV_ALL", false, 9}, {"CINVAL", true, 5},
    {"CINVAL_ALL", false, 6},  {"CLOCK_OFF", false, 11},     {"CLOCK_ON", false, 10},
    {"CPFL1", true, 1},        {"CPFL1L", true, 2},          {"CPFL2", true, 3},
};

EncodingTable makeEncodingsLsu1Cache() {
    EncodingTable table;
    table.reserve(std::size(SHORT_CACHE_OPERATIONS));
    for (const ShortCacheOperation& op : SHORT_CACHE_OPERATIONS) {
        const std::string mnemonic = std::string("LSU1.") + op.operation;
        if (op.addressed)
            table.emplace_back(mnemonic, std::initializer_list<EncodingField>{
                                             {"0X", 1, 7}, {"D", op.code, 4}, {"IR", 0, 5}, {"D", 1865, 12}});
        else
            table.emplace_back(mnemonic, std::initializer_list<EncodingField>{
                                             {"X", 0, 7}, {"D", op.code, 4}, {"X", 0, 5}, {"D", 1865, 12}});
    }
    return table;
}

// Swizzles for the instruction of another unit in the pipe; the three-bit
// field before the opcode names that unit: 1 VAU, 2 CMU, 4 SAU. In the SWZM
// forms the operation letters (operand 1) stand above the selectors.
static const WrittenRow SWIZZLE8_ROWS[] = {
    {"LSU1.SWZC8", {{"Z", 0, 24}, {"X", 0, 1}, {"D", 2, 3}, {"D", 4041, 12}}},
    {"LSU1.SWZS8", {{"Z", 0, 24}, {"X", 0, 1}, {"D", 4, 3}, {"D", 4041, 12}}},
    {"LSU1.SWZV8", {{"Z", 0, 24}, {"X", 0, 1}, {"D", 1, 3}, {"D", 4041, 12}}},
};

static const WrittenRow SWIZZLE_MASK4_ROWS[] = {
    {"LSU1.SWZMC4.BYTE", {{"O4", 1, 8}, {"W", 0, 8}, {"D", 1, 1}, {"D", 2, 3}, {"D", 3977, 12}}},
    {"LSU1.SWZMC4.WORD", {{"O4", 1, 8}, {"W", 0, 8}, {"D", 0, 1}, {"D", 2, 3}, {"D", 3977, 12}}},
    {"LSU1.SWZMS4.BYTE", {{"O4", 1, 8}, {"W", 0, 8}, {"D", 1, 1}, {"D", 4, 3}, {"D", 3977, 12}}},
    {"LSU1.SWZMS4.WORD", {{"O4", 1, 8}, {"W", 0, 8}, {"D", 0, 1}, {"D", 4, 3}, {"D", 3977, 12}}},
    {"LSU1.SWZMV4.BYTE", {{"O4", 1, 8}, {"W", 0, 8}, {"D", 1, 1}, {"D", 1, 3}, {"D", 3977, 12}}},
    {"LSU1.SWZMV4.WORD", {{"O4", 1, 8}, {"W", 0, 8}, {"D", 0, 1}, {"D", 1, 3}, {"D", 3977, 12}}},
};

static const WrittenRow SWIZZLE_MASK8_ROWS[] = {
    {"LSU1.SWZMC8.H", {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", 1, 1}, {"D", 2, 3}, {"D", 3785, 12}}},
    {"LSU1.SWZMC8.L", {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", 0, 1}, {"D", 2, 3}, {"D", 3785, 12}}},
    {"LSU1.SWZMS8.H", {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", 1, 1}, {"D", 4, 3}, {"D", 3785, 12}}},
    {"LSU1.SWZMS8.L", {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", 0, 1}, {"D", 4, 3}, {"D", 3785, 12}}},
    {"LSU1.SWZMV8.H", {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", 1, 1}, {"D", 1, 3}, {"D", 3785, 12}}},
    {"LSU1.SWZMV8.L", {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", 0, 1}, {"D", 1, 3}, {"D", 3785, 12}}},
};

EncodingTable makeEncodingsLsu1Swz8() { return rowsAsWritten(SWIZZLE8_ROWS); }
EncodingTable makeEncodingsLsu1Swzm4() { return rowsAsWritten(SWIZZLE_MASK4_ROWS); }
EncodingTable makeEncodingsLsu1Swzm8() { return rowsAsWritten(SWIZZLE_MASK8_ROWS); }

/*
 * Translates operand keywords into the numbers of their fields by linear search through constant
 * name tables, where a name's position is its value. The look-ups return false for an unknown name
 * and then leave the caller's index as it was. Special registers are the exception to fixed
 * tables: the platform's list is searched first, then the "T" names are parsed. Matching is exact
 * and case-sensitive, so names must arrive upper-cased. Only warnIfSliceLocal logs anything.
 */
#include "assembler/operand_keywords.h"

#include <algorithm>
#include <iterator>

#include "assembler/asm_platform.h"
#include "diag/logger.h"
#include "diag/messages.h"

// Index = value. The last entry is never reached by a look-up.
static const char* const MEMORY_SEGMENT_NAMES[] = {
    "WINDOW_A", "WINDOW_B", "WINDOW_C", "WINDOW_D", "KESTAV_LOCAL", "SLICE_LOCAL", "NONE",
};
// Stops the search before "NONE", which is therefore refused as a segment name.
static constexpr size_t MEMORY_SEGMENT_LOOKUP_COUNT = 6;
// Position in the table, before it is folded into KESTAV_LOCAL_SEGMENT; it must follow the entry
// if the table is reordered.
static constexpr uint32_t SLICE_LOCAL_POSITION = 5;

// Value = index of the first equal entry; entries 9 to 13 are never first.
static const char* const CONDITION_NAMES[] = {
    "NONE", "EQ", "GT", "GTE", "LT", "LTE", "NA", "O", "UO", "NA", "NA", "NA", "NA", "NA", "NEQ",
};

static const char* const FLOAT_CONSTANT_NAMES[] = {
    "0.5", "1.0", "2.0", "3.0", "SQT2", "RQT2", "PI", "E", "10.0", "128.0", "255.0",
};
// The bit just above the positions 0 to 10, so it can be or-ed in without disturbing them; a table
// of more than 16 names would collide with it.
static constexpr uint32_t NEGATIVE_FLOAT_CONSTANT = 16;

static const char* const RESERVED_REGISTER_NAMES[] = {
    "I19", "I20", "I21", "I22", "I23", "I24", "I25", "I26", "I27", "I28", "I29", "I30", "I31",
    "S24", "S25", "S26", "S27", "S28", "S29", "S30", "S31",
    "V24", "V25", "V26", "V27", "V28", "V29", "V30", "V31",
};

static constexpr uint32_t GENERIC_SPECIAL_REGISTER_COUNT = 32;

template <size_t N>
static bool firstIndexOf(const char* const (&names)[N], size_t count, std::string_view name, uint32_t& index) {
    // Stopping at the first equal entry is what makes "NA" give 6 although it stands in the
    // condition table several times.
    for (size_t position = 0; position < count && position < N; ++position) {
        if (name == names[position]) {
            index = static_cast<uint32_t>(position);
            return true;
        }
    }
    return false;
}

bool isMemorySegmentName(std::string_view name) {
    uint32_t ignored = 0;
    return firstIndexOf(MEMORY_SEGMENT_NAMES, MEMORY_SEGMENT_LOOKUP_COUNT, name, ignored);
}

bool warnIfSliceLocal(std::string_view name, const std::string& file, uint32_t line) {
    if (name != MEMORY_SEGMENT_NAMES[SLICE_LOCAL_POSITION]) {
        return false;
    }
    Logger::instance().log(Log::MSG_ASM_WARN_SLICE_LOCAL_OBSOLETE(file, line));
    return true;
}

bool memorySegmentIndex(std::string_view name, uint32_t& index) {
    if (!firstIndexOf(MEMORY_SEGMENT_NAMES, MEMORY_SEGMENT_LOOKUP_COUNT, name, index)) {
        return false;
    }
    // Position 5 is never handed out: both local names leave here as 4.
    if (index == SLICE_LOCAL_POSITION) {
        index = KESTAV_LOCAL_SEGMENT;
    }
    return true;
}

bool conditionCodeIndex(std::string_view name, uint32_t& index) {
    return firstIndexOf(CONDITION_NAMES, std::size(CONDITION_NAMES), name, index);
}

// "T0" .. "T31": the letter T and a decimal number without leading zeros.
static bool genericSpecialRegisterIndex(std::string_view name, uint32_t& index) {
    // At most two digits pass, so the number built below stays under 100 and cannot overflow; at
    // least one is required, so "T" alone fails.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'T') {
        return false;
    }
    std::string_view digits = name.substr(1);
    // "T0" passes, "T07" does not: each register has a single spelling.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (digits.size() > 1 && digits[0] == '0')) {
        return false;
    }
    uint32_t number = 0;
    for (char digit : digits) {
        number = number * 10 + static_cast<uint32_t>(digit - '0');
    }
    if (number >= GENERIC_SPECIAL_REGISTER_COUNT) {
        return false;
    }
    index = number;
    return true;
}

bool specialRegisterIndex(std::string_view name, uint32_t& index, const AsmPlatform& platform) {
    if (platform.specialRegisterNames != nullptr) {
        for (uint32_t position = 0; position < platform.specialRegisterCount; ++position) {
            // Most names differ in their first byte: no length is taken for those.
            const char* const candidate = platform.specialRegisterNames[position];
            // The empty check guards name[0]; an empty name goes on to the full comparison
            // instead.
            if (!name.empty() && candidate[0] != name[0]) {
                continue;
            }
            if (name == candidate) {
                index = position;
                return true;
            }
        }
    }
    // Reached only when the platform's list has no match, so a "T" name listed there takes its
    // listed position rather than its number.
    return genericSpecialRegisterIndex(name, index);
}

bool floatConstantIndex(std::string_view text, uint32_t& index) {
    // front() below needs at least one character.
    if (text.empty()) {
        return false;
    }
    uint32_t sign = 0;
    // One sign at most is removed: "-2.0" becomes position 2 with bit 4 set, 18, while "--2.0" or
    // a lone "-" finds no entry.
    if (text.front() == '-') {
        sign = NEGATIVE_FLOAT_CONSTANT;
        text.remove_prefix(1);
    } else if (text.front() == '+') {
        text.remove_prefix(1);
    }
    if (!firstIndexOf(FLOAT_CONSTANT_NAMES, std::size(FLOAT_CONSTANT_NAMES), text, index)) {
        return false;
    }
    index |= sign;
    return true;
}

// Expects the bare register name, since text with anything after the number equals no entry.
bool isReservedRegisterName(std::string_view name) {
    uint32_t ignored = 0;
    return firstIndexOf(RESERVED_REGISTER_NAMES, std::size(RESERVED_REGISTER_NAMES), name, ignored);
}

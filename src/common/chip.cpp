/*
 * Parses chip keywords and variant names. A keyword is a family prefix followed by four positions;
 * parseChipKeyword takes them left to right through takePrefix and takePosition, adding the bits
 * of each to one value, and chipMaskFromValue then leaves out of the mask the fields whose
 * wildcard flag is set. Invalid text gives value 0, which fromString turns into the same pair as
 * chipNone.
 */
#include "common/chip.h"

#include <cctype>

namespace {

constexpr uint32_t kFamilyWildcardBit = 0x80000000u;

struct PositionCode {
    char digit;
    uint32_t code;
};

// Codes start at 1, so a position field of 0 in a parsed keyword means a wildcard. For cv6392 the
// value is 1 + (1 << 3) + (1 << 6) + (2 << 9) + (1 << 12) = 0x1449.
struct PositionRule {
    const PositionCode* codes;
    int codeCount;
    int shift;             // where the position's 3-bit code goes
    uint32_t wildcardBit;  // set by 'x' or 'X'
};

static const PositionCode position1Codes[] = {{'6', 1}};
static const PositionCode position2Codes[] = {{'3', 1}, {'7', 2}};
static const PositionCode position3Codes[] = {{'2', 1}, {'9', 2}, {'1', 3}, {'5', 4}};
static const PositionCode position4Codes[] = {{'2', 1}, {'9', 2}};

static const PositionRule positionRules[] = {
    {position1Codes, 1, 3, 0x40000000u},
    {position2Codes, 2, 6, 0x20000000u},
    {position3Codes, 4, 9, 0x10000000u},
    {position4Codes, 2, 12, 0x08000000u},
};

// Matches a prefix in either letter case; advances the text past it.
bool takePrefix(const char*& text, const char* prefix) {
    // The caller's pointer moves only on a full match, so the next prefix can be tried from the
    // same place. The prefix itself must be lower case.
    const char* cursor = text;
    for (; *prefix; ++prefix, ++cursor) {
        if (std::tolower(static_cast<unsigned char>(*cursor)) != *prefix)
            return false;
    }
    text = cursor;
    return true;
}

bool takePosition(char c, const PositionRule& rule, uint32_t& value) {
    if (c == 'x' || c == 'X') {
        value |= rule.wildcardBit;
        return true;
    }
    for (int i = 0; i < rule.codeCount; ++i) {
        if (rule.codes[i].digit == c) {
            value |= rule.codes[i].code << rule.shift;
            return true;
        }
    }
    return false;
}

}  // namespace

uint32_t parseChipKeyword(const char* keyword) {
    if (keyword == nullptr)
        return 0;
    const char* cursor = keyword;
    uint32_t value = 0;
    if (*cursor == '*') {
        value |= kFamilyWildcardBit;
        ++cursor;
    } else if (takePrefix(cursor, "cv")) {
        value |= 1;
    } else if (takePrefix(cursor, "kor")) {
        value |= 2;
    } else {
        return 0;
    }
    for (const PositionRule& rule : positionRules) {
        // A keyword that ends early is rejected here, one with text left over at the return below.
        if (*cursor == '\0' || !takePosition(*cursor, rule, value))
            return 0;
        ++cursor;
    }
    return *cursor == '\0' ? value : 0;
}

uint32_t chipMaskFromValue(uint32_t value) {
    uint32_t mask = 0;
    // For cv6x5x the flags 0x20000000 and 0x08000000 leave out 0x1C0 and 0x7000, giving 0xE3F.
    if (!(value & 0x80000000u)) mask |= 0x7;
    if (!(value & 0x40000000u)) mask |= 0x38;
    if (!(value & 0x20000000u)) mask |= 0x1C0;
    if (!(value & 0x10000000u)) mask |= 0xE00;
    if (!(value & 0x08000000u)) mask |= 0x7000;
    return mask;
}

ChipDescriptor::ChipDescriptor(const char* keyword) : value(parseChipKeyword(keyword)), mask(0) {
    mask = chipMaskFromValue(value);
}

ChipDescriptor ChipDescriptor::fromString(const char* text) {
    if (text == nullptr || *text == '\0')
        return chipNone;
    for (const ChipAlias& alias : chipAliasTable) {
        if (compareIgnoreCase(alias.name, text) == 0)
            return alias.chip;
    }
    return ChipDescriptor(text);
}

int32_t compareIgnoreCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca == cb || std::tolower(ca) == std::tolower(cb) || std::toupper(ca) == std::toupper(cb))
            continue;
        break;
    }
    // The original bytes are subtracted, not the lowered ones: "B" against "a" gives 66 - 97 =
    // -31, so the sign is no alphabetical order.
    return static_cast<int32_t>(static_cast<signed char>(*a)) - static_cast<int32_t>(static_cast<signed char>(*b));
}

ChipVariant parseChipVariant(const std::string& text) {
    static const struct {
        const char* name;
        int32_t value;
    } variants[] = {{"classic", chipVariantClassic}, {"nn", chipVariantNN}};
    for (const auto& variant : variants) {
        // The size test rejects text with a null character inside, where c_str() would seem to end
        // early and match.
        if (compareIgnoreCase(variant.name, text.c_str()) == 0 && text.size() == std::char_traits<char>::length(variant.name))
            return {true, variant.value};
    }
    return {false, 0};
}

// Built ahead of ordinary static objects, since other start-up code may read it.
__attribute__((init_priority(101))) const std::vector<std::string> UnitNames = {"BRU", "CMU", "IAU", "LSU0", "LSU1", "PEU", "SAU", "VAU"};

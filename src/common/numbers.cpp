#include "common/numbers.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/tokenizer.h"

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(const std::string& text) {
    for (char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

bool endsWithIgnoreCase(const std::string& text, const char* suffix) {
    size_t length = std::strlen(suffix);
    if (text.size() < length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (std::toupper(static_cast<unsigned char>(text[text.size() - length + i])) !=
            std::toupper(static_cast<unsigned char>(suffix[i])))
            return false;
    }
    return true;
}

bool hasHexPrefix(const char* text) { return text[0] == '0' && (text[1] == 'x' || text[1] == 'X'); }
bool hasBinaryPrefix(const char* text) { return text[0] == '0' && (text[1] == 'b' || text[1] == 'B'); }
bool hasBasePrefix(const char* text) { return hasHexPrefix(text) || hasBinaryPrefix(text); }
// 1 when a sign stands before a "0x" or "0b" prefix (the sign applies to the
// number that follows), else 0.
size_t signBeforePrefix(const char* text) {
    return (text[0] == '-' || text[0] == '+') && hasBasePrefix(text + 1) ? 1 : 0;
}
uint32_t applySign(char sign, uint32_t magnitude) { return sign == '-' ? 0u - magnitude : magnitude; }
bool isSign(char c) { return c == '+' || c == '-'; }
// A binary number takes one sign, before its prefix or after it: "-0b101"
// and "0b-101" are both -5, "-0b-1" is no number. `before` and `after` are
// the bytes around the prefix; `sign` becomes the number's sign ('-', '+',
// or 0 for none). False when both are signs.
bool binarySign(char before, char after, char& sign) {
    if (isSign(before) && isSign(after)) return false;
    sign = isSign(before) ? before : isSign(after) ? after : '\0';
    return true;
}
// Outside hex and binary, a point or an "F32" suffix makes a text a single
// precision float.
bool hasSingleFloatForm(const std::string& text) {
    return text.find('.') != std::string::npos || endsWithIgnoreCase(text, "F32");
}

bool isStrtolSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Single precision by the C library's rules; an overflow to infinity fails.
// `length` is the count of characters converted.
bool readSingle(const std::string& text, float& result, size_t& length) {
    const char* start = text.c_str();
    char* stop = nullptr;
    errno = 0;
    result = std::strtof(start, &stop);
    if (stop == start)
        return false;
    if (errno == ERANGE && std::isinf(result))
        return false;
    length = static_cast<size_t>(stop - start);
    return true;
}

// The hex digits after "0x" up to the end of the text, a delimiter or a ':';
// any other character makes the number invalid, though the digits around
// it are still taken. `length` counts the prefix and the digits; a ':' and
// what follows it belong to the number ("0x10:4" is 16 as a whole). Only
// the last eight digits are kept: `wide` tells that a set bit went past 32.
bool readHexDigits(const char* text, uint32_t& value, size_t& length, bool& wide) {
    bool valid = true;
    uint32_t result = 0;
    wide = false;
    const char* p = text + 2;
    for (;; ++p) {
        if (isDelimiter(*p) || *p == ':')
            break;
        int digit = hexDigitValue(*p);
        if (digit < 0) {
            valid = false;
            continue;
        }
        const unsigned HIGH_DIGIT_SHIFT = 28;
        wide = wide || (result >> HIGH_DIGIT_SHIFT) != 0;
        result = (result << 4) | static_cast<uint32_t>(digit);
    }
    value = result;
    length = static_cast<size_t>(p - text);
    if (*p == ':') length += std::strlen(p);
    return valid;
}

// "0x" with no digit after it ("0x", "-0x", "0x:4") holds no hex number:
// it reads as the 0 that begins it, the 'x' not taken.
bool isEmptyHexPrefix(const char* prefixed) { return isDelimiter(prefixed[2]) || prefixed[2] == ':'; }

// Whether a text that no number reads begins as one does: with a decimal
// digit, after its blanks and one sign ("0x1G", "0b2", "4294967296",
// "1e50F32"), blanks after the sign included ("- 5" is a sign and a number
// with a blank inside, no sign alone); "abc", "-" and ".x" begin with none.
bool beginsWithDigit(const char* text) {
    while (isStrtolSpace(*text))
        ++text;
    if (*text == '+' || *text == '-') {
        ++text;
        while (isStrtolSpace(*text))
            ++text;
    }
    return isDigit(*text);
}

// What the 32-bit reader finds at the start of a text.
enum class Found : uint8_t {
    NUMBER,     // a number, `length` characters of the text
    NONE,       // nothing that begins as a number does
    MALFORMED,  // it begins as a number, but is none: "0x1G", "0b12", "0b"
    TOO_LARGE,  // an integer past 32 bits: "4294967296", "0b" and 32 ones
};

struct NumberScan {
    Found found = Found::NONE;
    uint32_t value = 0;
    bool isDecimal = false;
    // The number with its sign, where `value` holds its 32-bit pattern:
    // "-1" is -1, "4294967295" and "0xFFFFFFFF" are 4294967295, "0b-1" is
    // -1; a float's bits.
    int64_t signedValue = 0;
    // A hex number whose digits past the last eight were not kept.
    bool wide = false;
    // A hex number, and one of no digit ("0x" read as the 0 before the 'x').
    bool hex = false;
    bool emptyPrefix = false;
    size_t length = 0;
};

// The decimal that begins the text by the unsigned conversion's rules:
// blanks, one sign, digits. NONE when no digit follows; TOO_LARGE when the
// magnitude passes 32 bits, the value then left as it was.
void readDecimal(const char* text, NumberScan& scan) {
    const char* p = text;
    while (isStrtolSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!isDigit(*p)) {
        scan.found = Found::NONE;
        return;
    }
    uint64_t magnitude = 0;
    bool tooLarge = false;
    for (; isDigit(*p); ++p) {
        magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
        if (magnitude > LARGEST_NUMBER_MAGNITUDE) {
            tooLarge = true;
            magnitude = LARGEST_NUMBER_MAGNITUDE + 1;  // keeps the sum bounded while the digits run on
        }
    }
    scan.length = static_cast<size_t>(p - text);
    scan.found = tooLarge ? Found::TOO_LARGE : Found::NUMBER;
    if (tooLarge) return;
    const uint32_t result = static_cast<uint32_t>(magnitude);
    scan.value = negative ? 0u - result : result;
    scan.signedValue = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

// The binary number after a "0b" prefix: the sign (none when `signBefore`,
// the sign written before the prefix, is one), then binary digits, all of
// the rest of the text. Whichever side of the prefix the sign stands, the
// signed value must lie in the signed 32-bit range: "-0b1" and 31 zeros is
// -2^31, "0b1" and 31 zeros is past it (TOO_LARGE). MALFORMED for a second
// sign, no digit, or anything else in the text, a blank after the prefix
// or the sign too ("0b 11", "0b- 1": a number holds no blank).
void readBinary(std::string_view digits, char signBefore, NumberScan& scan) {
    size_t i = 0;
    char sign = '\0';
    scan.found = Found::MALFORMED;
    if (!binarySign(signBefore, i < digits.size() ? digits[i] : '\0', sign))
        return;
    if (i < digits.size() && isSign(digits[i]))
        ++i;
    if (i == digits.size())
        return;
    uint64_t magnitude = 0;
    for (; i < digits.size(); ++i) {
        if (digits[i] != '0' && digits[i] != '1')
            return;
        // Kept bounded while the digits run on.
        magnitude = std::min<uint64_t>(magnitude * 2 + static_cast<uint64_t>(digits[i] - '0'), 0x80000001ull);
    }
    const int64_t number = sign == '-' ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (number < INT32_MIN || number > INT32_MAX) {
        scan.found = Found::TOO_LARGE;
        return;
    }
    scan.found = Found::NUMBER;
    scan.value = static_cast<uint32_t>(number);
    scan.signedValue = number;
    // A signed number means the same as its decimal spelling.
    scan.isDecimal = sign != '\0';
}

}  // namespace

bool parseHexNumber(const char* text, uint32_t& value) {
    if (text == nullptr || !hasHexPrefix(text))
        return false;
    size_t length = 0;
    bool wide = false;
    return readHexDigits(text, value, length, wide);
}

bool parseBinaryNumber(const std::string& digits, uint32_t& value) {
    NumberScan scan;
    readBinary(digits, '\0', scan);
    if (scan.found != Found::NUMBER)
        return false;
    value = scan.value;
    return true;
}

size_t parseDecimal(const char* text, uint32_t& value) {
    if (text == nullptr)
        return 0;
    NumberScan scan;
    readDecimal(text, scan);
    if (scan.found != Found::NUMBER)
        return 0;
    value = scan.value;
    return scan.length;
}

size_t parseDecimal(const std::string& text, uint32_t& value) { return parseDecimal(text.c_str(), value); }

// A precision suffix that the float reader stopped at belongs to the number.
size_t withSuffix(const std::string& text, size_t converted, bool suffixed) {
    const size_t SUFFIX_LENGTH = 3;
    return suffixed && converted + SUFFIX_LENGTH == text.size() ? text.size() : converted;
}

namespace {

NumberScan scanNumber(const std::string& text) {
    NumberScan scan;
    if (text.empty())
        return scan;
    const char* start = text.c_str();
    // Most numbers are plain decimal digits: no prefix, point or float
    // suffix can be among them.
    if (isDigit(start[0]) && allDigits(text)) {
        scan.isDecimal = true;
        readDecimal(start, scan);
        return scan;
    }
    const size_t sign = signBeforePrefix(start);
    const char* prefixed = start + sign;
    // A sign before "0x" or "0b" applies to the number; a signed number
    // means the same as its decimal spelling.
    scan.isDecimal = sign != 0;
    if (hasBinaryPrefix(prefixed)) {
        readBinary(std::string_view(text).substr(sign + 2), start[0], scan);
        scan.length = text.size();
        return scan;
    }
    if (hasHexPrefix(prefixed)) {
        uint32_t magnitude = 0;
        size_t digits = 1;  // "0x" with no digit after it: the 0 before the 'x'
        scan.found = Found::NUMBER;
        scan.hex = true;
        scan.emptyPrefix = isEmptyHexPrefix(prefixed);
        if (!scan.emptyPrefix && !readHexDigits(prefixed, magnitude, digits, scan.wide))
            scan.found = Found::MALFORMED;
        scan.value = applySign(start[0], magnitude);
        scan.signedValue = start[0] == '-' ? -int64_t{magnitude} : int64_t{magnitude};
        scan.length = sign + digits;
        return scan;
    }
    scan.isDecimal = true;
    const Found failed = beginsWithDigit(start) ? Found::MALFORMED : Found::NONE;
    const bool half = endsWithIgnoreCase(text, "F16");
    if (half || hasSingleFloatForm(text)) {
        float result = 0;
        size_t converted = 0;
        if (!readSingle(text, result, converted)) {
            scan.found = failed;
            return scan;
        }
        const uint32_t bits = std::bit_cast<uint32_t>(result);
        scan.value = half ? floatToHalf(bits) : bits;
        scan.signedValue = scan.value;
        scan.length = withSuffix(text, converted, half || endsWithIgnoreCase(text, "F32"));
        scan.found = Found::NUMBER;
        return scan;
    }
    readDecimal(start, scan);
    if (scan.found == Found::NONE)
        scan.found = failed;
    return scan;
}

// How the scan reads as a text that must be one number as a whole. A text
// with anything after its number is no number, even one too large.
NumberReading wholeReading(const NumberScan& scan, size_t size) {
    switch (scan.found) {
        case Found::NONE: return NumberReading::NO_NUMBER;
        case Found::MALFORMED: return NumberReading::MALFORMED;
        case Found::TOO_LARGE: return scan.length == size ? NumberReading::OUT_OF_RANGE : NumberReading::MALFORMED;
        case Found::NUMBER: break;
    }
    if (scan.length != size) return NumberReading::MALFORMED;
    return scan.wide ? NumberReading::OUT_OF_RANGE : NumberReading::NUMBER;
}

// Whether blanks after the number lead to more of it, so that the blanks
// stand inside it: a digit of its base, or a point of a decimal ("1 1",
// "0x1 0", "1 .5", "5. 5").
bool continuesPastBlank(const std::string& text, const NumberScan& scan) {
    size_t at = scan.length;
    if (at == text.size() || !isStrtolSpace(text[at]))
        return false;
    while (at < text.size() && isStrtolSpace(text[at]))
        ++at;
    if (at == text.size())
        return false;
    return scan.hex ? hexDigitValue(text[at]) >= 0 : isDigit(text[at]) || text[at] == '.';
}

}  // namespace

bool parseSwitchNumber(const std::string& text, uint32_t& value) {
    size_t start = 0;
    while (start < text.size() && isStrtolSpace(text[start]))
        ++start;
    const std::string number = text.substr(start);
    const NumberScan scan = scanNumber(number);
    if (scan.found != Found::NUMBER || scan.emptyPrefix || continuesPastBlank(number, scan))
        return false;
    value = scan.value;
    return true;
}

bool readNumber(const std::string& text, uint32_t& value, bool& isDecimal, size_t& length) {
    length = 0;
    if (text.empty())
        return false;
    const NumberScan scan = scanNumber(text);
    value = scan.value;
    isDecimal = scan.isDecimal;
    if (scan.found != Found::NUMBER)
        return false;
    length = scan.length;
    return true;
}

bool parseNumber(const std::string& text, uint32_t& value, bool& isDecimal, NumberSpan span) {
    size_t length = 0;
    if (!readNumber(text, value, isDecimal, length))
        return false;
    return span == NumberSpan::LEADING || length == text.size();
}

bool parseSignedNumber(const std::string& text, int64_t& value, NumberSpan span) {
    if (text.empty())
        return false;
    const NumberScan scan = scanNumber(text);
    if (scan.found != Found::NUMBER || (span == NumberSpan::WHOLE && scan.length != text.size()))
        return false;
    value = scan.signedValue;
    return true;
}

NumberReading readWholeNumber(const std::string& text, int64_t& value) {
    const NumberScan scan = scanNumber(text);
    const NumberReading reading = wholeReading(scan, text.size());
    if (reading == NumberReading::NUMBER) value = scan.signedValue;
    return reading;
}

NumberReading readLeadingNumber(const std::string& text, int64_t& value) {
    const NumberScan scan = scanNumber(text);
    switch (scan.found) {
        case Found::NONE: return NumberReading::NO_NUMBER;
        case Found::MALFORMED: return NumberReading::MALFORMED;
        case Found::TOO_LARGE: return NumberReading::OUT_OF_RANGE;
        case Found::NUMBER: break;
    }
    if (scan.wide) return NumberReading::OUT_OF_RANGE;
    value = scan.signedValue;
    return NumberReading::NUMBER;
}

NumberReading readWholeNumber(const std::string& text, uint32_t& value) {
    const NumberScan scan = scanNumber(text);
    const NumberReading reading = wholeReading(scan, text.size());
    if (reading == NumberReading::NUMBER) value = scan.value;
    return reading;
}

bool isSignAfterBinaryPrefix(std::string_view text, size_t at) {
    if (at < 2 || at >= text.size() || !isSign(text[at]) || !hasBinaryPrefix(text.data() + at - 2))
        return false;
    return at == 2 || isDelimiter(text[at - 3]) || isStrtolSpace(text[at - 3]);
}

bool mayBeginNumber(char first) {
    switch (first) {
        case '+': case '-': case '.': case 'i': case 'I': case 'n': case 'N': return true;
        default: return isDigit(first) || isStrtolSpace(first);
    }
}

bool isFloatLiteral(const std::string& text) {
    const char* start = text.c_str();
    if (hasBasePrefix(start + signBeforePrefix(start)))
        return false;
    return endsWithIgnoreCase(text, "F16") || hasSingleFloatForm(text);
}

bool parseNumber(const std::string& text, uint32_t& value, NumberSpan span) {
    bool isDecimal = false;
    return parseNumber(text, value, isDecimal, span);
}

namespace {

// `end` receives the position where each reader stopped: the end of the
// text or the delimiter that ended the literal.
bool parseDigits64(const char* p, unsigned radixBits, uint64_t& value, const char*& end) {
    uint64_t result = 0;
    for (; !isDelimiter(*p); ++p) {
        int digit = hexDigitValue(*p);
        if (digit < 0 || digit >= (1 << radixBits))
            return false;
        result = (result << radixBits) | static_cast<uint64_t>(digit);
    }
    value = result;
    end = p;
    return true;
}

enum class FloatSuffix { None, Half, Single };

// A decimal literal, integer and float alike, its digits summed in single
// precision one by one as the data directives have always done.
bool parseDecimalLiteral64(const char* p, uint64_t& value, const char*& end) {
    bool negative = false;
    if (*p == '-' || *p == '+') {
        negative = *p == '-';
        ++p;
    }
    uint64_t integer = 0;
    float accumulator = 0.0f;
    bool seenPoint = false;
    int fractionDigits = 0;
    FloatSuffix suffix = FloatSuffix::None;
    for (; !isDelimiter(*p); ++p) {
        char c = *p;
        if (isDigit(c)) {
            unsigned digit = static_cast<unsigned>(c - '0');
            if (!seenPoint) {
                integer = integer * 10 + digit;
                accumulator = accumulator * 10.0f;
                accumulator = accumulator + static_cast<float>(digit);
            } else {
                ++fractionDigits;
                float scale = static_cast<float>(std::pow(10.0, fractionDigits));
                float part = static_cast<float>(digit) / scale;
                accumulator = accumulator + part;
            }
        } else if (c == '.') {
            if (seenPoint || !isDigit(p[1]))
                return false;
            seenPoint = true;
        } else if ((c == 'F' || c == 'f') && (std::strncmp(p + 1, "16", 2) == 0 || std::strncmp(p + 1, "32", 2) == 0)) {
            suffix = p[1] == '1' ? FloatSuffix::Half : FloatSuffix::Single;
            if (!isDelimiter(p[3]))
                return false;
            p += 3;
            break;
        } else {
            return false;
        }
    }
    end = p;
    if (negative) {
        integer = 0 - integer;
        accumulator = accumulator * -1.0f;
    }
    uint32_t singleBits = std::bit_cast<uint32_t>(accumulator);
    if (suffix == FloatSuffix::Half)
        value = floatToHalf(singleBits);
    else if (suffix == FloatSuffix::Single || seenPoint)
        value = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(singleBits)));
    else
        value = integer;
    return true;
}

// The literal that begins the text, after its leading spaces; `end` is where
// it stopped.
bool readLiteral64(const char* text, uint64_t& value, const char*& end) {
    if (text == nullptr)
        return false;
    while (*text == ' ')
        ++text;
    if (*text == '\0')
        return false;
    const char* prefixed = text + signBeforePrefix(text);
    if (!hasBasePrefix(prefixed))
        return parseDecimalLiteral64(text, value, end);
    const char* digits = prefixed + 2;
    char sign = text[0];
    if (hasBinaryPrefix(prefixed)) {
        if (!binarySign(text[0], *digits, sign))
            return false;
        // A sign after the prefix needs a digit after it: "0b-" is no number.
        if (isSign(*digits) && isDelimiter(*++digits))
            return false;
    }
    uint64_t magnitude = 0;
    if (isDelimiter(*digits)) {
        // No digit after the prefix: the literal is the 0 before its letter.
        value = 0;
        end = prefixed + 1;
        return true;
    }
    if (!parseDigits64(digits, hasHexPrefix(prefixed) ? 4 : 1, magnitude, end))
        return false;
    value = sign == '-' ? 0 - magnitude : magnitude;
    return true;
}

}  // namespace

bool parseLiteral64(const char* text, uint64_t& value, NumberSpan span) {
    const char* end = nullptr;
    if (!readLiteral64(text, value, end))
        return false;
    return span == NumberSpan::LEADING || *end == '\0';
}

bool parseLiteral64(const std::string& text, uint64_t& value, NumberSpan span) {
    const char* end = nullptr;
    if (!readLiteral64(text.c_str(), value, end))
        return false;
    return span == NumberSpan::LEADING || end == text.c_str() + text.size();
}

uint32_t floatToHalf(uint32_t singleBits) {
    uint32_t sign = (singleBits >> 16) & 0x8000u;
    uint32_t exponent = (singleBits >> 23) & 0xFFu;
    uint32_t fraction = singleBits & 0x7FFFFFu;
    if (exponent == 0 && fraction == 0)
        return sign;
    if (exponent == 255)
        return sign | (fraction == 0 ? 0x7C00u : 0x7E00u);
    uint32_t significand = fraction | (exponent != 0 ? 0x800000u : 0u);
    int32_t unbiased = static_cast<int32_t>(exponent) - 127;
    uint32_t half = significand >> 13;
    if (unbiased >= -14) {
        bool roundUp = (significand & 0x1000u) && ((significand & 0x2000u) || (significand & 0xFFFu));
        int32_t carry = 0;
        if (roundUp && ++half == 0x800u) {
            half >>= 1;
            carry = 1;
        }
        int32_t biased = unbiased + carry + 15;
        if (biased > 30)
            return sign | 0x7BFFu;
        return sign | (static_cast<uint32_t>(biased) << 10) | (half & 0x3FFu);
    }
    // Below the normal half range the significand is shifted out, truncating;
    // far enough below, nothing is left.
    int32_t shift = -14 - unbiased;
    return sign | (shift < 32 ? half >> shift : 0u);
}

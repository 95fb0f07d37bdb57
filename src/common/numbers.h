#pragma once
// Number readers and writers shared by the command line, the directives, the
// encoder, the expression evaluator and the object writer. None of them
// throws or reports: a failure is a false (or zero) result that the caller
// reports in its own words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How much of a text a number must take. A reader either reads the number
// that begins the text and ignores what follows it (LEADING: "12abc" is 12,
// "0x10:4" is 16), or refuses a text that holds anything after its number
// (WHOLE: "12abc", "1e5" where no float is read, "0x10:4" and "2*8" are no
// numbers). One reader serves both: the span only says where it must stop.
enum class NumberSpan : uint8_t { LEADING, WHOLE };

// 32-bit reader: "0x" hex (only the last eight digits count, a ':' or a
// delimiter ends it; "0x" with no digit after it is the 0 before the 'x',
// which only a reader of the leading number takes), "0b" binary, a float
// with an "F16" suffix (half precision bits), a '.' or an "F32" suffix
// (single precision bits), else a decimal of at most 4294967295 in
// magnitude ("-1" is 0xFFFFFFFF). A sign before "0x" or "0b" applies to the
// number ("-0x10" is 0xFFFFFFF0, "+0x10" is 16); a binary number may carry
// its one sign after the prefix instead ("0b-101" is -5, "0b+101" is 5;
// "-0b-1", "0b-" are no numbers) and must lie in the signed 32-bit range
// with its sign ("-0b1" and 31 zeros is -2^31). `isDecimal` tells whether
// the value reads as a signed number: a decimal or a float, and also a hex
// or binary number written with a sign, which stands for the same value as
// the decimal would.
bool parseNumber(const std::string& text, uint32_t& value, bool& isDecimal, NumberSpan span = NumberSpan::LEADING);
bool parseNumber(const std::string& text, uint32_t& value, NumberSpan span = NumberSpan::LEADING);
// The same reading with an integer's sign kept: "-1" is -1, "4294967295"
// and "0xFFFFFFFF" are 4294967295, a hex number of more than eight digits
// its last eight with its sign; a float gives its bits. Cut to 32 bits it
// is the value parseNumber gives.
bool parseSignedNumber(const std::string& text, int64_t& value, NumberSpan span = NumberSpan::LEADING);

// The largest magnitude of an integer read as 32 bits: "4294967295" and
// "-4294967295" are numbers, "4294967296" is past 32 bits.
inline constexpr uint64_t LARGEST_NUMBER_MAGNITUDE = 0xFFFFFFFF;
// Whether a value with its sign lies within that magnitude: what one number
// may hold, and so what numbers added together may.
constexpr bool withinNumberMagnitude(int64_t value) {
    return value >= -static_cast<int64_t>(LARGEST_NUMBER_MAGNITUDE) &&
           value <= static_cast<int64_t>(LARGEST_NUMBER_MAGNITUDE);
}
// The number a switch's value begins with, blanks before it allowed, what
// follows it ignored ("5x" is 5, " 0x10" is 16); but a prefix with no digit
// after it ("0x", "0x 10") and a blank inside the number ("1 1", "0x1 0",
// "- 5", "0b 11") make no number, as they do wherever a number is read.
bool parseSwitchNumber(const std::string& text, uint32_t& value);
// How a text reads where a number is stored: the whole text is the number;
// nothing that begins a number begins it ("abc", "-", "SYNC"); it begins as
// a number does, with a digit after its blanks and sign, but is no number
// as a whole: characters no number takes follow one ("12abc", "0FFh",
// "1010b", "1e1" where no float is read, "2*3", "0x5.0", "0x" where no hex
// digit follows), or the digits or signs do not fit the prefix ("0x10h",
// "0b12", "0b", "0b-", "-0b-1"), or a blank stands inside it ("0b 11",
// "0b- 1", "- 5", "1 1"); or it is a whole integer past 32 bits
// ("4294967296", a hex number of more than eight significant digits, or a
// binary one outside the signed 32-bit range), which no place stores as the
// bits that are left. A place refuses the last two, never storing a number
// they begin with nor taking them for no number; what it does with a text
// that is no number at all is its own rule.
enum class NumberReading : uint8_t { NUMBER, NO_NUMBER, MALFORMED, OUT_OF_RANGE };
NumberReading readWholeNumber(const std::string& text, uint32_t& value);
// The same reading with an integer's sign kept: "-1" is -1 where the 32-bit
// value is 0xFFFFFFFF, "4294967295" and "0xFFFFFFFF" are 4294967295, "0b-1"
// and "-0b1" are -1; a float gives its bits.
NumberReading readWholeNumber(const std::string& text, int64_t& value);
// The number that begins the text, with its sign, whatever follows it:
// "-5x" is -5, "12x" is 12, "0b-1" is -1; OUT_OF_RANGE when the integer it
// begins with passes 32 bits ("4294967296x"); MALFORMED when the text begins
// as a number does but the reader takes none ("0x1g", "0b12", "-0b-1").
NumberReading readLeadingNumber(const std::string& text, int64_t& value);
// The reader itself: true when a number begins the text, with `length` the
// count of its characters (the white space and sign before it and a float's
// precision suffix included); what follows them is not read.
bool readNumber(const std::string& text, uint32_t& value, bool& isDecimal, size_t& length);
// Whether the '+' or '-' at `at` is the sign a binary number carries after
// its prefix ("0b-101", the "0b+4" of "sym+0b+4"): "0b" or "0B" stands just
// before it, at the start of the text or after a blank or a delimiter. Such
// a sign belongs to the number and joins no two terms.
bool isSignAfterBinaryPrefix(std::string_view text, size_t at);
// False when parseNumber reads no text that begins with this byte: only a
// digit, a sign, a point, a byte the readers skip as white space, or the
// first letter of "inf" or "nan" can begin a number. A test that costs less
// than building a text for the reader.
bool mayBeginNumber(char first);
// Whether parseNumber reads the text as a float and gives its bits.
bool isFloatLiteral(const std::string& text);

bool parseHexNumber(const char* text, uint32_t& value);
bool parseBinaryNumber(const std::string& digits, uint32_t& value);
// The number of characters converted (blanks and sign included); 0 when none
// converted or the magnitude exceeds 32 bits, the value then left unchanged.
size_t parseDecimal(const char* text, uint32_t& value);
size_t parseDecimal(const std::string& text, uint32_t& value);

// 64-bit reader of the data directives: hex and binary without overflow
// check, decimals with wrap-around, and floats whose digits are summed in
// single precision (no exponent), with "F16"/"F32" suffixes. A sign before
// "0x" or "0b" applies to the number, and a binary number may carry its one
// sign after the prefix ("0b-1" is -1; "-0b-1" and "0b-" are none); a prefix
// with no digit after it is the 0 before its letter. A delimiter ends a literal: with
// NumberSpan::WHOLE, only the end of the text may.
bool parseLiteral64(const char* text, uint64_t& value, NumberSpan span = NumberSpan::LEADING);
bool parseLiteral64(const std::string& text, uint64_t& value, NumberSpan span = NumberSpan::LEADING);

// IEEE single to IEEE half: round to nearest even, saturation at the largest
// finite half, truncated subnormals, one quiet NaN.
uint32_t floatToHalf(uint32_t singleBits);

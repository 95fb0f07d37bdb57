/*
 * Builds the text line of a resource row by appending each field to one string, with the numbers
 * converted in small stack buffers.
 */
#include "analyzer/tables/resource_row_format.h"

#include <charconv>

// 24 characters hold every 64-bit value in decimal or hexadecimal, so the
// conversions below cannot run out of room.
static void appendNumber(std::string& text, int32_t value) {
    char digits[24];
    const auto converted = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminating zero, so the returned end pointer bounds the digits.
    text.append(digits, converted.ptr);
}

static void appendFlags(std::string& text, InstrFlags flags) {
    char digits[24];
    const auto converted = std::to_chars(digits, digits + sizeof digits, flags, 16);
    // to_chars adds no base prefix, so it is written here; flags of 0 give "0x0".
    text += "0x";
    text.append(digits, converted.ptr);
}

static void appendUsage(std::string& text, const ResourceUsage& usage) {
    appendNumber(text, usage.first);
    text += ',';
    appendNumber(text, usage.last);
    text += ',';
    appendNumber(text, usage.kind);
    text += ',';
    appendNumber(text, usage.fromCycle);
    text += ',';
    appendNumber(text, usage.toCycle);
}

std::string formatResourceRow(const char* mnemonic, const char* signature, InstrFlags flags,
                              std::span<const ResourceUsage> usages) {
    // A std::string must not be built from a null pointer, so a null text becomes an empty field.
    std::string text = mnemonic ? mnemonic : "";
    text += " \"";
    text += signature ? signature : "";
    text += "\" ";
    appendFlags(text, flags);
    // The blank goes before each usage, so a row without usages ends right after its flags.
    for (const ResourceUsage& usage : usages) {
        text += ' ';
        appendUsage(text, usage);
    }
    return text;
}

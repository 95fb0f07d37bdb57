#pragma once
// One encoding variant of a mnemonic: the fields are shifted into the
// instruction word in list order, the first field ending up most significant.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct EncodingField {
    const char* kind;  // field kind code: "D", "X", "0x", "IR", ...
    int32_t arg;       // source operand index, or the constant of kind "D"
    int32_t width;     // width in bits
};

struct EncodingEntry {
    std::string mnemonic;
    std::vector<EncodingField> fields;

    EncodingEntry(std::string mnemonicText, std::initializer_list<EncodingField> fieldList)
        : mnemonic(std::move(mnemonicText)), fields(fieldList) {}
    EncodingEntry(std::string mnemonicText, std::vector<EncodingField> fieldList)
        : mnemonic(std::move(mnemonicText)), fields(std::move(fieldList)) {}
};

using EncodingTable = std::vector<EncodingEntry>;

// One encoding variant as the assembler reads it: a view of rows kept
// elsewhere, the constant tables the build wrote from the builders' rows.
struct EncodingRow {
    std::string_view mnemonic;
    std::span<const EncodingField> fields;
};

// Row builders of the instruction-set generations.
EncodingTable makeEncodingTableGenA();

#pragma once
// One encoding variant of a mnemonic: the fields are shifted into the
// instruction word in list order, the first field ending up most significant.

#include <cstdint>
#include <initializer_list>
#include <string>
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

// Row builders of the instruction-set generations.
EncodingTable makeEncodingTableGenA();

#pragma once
// One encoding variant of a mnemonic: the fields are shifted into the
// instruction word in list order, the first field ending up most significant.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "isa/field_kind.h"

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

// A field as the assembler reads it: its kind as an enumerator, and where
// its bits lie in the word, `shift` bits above the low end (the widths of
// the fields after it; 64 when they fill the word, which leaves no room for
// this field's bits).
struct RowField {
    FieldKind kind;
    uint8_t shift;
    int32_t arg;    // source operand index, or the constant of kind CONSTANT
    int32_t width;  // width in bits
};

// One encoding variant as the assembler reads it: a view of rows kept
// elsewhere, the constant tables the build wrote from the builders' rows.
// `fields` are all of the row's fields in row order; `operandFields` those
// that read an operand (every kind but CONSTANT, ZEROS and UNKNOWN), in row
// order; `constantBits` the bits of the CONSTANT fields, placed.
struct EncodingRow {
    std::string_view mnemonic;
    std::span<const RowField> fields;
    std::span<const RowField> operandFields;
    uint64_t constantBits = 0;
};

// A field's kind as its text, for the builders' fields and the read ones alike.
inline std::string_view kindText(const EncodingField& field) { return field.kind; }
inline std::string_view kindText(const RowField& field) { return fieldKindText(field.kind); }

// The builders' form of read fields, for tests and tools that give rows of
// a table back to a platform (a kind's text is a constant literal).
inline std::vector<EncodingField> builtFieldsOf(std::span<const RowField> fields) {
    std::vector<EncodingField> built;
    built.reserve(fields.size());
    for (const RowField& field : fields) built.push_back({fieldKindText(field.kind).data(), field.arg, field.width});
    return built;
}

// Row builders of the instruction-set generations.
EncodingTable makeEncodingTableGenA();

#pragma once
// What the letters of a field kind mean to the encoder. A kind is a short
// text in the encoding rows; every instruction would otherwise read those
// letters again for every field of every variant it tries, so each row's
// fields are decoded once into these small records.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "isa/encoding_entry.h"

enum class FieldFamily : uint8_t { CONSTANT, ZEROS, IMMEDIATE, REGISTER, ACCUMULATOR, BRACKET, KEYWORD, BRANCH_SIZE, UNKNOWN };

// The register kinds, told apart by their letters: I/V, then R, W, E, H,
// then an optional R, W, L or I (IR, IRR, IHL, VEI, ...). Anything else is
// NOT_REGISTER_KIND.
enum RegisterKindShape : uint8_t { NOT_REGISTER_KIND, PLAIN_REGISTER, PART_OF_REGISTER, SUBREGISTER_PAIR };

FieldFamily familyOf(const char* kind);
RegisterKindShape registerKindShape(const char* kind);

// The element and half kinds (IE, IH, IHL, VE, VEI, VH) read the operand of
// the register field before them, so they consume no operand of their own.
bool describesEarlierOperand(const char* kind);

struct DecodedField {
    const EncodingField* field = nullptr;
    int32_t arg = 0;    // the field's own, kept here to spare a look into the row
    int32_t width = 0;
    FieldFamily family = FieldFamily::UNKNOWN;
    // 'I' or 'V' for the plain kinds IR, IW, VR, VW; 0 for every other kind.
    char plainRegisterLetter = 0;
    bool consumesOperand = false;  // an encoded operand field counts an operand
};

DecodedField decodeField(const EncodingField& field);

// The decoded fields of the rows of one mnemonic, all rows in one array.
class DecodedRows {
public:
    // Whether these are the decoded fields of exactly those rows.
    bool holds(std::span<const EncodingEntry> rows) const {
        return decodedFrom == rows.data() && rowCount == rows.size() && decodedFrom != nullptr;
    }
    void decode(std::span<const EncodingEntry> rows);
    std::span<const DecodedField> fieldsOf(size_t row) const {
        return std::span<const DecodedField>(fields).subspan(rowStarts[row], rowStarts[row + 1] - rowStarts[row]);
    }

private:
    const EncodingEntry* decodedFrom = nullptr;
    size_t rowCount = 0;
    std::vector<DecodedField> fields;
    std::vector<uint32_t> rowStarts;
};

#pragma once
// What the letters of a field kind mean to the encoder. A kind is a short
// text in the encoding rows; every instruction would otherwise read those
// letters again for every field of every variant it tries, so each row's
// fields are decoded once into these small records.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "assembler/register_role.h"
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
    // The largest register number a plain register field holds: 31, or less
    // when the field is narrower than five bits.
    uint8_t plainRegisterLimit = 0;
    // The register encoder's entry of a register kind (registerKindIndex).
    int8_t registerKind = -1;
    // In a packed row: how far the field's bits lie from the word's low end
    // (the widths of the fields after it).
    uint32_t shift = 0;
};

// A packed row whose operand fields are all register fields, four at most,
// one of them at least taking an operand: an instruction whose operands
// were read as plain registers (or not) is tried against it from those
// readings, without a trial of the row's fields. Most rows of the common
// instructions are such rows.
struct PlainRowPlanField {
    // Set in `letter` for a field of a register written with a point (its
    // pair, element or half), over the field's file and role: no operand
    // reading has such a letter.
    static constexpr uint8_t POINTED = 0x80;
    static constexpr uint8_t VECTOR_FILE = 0x10;
    static constexpr uint8_t ROLE_BITS = 0x0F;

    uint8_t arg = 0;
    // 'I' or 'V' for a whole-register field (IR, IW, VR, VW); POINTED, the
    // file and the role for the others.
    uint8_t letter = 0;
    uint8_t shift = 0;  // at most 64: placedBits() shifts out whatever lies beyond
    // The largest register number of a whole-register field; the width of
    // the others.
    uint8_t limit = 0;

    bool isPointed() const { return (letter & POINTED) != 0; }
    PointedFieldKind pointedKind() const {
        return {(letter & VECTOR_FILE) != 0 ? 'V' : 'I', static_cast<RegisterRole>(letter & ROLE_BITS)};
    }
};

static_assert(static_cast<uint8_t>(RegisterRole::INTEGER_HALF_LOW_TWO) <= PlainRowPlanField::ROLE_BITS,
              "a role fits below the file bit");

struct PlainRowPlan {
    static constexpr size_t MAX_FIELDS = 4;
    using Field = PlainRowPlanField;
    uint64_t constantBits = 0;
    // The operand fields in row order; none when the row has no such plan.
    uint8_t fieldCount = 0;
    // The operands they consume: element and half fields read the operand
    // of the field before them.
    uint8_t consumedOperands = 0;
    std::array<Field, MAX_FIELDS> fields{};
};

// A row's word is built by shifting each field in after the ones before.
// When no field is 64 bits wide or more, that is the same as placing each
// field's bits at its shift: the constant and zero fields are then one
// precomputed value and only the operand fields need a walk.
struct PackedRow {
    bool packed = false;
    uint64_t constantBits = 0;
};

// Where the bits of a packed field end up: shifted out entirely when the
// fields after it fill the word.
inline uint64_t placedBits(uint64_t fieldBits, uint32_t shift) {
    return shift < 64 ? fieldBits << shift : 0;
}

DecodedField decodeField(const EncodingField& field);

// The decoded fields of the rows of one mnemonic, all rows in one array.
class DecodedRows {
public:
    // Whether these are the decoded fields of exactly those rows.
    bool holds(std::span<const EncodingRow> rows) const {
        return decodedFrom == rows.data() && rowCount == rows.size() && decodedFrom != nullptr;
    }
    void decode(std::span<const EncodingRow> rows);
    std::span<const DecodedField> fieldsOf(size_t row) const {
        return std::span<const DecodedField>(fields).subspan(rowStarts[row], rowStarts[row + 1] - rowStarts[row]);
    }
    const PackedRow& packedRow(size_t row) const { return packedRows[row]; }
    const PlainRowPlan& plainRowPlan(size_t row) const { return plainRowPlans[row]; }
    // The fields of a packed row that are neither constant, zeros nor of an
    // unknown kind, in row order, each with its shift.
    std::span<const DecodedField> operandFieldsOf(size_t row) const {
        return std::span<const DecodedField>(operandFields)
            .subspan(operandRowStarts[row], operandRowStarts[row + 1] - operandRowStarts[row]);
    }

private:
    void packRow(std::span<const DecodedField> rowFields);

    const EncodingRow* decodedFrom = nullptr;
    size_t rowCount = 0;
    std::vector<DecodedField> fields;
    std::vector<uint32_t> rowStarts;
    std::vector<PackedRow> packedRows;
    std::vector<PlainRowPlan> plainRowPlans;
    std::vector<DecodedField> operandFields;
    std::vector<uint32_t> operandRowStarts;
};

/*
 * Turns encoding rows, whose field kinds are short letter codes, into flat tables that can be
 * walked without reading those letters again. DecodedRows::decode empties the tables, decodes the
 * fields of one row after another, and hands each finished row to packRow. packRow works out bit
 * positions, folds the constant fields into one word and keeps the operand fields apart;
 * plainRowPlanOf then tries to shorten the row further into a plan of register fields. The tables
 * stay parallel by row number, so a row that cannot be packed or planned still gets its entry.
 */
#include "assembler/field_kinds.h"

#include <algorithm>

#include "assembler/operand_encoders.h"
#include "assembler/pointed_register_decision.h"

// Only "BS" is compared whole; otherwise the first letter decides, so "IR" and "IHL" both give
// REGISTER, and a "B" followed by anything else ends as UNKNOWN.
FieldFamily familyOf(const char* kind) {
    if (kind[0] == 'B' && kind[1] == 'S' && kind[2] == '\0') {
        return FieldFamily::BRANCH_SIZE;
    }
    switch (kind[0]) {
    case 'D': return FieldFamily::CONSTANT;
    case 'X': return FieldFamily::ZEROS;
    case '0': return FieldFamily::IMMEDIATE;
    case 'I':
    case 'V': return FieldFamily::REGISTER;
    case 'A': return FieldFamily::ACCUMULATOR;
    case 'C':
    case 'N':
    case 'O':
    case 'W':
    case 'U':
    case 'M':
    case 'Z': return FieldFamily::BRACKET;
    case 'T':
    case 'E':
    case 'P':
    case 'F': return FieldFamily::KEYWORD;
    default: return FieldFamily::UNKNOWN;
    }
}

// Accepts two or three letters. The tests run left to right and stop at the terminator, so a short
// kind is not read past its end: "I" stops at the second letter, "IR" at the third.
RegisterKindShape registerKindShape(const char* kind) {
    if ((kind[0] != 'I' && kind[0] != 'V') || kind[1] == '\0') {
        return NOT_REGISTER_KIND;
    }
    const char second = kind[1];
    const char third = kind[2];
    if (third != '\0' && kind[3] != '\0') {
        return NOT_REGISTER_KIND;
    }
    if ((second == 'R' || second == 'W') && third == '\0') {
        return PLAIN_REGISTER;
    }
    if (second == 'R' && (third == 'R' || third == 'W')) {
        return SUBREGISTER_PAIR;
    }
    if ((second == 'E' || second == 'H') && third == '\0') {
        return PART_OF_REGISTER;
    }
    // "IHL" and "VEI" are the only three-letter part kinds; "VHL" or "IEI" fall through to
    // NOT_REGISTER_KIND.
    if ((kind[0] == 'I' && second == 'H' && third == 'L') || (kind[0] == 'V' && second == 'E' && third == 'I')) {
        return PART_OF_REGISTER;
    }
    return NOT_REGISTER_KIND;
}

bool describesEarlierOperand(const char* kind) {
    // Only those kinds have an E or H second.
    if (kind[0] == '\0' || (kind[1] != 'E' && kind[1] != 'H')) {
        return false;
    }
    return registerKindShape(kind) == PART_OF_REGISTER;
}

// The result keeps a pointer to the field it was given, so the encoding rows must outlive what is
// decoded from them.
DecodedField decodeField(const EncodingField& field) {
    DecodedField decoded;
    decoded.field = &field;
    decoded.arg = field.arg;
    decoded.width = field.width;
    decoded.family = familyOf(field.kind);
    if (decoded.family == FieldFamily::REGISTER && registerKindShape(field.kind) == PLAIN_REGISTER) {
        decoded.plainRegisterLetter = field.kind[0];
    }
    decoded.consumesOperand = !describesEarlierOperand(field.kind);
    if (decoded.family == FieldFamily::REGISTER) {
        decoded.registerKind = static_cast<int8_t>(registerKindIndex(field.kind));
    }
    // A register number is bounded by both 31 and what the field can hold. The cap also makes the
    // cast to eight bits lossless.
    decoded.plainRegisterLimit = static_cast<uint8_t>(std::min<uint64_t>(31, fieldMaximum(decoded.width)));
    return decoded;
}

namespace {

bool isConstantFamily(FieldFamily family) {
    return family == FieldFamily::CONSTANT || family == FieldFamily::ZEROS || family == FieldFamily::UNKNOWN;
}

// The plan of a packed row whose operand fields are all register fields of
// the encoder's kinds, one at least consuming an operand; none else.
PlainRowPlan plainRowPlanOf(const PackedRow& row, std::span<const DecodedField> rowOperandFields) {
    PlainRowPlan plan;
    if (!row.packed || rowOperandFields.empty() || rowOperandFields.size() > PlainRowPlan::MAX_FIELDS) {
        return plan;
    }
    for (size_t position = 0; position < rowOperandFields.size(); ++position) {
        const DecodedField& decoded = rowOperandFields[position];
        const PointedFieldKind kind = pointedFieldKindOf(decoded.registerKind);
        if (decoded.family != FieldFamily::REGISTER || kind.letter == 0 || decoded.arg < 0 ||
            static_cast<size_t>(decoded.arg) >= AsmInstruction::PLAIN_REGISTER_SLOTS || decoded.shift > 64 ||
            decoded.width <= 0 || decoded.width >= 64) {
            // An empty plan is returned instead of the one being filled, so fields already copied
            // from earlier positions do not leak out.
            return PlainRowPlan{};
        }
        PlainRowPlanField& field = plan.fields[position];
        field.arg = static_cast<uint8_t>(decoded.arg);
        field.shift = static_cast<uint8_t>(decoded.shift);
        if (decoded.plainRegisterLetter != 0) {
            field.letter = static_cast<uint8_t>(decoded.plainRegisterLetter);
            field.limit = decoded.plainRegisterLimit;
        } else {
            // The letter byte has two readings: a plain register stores its letter, a pointed one
            // the POINTED flag with file and role. The limit follows it, being the highest
            // register number in the first case and the field width in the second.
            field.letter = static_cast<uint8_t>(PlainRowPlanField::POINTED |
                                                (kind.letter == 'V' ? PlainRowPlanField::VECTOR_FILE : 0) |
                                                static_cast<uint8_t>(kind.role));
            field.limit = static_cast<uint8_t>(decoded.width);
        }
        plan.consumedOperands = static_cast<uint8_t>(plan.consumedOperands + (decoded.consumesOperand ? 1 : 0));
    }
    if (plan.consumedOperands == 0) {
        return PlainRowPlan{};
    }
    plan.constantBits = row.constantBits;
    plan.fieldCount = static_cast<uint8_t>(rowOperandFields.size());
    return plan;
}

}  // namespace

void DecodedRows::packRow(std::span<const DecodedField> rowFields) {
    PackedRow row;
    row.packed = true;
    for (const DecodedField& decoded : rowFields) {
        // One field of 64 bits or more leaves the whole row unpacked; the mask below shifts by the
        // width, which is undefined from 64 on.
        if (decoded.width >= 64) {
            row.packed = false;
        }
    }
    const size_t firstOperandField = operandFields.size();
    if (row.packed) {
        uint64_t shift = 0;
        // The last field sits in the lowest bits, so the walk runs backwards. With widths 4, 3 and
        // 2 the shifts become 5, 2 and 0.
        for (size_t position = rowFields.size(); position > 0; --position) {
            DecodedField decoded = rowFields[position - 1];
            decoded.shift = static_cast<uint32_t>(std::min<uint64_t>(shift, 64));
            if (decoded.family == FieldFamily::CONSTANT && decoded.width > 0) {
                // The unsigned cast stops a negative constant from spreading its sign above bit
                // 31, and the mask cuts it to the field: -1 in 4 bits gives 15, and 9 in 3 bits
                // gives 1.
                const uint64_t bits = static_cast<uint32_t>(decoded.arg) & ((uint64_t{1} << decoded.width) - 1);
                row.constantBits |= placedBits(bits, decoded.shift);
            } else if (!isConstantFamily(decoded.family)) {
                operandFields.push_back(decoded);
            }
            // A field of an unknown kind is passed over: it takes no bits.
            if (decoded.width > 0 && decoded.family != FieldFamily::UNKNOWN) {
                shift += static_cast<uint64_t>(decoded.width);
            }
        }
        // Restores written order for this row's fields alone; those of earlier rows lie before
        // firstOperandField and must not move.
        std::reverse(operandFields.begin() + static_cast<std::ptrdiff_t>(firstOperandField), operandFields.end());
    }
    packedRows.push_back(row);
    operandRowStarts.push_back(static_cast<uint32_t>(operandFields.size()));
    plainRowPlans.push_back(
        plainRowPlanOf(row, std::span<const DecodedField>(operandFields).subspan(firstOperandField)));
}

void DecodedRows::decode(std::span<const EncodingRow> rows) {
    fields.clear();
    rowStarts.clear();
    packedRows.clear();
    plainRowPlans.clear();
    operandFields.clear();
    // Starts with 0 because packRow appends the end of each row: row r owns the operand fields
    // from entry r up to entry r + 1.
    operandRowStarts.assign(1, 0);
    for (const EncodingRow& row : rows) {
        const size_t rowStart = fields.size();
        rowStarts.push_back(static_cast<uint32_t>(rowStart));
        for (const EncodingField& field : row.fields) {
            fields.push_back(decodeField(field));
        }
        packRow(std::span<const DecodedField>(fields).subspan(rowStart));
    }
    // Closing entry, so that the last row has an end too. Rows of 3 and 2 fields give 0, 3, 5; no
    // rows give a single 0.
    rowStarts.push_back(static_cast<uint32_t>(fields.size()));
    decodedFrom = rows.data();
    rowCount = rows.size();
}

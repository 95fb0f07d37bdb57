#pragma once
// How a builder's row becomes a row the assembler reads: each field's kind
// as an enumerator, the place of its bits in the word, and the constant bits
// of the row gathered into one value. The build lays out the tables this way
// (tools/table_generator.cpp); rows given to a platform at run time, by
// tests and tools, are laid out by the same function.
//
// A word is built as if each field in turn were shifted in below the ones
// before it, the first field ending up most significant. A field's bits
// therefore lie as many bits up as the fields after it are wide; those of a
// field the fields after it push past 64 bits are lost, and so is
// everything before a field 64 bits wide or more.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "isa/encoding_entry.h"
#include "isa/field_kind.h"

struct RowLayout {
    std::vector<RowField> fields;
    std::vector<RowField> operandFields;
    uint64_t constantBits = 0;
};

// Where bits placed `shift` bits up end up: nowhere from 64 up.
constexpr uint64_t placedBits(uint64_t fieldBits, uint32_t shift) { return shift < 64 ? fieldBits << shift : 0; }

// The bits a field of that width keeps of a value: all of them from 64 bits up.
constexpr uint64_t keptBits(uint64_t value, int32_t width) {
    if (width <= 0) return 0;
    return width >= 64 ? value : value & ((uint64_t{1} << width) - 1);
}

inline bool readsOperand(FieldKind kind) {
    return kind != FieldKind::CONSTANT && kind != FieldKind::ZEROS && kind != FieldKind::UNKNOWN;
}

inline RowLayout layoutRow(std::span<const EncodingField> builtFields) {
    RowLayout layout;
    layout.fields.resize(builtFields.size());
    uint64_t shift = 0;
    for (size_t position = builtFields.size(); position > 0; --position) {
        const EncodingField& built = builtFields[position - 1];
        RowField& field = layout.fields[position - 1];
        field.kind = fieldKindOf(built.kind);
        field.arg = built.arg;
        field.width = built.width;
        field.shift = static_cast<uint8_t>(std::min<uint64_t>(shift, 64));
        if (field.kind == FieldKind::CONSTANT) {
            layout.constantBits |= placedBits(keptBits(static_cast<uint32_t>(built.arg), built.width), field.shift);
        }
        // A field of an unknown kind takes no bits.
        if (built.width > 0 && field.kind != FieldKind::UNKNOWN) {
            shift += static_cast<uint64_t>(built.width);
        }
    }
    for (const RowField& field : layout.fields) {
        if (readsOperand(field.kind)) layout.operandFields.push_back(field);
    }
    return layout;
}

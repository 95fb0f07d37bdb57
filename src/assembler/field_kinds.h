#pragma once
// What each field kind means to the encoder: the encoder it belongs to, and
// for a register kind its file, its role and whether it reads an operand of
// its own. The rows carry the kind as an enumerator (isa/field_kind.h), so
// these are look-ups in a constant table, never a reading of the kind's
// letters.

#include <array>
#include <cstdint>
#include <string_view>

#include "assembler/register_role.h"
#include "isa/encoding_entry.h"
#include "isa/field_kind.h"
#include "isa/row_layout.h"

enum class FieldFamily : uint8_t { CONSTANT, ZEROS, IMMEDIATE, REGISTER, ACCUMULATOR, BRACKET, KEYWORD, BRANCH_SIZE, UNKNOWN };

struct FieldKindTraits {
    FieldFamily family = FieldFamily::UNKNOWN;
    // 'I' or 'V' for a register kind, else 0.
    char fileLetter = 0;
    RegisterRole role = RegisterRole::WHOLE;
    // The element and half kinds (IE, IH, IHL, VE, VEI, VH) describe the
    // operand of the register field before them and read none of their own.
    bool describesEarlierOperand = false;
};

namespace field_kind_detail {

constexpr FieldKindTraits traitsOf(FieldKind kind) {
    using K = FieldKind;
    using R = RegisterRole;
    const auto reg = [](char letter, R role, bool earlier = false) {
        return FieldKindTraits{FieldFamily::REGISTER, letter, role, earlier};
    };
    switch (kind) {
    case K::CONSTANT: return {FieldFamily::CONSTANT};
    case K::ZEROS: return {FieldFamily::ZEROS};
    case K::IMMEDIATE:
    case K::IMMEDIATE_SIGNED:
    case K::IMMEDIATE_INCREMENT:
    case K::IMMEDIATE_LOG2:
    case K::IMMEDIATE_NONZERO: return {FieldFamily::IMMEDIATE};
    case K::INTEGER_READ:
    case K::INTEGER_WRITE: return reg('I', R::WHOLE);
    case K::VECTOR_READ:
    case K::VECTOR_WRITE: return reg('V', R::WHOLE);
    case K::INTEGER_PAIR_READ:
    case K::INTEGER_PAIR_WRITE: return reg('I', R::PAIR);
    case K::VECTOR_PAIR_READ:
    case K::VECTOR_PAIR_WRITE: return reg('V', R::PAIR);
    case K::INTEGER_ELEMENT: return reg('I', R::INTEGER_ELEMENT, true);
    case K::VECTOR_ELEMENT: return reg('V', R::ELEMENT, true);
    case K::VECTOR_ELEMENT_INVERTED: return reg('V', R::ELEMENT_INVERTED, true);
    case K::VECTOR_HALF: return reg('V', R::VECTOR_HALF, true);
    case K::INTEGER_HALF: return reg('I', R::INTEGER_HALF, true);
    case K::INTEGER_HALF_LOW_TWO: return reg('I', R::INTEGER_HALF_LOW_TWO, true);
    case K::SCALAR_ACCUMULATOR:
    case K::VECTOR_ACCUMULATOR: return {FieldFamily::ACCUMULATOR};
    case K::CMB_MASK:
    case K::SIGN_MASK_1:
    case K::SIGN_MASK_2:
    case K::SIGN_MASK_4:
    case K::SIGN_MASK_8:
    case K::SWIZZLE_OPERATION_4:
    case K::SWIZZLE_4:
    case K::SWIZZLE_OCT_4:
    case K::SWIZZLE_MIX_4:
    case K::SWIZZLE_OCT_8: return {FieldFamily::BRACKET};
    case K::SPECIAL_REGISTER:
    case K::MEMORY_SEGMENT:
    case K::CONDITION:
    case K::FLOAT_CONSTANT: return {FieldFamily::KEYWORD};
    case K::BRANCH_SIZE: return {FieldFamily::BRANCH_SIZE};
    case K::UNKNOWN: return {FieldFamily::UNKNOWN};
    }
    return {};
}

inline constexpr auto TRAITS = [] {
    std::array<FieldKindTraits, FIELD_KIND_COUNT> traits{};
    for (size_t position = 0; position < FIELD_KIND_COUNT; ++position) {
        traits[position] = traitsOf(static_cast<FieldKind>(position));
    }
    return traits;
}();

}  // namespace field_kind_detail

constexpr const FieldKindTraits& traitsOf(FieldKind kind) {
    return field_kind_detail::TRAITS[static_cast<size_t>(kind)];
}
constexpr FieldFamily familyOf(FieldKind kind) { return traitsOf(kind).family; }
constexpr bool consumesOperand(FieldKind kind) { return !traitsOf(kind).describesEarlierOperand; }
// IR, IW, VR and VW: a whole register, no point.
constexpr bool isWholeRegisterKind(FieldKind kind) {
    return traitsOf(kind).fileLetter != 0 && traitsOf(kind).role == RegisterRole::WHOLE;
}
constexpr PointedFieldKind registerKindOf(FieldKind kind) {
    return {traitsOf(kind).fileLetter, traitsOf(kind).role};
}

// The form a field of this kind expects, as its messages name it.
constexpr std::string_view expectedFormatOf(FieldKind kind) {
    const FieldKindTraits& traits = traitsOf(kind);
    if (traits.fileLetter == 0) return fieldKindText(kind);
    if (traits.role == RegisterRole::WHOLE) return traits.fileLetter == 'I' ? "I<regNo>" : "V<regNo>";
    return traits.fileLetter == 'I' ? "I<regNo>.<subregNo>" : "V<regNo>.<subregNo>";
}

// The typed form of the field kinds: each kind falls in the family its
// letters name, only IR, IW, VR and VW are whole-register kinds, the element
// and half kinds consume no operand, a text that names no kind is UNKNOWN;
// a laid-out row keeps its fields in order, its operand fields apart with
// the widths after them, and its constant bits as the field walk builds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/asm_platform.h"
#include "assembler/field_kinds.h"
#include "assembler/platforms.h"
#include "isa/row_layout.h"

namespace {

struct KindCase {
    const char* kind;
    FieldFamily family;
    char plainLetter;
    bool consumesOperand;
};

const KindCase KIND_CASES[] = {
    {"D", FieldFamily::CONSTANT, 0, true},
    {"X", FieldFamily::ZEROS, 0, true},
    {"0x", FieldFamily::IMMEDIATE, 0, true},
    {"0X", FieldFamily::IMMEDIATE, 0, true},
    {"0xl", FieldFamily::IMMEDIATE, 0, true},
    {"IR", FieldFamily::REGISTER, 'I', true},
    {"IW", FieldFamily::REGISTER, 'I', true},
    {"VR", FieldFamily::REGISTER, 'V', true},
    {"VW", FieldFamily::REGISTER, 'V', true},
    {"I", FieldFamily::UNKNOWN, 0, true},  // no kind: no table may carry it
    {"IRR", FieldFamily::REGISTER, 0, true},
    {"VRW", FieldFamily::REGISTER, 0, true},
    {"IRX", FieldFamily::UNKNOWN, 0, true},  // no kind: no table may carry it
    {"IRWX", FieldFamily::UNKNOWN, 0, true},  // no kind: no table may carry it
    {"IE", FieldFamily::REGISTER, 0, false},
    {"IH", FieldFamily::REGISTER, 0, false},
    {"IHL", FieldFamily::REGISTER, 0, false},
    {"VE", FieldFamily::REGISTER, 0, false},
    {"VEI", FieldFamily::REGISTER, 0, false},
    {"VH", FieldFamily::REGISTER, 0, false},
    {"IEI", FieldFamily::UNKNOWN, 0, true},  // no kind: no table may carry it
    {"VHL", FieldFamily::UNKNOWN, 0, true},  // no kind: no table may carry it
    {"As", FieldFamily::ACCUMULATOR, 0, true},
    {"N4", FieldFamily::BRACKET, 0, true},
    {"Z", FieldFamily::BRACKET, 0, true},
    {"T", FieldFamily::KEYWORD, 0, true},
    {"F", FieldFamily::KEYWORD, 0, true},
    {"BS", FieldFamily::BRANCH_SIZE, 0, true},
    {"B", FieldFamily::UNKNOWN, 0, true},
    {"BSX", FieldFamily::UNKNOWN, 0, true},
    {"", FieldFamily::UNKNOWN, 0, true},
};

TEST(FieldKinds, EachKindIsTypedToItsFamilyAndRoad) {
    for (const KindCase& c : KIND_CASES) {
        const EncodingField built{c.kind, 3, 5};
        const RowLayout layout = layoutRow(std::span<const EncodingField>(&built, 1));
        ASSERT_EQ(layout.fields.size(), 1u);
        const RowField& field = layout.fields[0];
        EXPECT_EQ(familyOf(field.kind), c.family) << c.kind;
        EXPECT_EQ(isWholeRegisterKind(field.kind) ? registerKindOf(field.kind).letter : 0, c.plainLetter) << c.kind;
        EXPECT_EQ(consumesOperand(field.kind), c.consumesOperand) << c.kind;
        EXPECT_EQ(field.arg, 3) << c.kind;
        EXPECT_EQ(field.width, 5) << c.kind;
        if (field.kind != FieldKind::UNKNOWN) {
            EXPECT_EQ(fieldKindText(field.kind), c.kind);
        }
    }
}

TEST(FieldKinds, LaidOutRowsKeepEachRowsFieldsInOrder) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 1, 4}, {"IR", 0, 5}}),
        EncodingEntry("OP", {}),
        EncodingEntry("OP", {{"0x", 1, 8}, {"X", 0, 2}, {"VW", 2, 5}}),
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        const RowLayout layout = layoutRow(rows[row].fields);
        ASSERT_EQ(layout.fields.size(), rows[row].fields.size()) << row;
        for (size_t position = 0; position < layout.fields.size(); ++position) {
            const EncodingField& built = rows[row].fields[position];
            EXPECT_EQ(kindText(layout.fields[position]), built.kind) << row << ':' << position;
            EXPECT_EQ(layout.fields[position].arg, built.arg) << row << ':' << position;
            EXPECT_EQ(layout.fields[position].width, built.width) << row << ':' << position;
        }
    }
}

// The rows of one mnemonic are found with their own fields, not those of
// another mnemonic's rows.
TEST(FieldKinds, EachMnemonicsRowsCarryTheirOwnFields) {
    Zenthra2Platform platform;
    platform.useRows({EncodingEntry("A", {{"IR", 0, 5}}), EncodingEntry("A", {{"IW", 0, 5}}),
                      EncodingEntry("B", {{"VR", 0, 4}})});
    const std::span<const EncodingRow> a = platform.findMnemonic("A").rows;
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(a[0].fields.size(), 1u);
    EXPECT_EQ(a[0].fields[0].kind, FieldKind::INTEGER_READ);
    EXPECT_EQ(a[1].fields[0].kind, FieldKind::INTEGER_WRITE);
    const std::span<const EncodingRow> b = platform.findMnemonic("B").rows;
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].fields[0].kind, FieldKind::VECTOR_READ);
    EXPECT_EQ(b[0].operandFields.size(), 1u);
    EXPECT_EQ(b[0].operandFields[0].width, 4);
}

// A packed row must give the word the field-by-field walk gives: the
// walk's word is the reference here.
uint64_t walkedConstantWord(const EncodingEntry& row) {
    uint64_t word = 0;
    for (const EncodingField& field : row.fields) {
        // The walk passes over a field of an unknown kind.
        if (field.width <= 0 || fieldKindOf(field.kind) == FieldKind::UNKNOWN) continue;
        const uint64_t value = field.kind[0] == 'D' ? static_cast<uint32_t>(field.arg) : 0;
        word = field.width >= 64 ? value : (word << field.width) | (value & ((uint64_t{1} << field.width) - 1));
    }
    return word;
}

TEST(FieldKinds, LaidOutConstantBitsAreTheWalkedWord) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 5, 3}, {"X", 0, 2}, {"D", 0x1FF, 8}}),
        // The first constant is shifted out by the 70 bits after it.
        EncodingEntry("OP", {{"D", 1, 1}, {"D", 0, 40}, {"D", 3, 30}}),
        // Exactly 64 bits: the first field lands in the top bit.
        EncodingEntry("OP", {{"D", 1, 1}, {"D", 0x7FFFFFFF, 31}, {"D", 0x12345678, 32}}),
        EncodingEntry("OP", {{"D", 7, 0}, {"B", 3, 4}, {"D", 2, 2}}),
        EncodingEntry("OP", {{"D", 1, 2}, {"Q", 3, 9}, {"X", 0, 3}, {"D", 5, 3}}),
        EncodingEntry("OP", {{"D", -1, 5}}),
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        const RowLayout layout = layoutRow(rows[row].fields);
        EXPECT_EQ(layout.constantBits, walkedConstantWord(rows[row])) << row;
        EXPECT_TRUE(layout.operandFields.empty()) << row;
    }
}

TEST(FieldKinds, OperandFieldsKeepRowOrderWithTheWidthsAfterThem) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 5, 3}, {"IR", 0, 5}, {"X", 0, 2}, {"0x", 1, 8}, {"D", 1, 1}}),
        EncodingEntry("OP", {{"BS", 1, 0}, {"VW", 0, 3}, {"D", 0, 57}, {"IR", 1, 4}}),
    };
    const RowLayout firstRow = layoutRow(rows[0].fields);
    EXPECT_EQ(firstRow.constantBits, (uint64_t{5} << 16) | 1);
    const auto& first = firstRow.operandFields;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].kind, FieldKind::INTEGER_READ);
    EXPECT_EQ(first[0].arg, 0);
    EXPECT_EQ(first[0].shift, 11u);
    EXPECT_EQ(first[1].kind, FieldKind::IMMEDIATE);
    EXPECT_EQ(first[1].arg, 1);
    EXPECT_EQ(first[1].shift, 1u);

    const auto& second = layoutRow(rows[1].fields).operandFields;
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].shift, 64u);  // entirely shifted out
    EXPECT_EQ(second[1].shift, 61u);
    EXPECT_EQ(second[1].width, 3);
    EXPECT_EQ(second[2].shift, 0u);
    EXPECT_EQ(second[2].width, 4);
    EXPECT_EQ(placedBits(1, second[0].shift), 0u);
}

// A field 64 bits wide or more keeps only its own value and those of the
// fields after it: everything before it is pushed out of the word.
TEST(FieldKinds, AFieldOfSixtyFourBitsOrMorePushesOutWhatStandsBeforeIt) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 1, 4}, {"0x", 0, 64}}),
        EncodingEntry("OP", {{"IR", 0, 5}, {"D", 1, 70}}),
        EncodingEntry("OP", {{"IR", 0, 5}, {"D", 1, 59}}),
    };
    const RowLayout first = layoutRow(rows[0].fields);
    EXPECT_EQ(first.constantBits, 0u);
    ASSERT_EQ(first.operandFields.size(), 1u);
    EXPECT_EQ(first.operandFields[0].shift, 0u);
    EXPECT_EQ(first.fields.size(), 2u);
    const RowLayout second = layoutRow(rows[1].fields);
    EXPECT_EQ(second.constantBits, 1u);
    EXPECT_EQ(second.operandFields[0].shift, 64u);
    const RowLayout third = layoutRow(rows[2].fields);
    EXPECT_EQ(third.constantBits, 1u);
    EXPECT_EQ(third.operandFields[0].shift, 59u);
    for (const EncodingEntry& row : rows) EXPECT_EQ(layoutRow(row.fields).constantBits, walkedConstantWord(row));
}

}  // namespace

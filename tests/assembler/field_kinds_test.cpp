// The decoded form of the field kinds: each kind falls in the family its
// first letters name, only IR, IW, VR and VW take the plain register road,
// the element and half kinds consume no operand; the decoded rows of one
// mnemonic keep each row's fields apart and are decoded anew for other rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/field_kinds.h"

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
    {"I", FieldFamily::REGISTER, 0, true},
    {"IRR", FieldFamily::REGISTER, 0, true},
    {"VRW", FieldFamily::REGISTER, 0, true},
    {"IRX", FieldFamily::REGISTER, 0, true},
    {"IRWX", FieldFamily::REGISTER, 0, true},
    {"IE", FieldFamily::REGISTER, 0, false},
    {"IH", FieldFamily::REGISTER, 0, false},
    {"IHL", FieldFamily::REGISTER, 0, false},
    {"VE", FieldFamily::REGISTER, 0, false},
    {"VEI", FieldFamily::REGISTER, 0, false},
    {"VH", FieldFamily::REGISTER, 0, false},
    {"IEI", FieldFamily::REGISTER, 0, true},
    {"VHL", FieldFamily::REGISTER, 0, true},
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

TEST(FieldKinds, EachKindIsDecodedToItsFamilyAndRoad) {
    for (const KindCase& c : KIND_CASES) {
        const EncodingField field{c.kind, 3, 5};
        const DecodedField decoded = decodeField(field);
        EXPECT_EQ(decoded.family, c.family) << c.kind;
        EXPECT_EQ(decoded.plainRegisterLetter, c.plainLetter) << c.kind;
        EXPECT_EQ(decoded.consumesOperand, c.consumesOperand) << c.kind;
        EXPECT_EQ(decoded.field, &field) << c.kind;
        EXPECT_EQ(decoded.arg, 3) << c.kind;
        EXPECT_EQ(decoded.width, 5) << c.kind;
    }
}

// The rows as the encoder reads them: views of the entries' own fields.
std::vector<EncodingRow> viewsOf(const std::vector<EncodingEntry>& rows) {
    std::vector<EncodingRow> views;
    for (const EncodingEntry& row : rows) views.push_back(EncodingRow{row.mnemonic, row.fields});
    return views;
}

TEST(FieldKinds, DecodedRowsKeepEachRowsFieldsInOrder) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 1, 4}, {"IR", 0, 5}}),
        EncodingEntry("OP", {}),
        EncodingEntry("OP", {{"0x", 1, 8}, {"X", 0, 2}, {"VW", 2, 5}}),
    };
    const std::vector<EncodingRow> views = viewsOf(rows);
    DecodedRows decoded;
    EXPECT_FALSE(decoded.holds(views));
    decoded.decode(views);
    ASSERT_TRUE(decoded.holds(views));
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto fields = decoded.fieldsOf(row);
        ASSERT_EQ(fields.size(), rows[row].fields.size()) << row;
        for (size_t position = 0; position < fields.size(); ++position) {
            EXPECT_EQ(fields[position].field, &rows[row].fields[position]) << row << ':' << position;
        }
    }
}

TEST(FieldKinds, OtherRowsAreNotTakenForTheDecodedOnes) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("A", {{"IR", 0, 5}}),
        EncodingEntry("A", {{"IW", 0, 5}}),
    };
    const std::vector<EncodingRow> views = viewsOf(rows);
    DecodedRows decoded;
    decoded.decode(views);
    const std::span<const EncodingRow> all(views);
    EXPECT_TRUE(decoded.holds(all));
    EXPECT_FALSE(decoded.holds(all.first(1)));
    EXPECT_FALSE(decoded.holds(all.subspan(1)));
    EXPECT_FALSE(decoded.holds(std::span<const EncodingRow>()));

    decoded.decode(all.subspan(1));
    EXPECT_TRUE(decoded.holds(all.subspan(1)));
    ASSERT_EQ(decoded.fieldsOf(0).size(), 1u);
    EXPECT_EQ(decoded.fieldsOf(0)[0].field, &rows[1].fields[0]);
}

// A packed row must give the word the field-by-field walk gives: the
// walk's word is the reference here.
uint64_t walkedConstantWord(const EncodingEntry& row) {
    uint64_t word = 0;
    for (const EncodingField& field : row.fields) {
        // The walk passes over a field of an unknown kind.
        if (field.width <= 0 || familyOf(field.kind) == FieldFamily::UNKNOWN) continue;
        const uint64_t value = field.kind[0] == 'D' ? static_cast<uint32_t>(field.arg) : 0;
        word = field.width >= 64 ? value : (word << field.width) | (value & ((uint64_t{1} << field.width) - 1));
    }
    return word;
}

TEST(FieldKinds, PackedConstantBitsAreTheWalkedWord) {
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
    const std::vector<EncodingRow> views = viewsOf(rows);
    DecodedRows decoded;
    decoded.decode(views);
    for (size_t row = 0; row < rows.size(); ++row) {
        ASSERT_TRUE(decoded.packedRow(row).packed) << row;
        EXPECT_EQ(decoded.packedRow(row).constantBits, walkedConstantWord(rows[row])) << row;
        EXPECT_TRUE(decoded.operandFieldsOf(row).empty()) << row;
    }
}

TEST(FieldKinds, PackedOperandFieldsKeepRowOrderWithTheWidthsAfterThem) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 5, 3}, {"IR", 0, 5}, {"X", 0, 2}, {"0x", 1, 8}, {"D", 1, 1}}),
        EncodingEntry("OP", {{"BS", 1, 0}, {"VW", 0, 3}, {"D", 0, 57}, {"IR", 1, 4}}),
    };
    const std::vector<EncodingRow> views = viewsOf(rows);
    DecodedRows decoded;
    decoded.decode(views);
    EXPECT_EQ(decoded.packedRow(0).constantBits, (uint64_t{5} << 16) | 1);
    const auto first = decoded.operandFieldsOf(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].field, &rows[0].fields[1]);
    EXPECT_EQ(first[0].shift, 11u);
    EXPECT_EQ(first[1].field, &rows[0].fields[3]);
    EXPECT_EQ(first[1].shift, 1u);

    const auto second = decoded.operandFieldsOf(1);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].shift, 64u);  // entirely shifted out
    EXPECT_EQ(second[1].shift, 61u);
    EXPECT_EQ(second[1].plainRegisterLimit, 7u);
    EXPECT_EQ(second[2].shift, 0u);
    EXPECT_EQ(second[2].plainRegisterLimit, 15u);
    EXPECT_EQ(placedBits(1, second[0].shift), 0u);
}

TEST(FieldKinds, RowsWithAFieldOfSixtyFourBitsOrMoreAreNotPacked) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 1, 4}, {"0x", 0, 64}}),
        EncodingEntry("OP", {{"IR", 0, 5}, {"D", 1, 70}}),
        EncodingEntry("OP", {{"IR", 0, 5}, {"D", 1, 59}}),
    };
    const std::vector<EncodingRow> views = viewsOf(rows);
    DecodedRows decoded;
    decoded.decode(views);
    EXPECT_FALSE(decoded.packedRow(0).packed);
    EXPECT_FALSE(decoded.packedRow(1).packed);
    EXPECT_TRUE(decoded.packedRow(2).packed);
    EXPECT_TRUE(decoded.operandFieldsOf(0).empty());
    EXPECT_EQ(decoded.fieldsOf(0).size(), 2u);
}

}  // namespace

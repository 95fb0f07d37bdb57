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

TEST(FieldKinds, DecodedRowsKeepEachRowsFieldsInOrder) {
    const std::vector<EncodingEntry> rows = {
        EncodingEntry("OP", {{"D", 1, 4}, {"IR", 0, 5}}),
        EncodingEntry("OP", {}),
        EncodingEntry("OP", {{"0x", 1, 8}, {"X", 0, 2}, {"VW", 2, 5}}),
    };
    DecodedRows decoded;
    EXPECT_FALSE(decoded.holds(rows));
    decoded.decode(rows);
    ASSERT_TRUE(decoded.holds(rows));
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
    DecodedRows decoded;
    decoded.decode(rows);
    const std::span<const EncodingEntry> all(rows);
    EXPECT_TRUE(decoded.holds(all));
    EXPECT_FALSE(decoded.holds(all.first(1)));
    EXPECT_FALSE(decoded.holds(all.subspan(1)));
    EXPECT_FALSE(decoded.holds(std::span<const EncodingEntry>()));

    decoded.decode(all.subspan(1));
    EXPECT_TRUE(decoded.holds(all.subspan(1)));
    ASSERT_EQ(decoded.fieldsOf(0).size(), 1u);
    EXPECT_EQ(decoded.fieldsOf(0)[0].field, &rows[1].fields[0]);
}

}  // namespace

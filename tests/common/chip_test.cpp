/*
 * Checks how chip names become descriptors and how descriptors are compared. A descriptor pairs a
 * value with a mask; exact keywords, wildcard forms and the ombrith alias are read into that pair,
 * and text that does not parse yields chipNone. Matching is one-sided: the mask of the argument
 * decides which bits count, so an exact chip matches its family but the family does not match the
 * chip. Other tests cover the generation checks, the caseless comparison, the variant after a dash
 * and the order of the unit names.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/chip.h"

namespace {

struct KeywordCase {
    const char* keyword;
    ChipDescriptor expected;
};

// The last rows repeat keywords in upper and mixed case and must give the same descriptors.
static const KeywordCase keywordCases[] = {
    {"cv6322", chipCV6322},   {"cv6392", chipCV6392},   {"cv6399", chipCV6399},   {"cv6792", chipCV6792},
    {"cv6799", chipCV6799},   {"cv6712", chipCV6712},   {"cv6719", chipCV6719},   {"cv6752", chipCV6752},
    {"cv6759", chipCV6759},   {"cv6x9x", chipCV6x9x},   {"cv6xxx", chipCV6xxx},   {"cv63xx", chipCV63xx},
    {"cv639x", chipCV639x},   {"cv679x", chipCV679x},   {"cv67xx", chipCV67xx},   {"cv6x1x", chipCV6x1x},
    {"cv6x5x", chipCV6x5x},   {"kor6x1x", chipKOR6x1x}, {"CV6392", chipCV6392},   {"Cv6392", chipCV6392},
    {"KOR6X1X", chipKOR6x1x}, {"cV6X5X", chipCV6x5x},
};

TEST(ChipKeyword, EachKeywordGivesItsDescriptor) {
    for (const KeywordCase& c : keywordCases) {
        ChipDescriptor chip(c.keyword);
        EXPECT_EQ(chip.value, c.expected.value) << c.keyword;
        EXPECT_EQ(chip.mask, c.expected.mask) << c.keyword;
        EXPECT_EQ(ChipDescriptor::fromString(c.keyword), c.expected) << c.keyword;
    }
}

TEST(ChipKeyword, TextsOutsideTheGrammarGiveChipNone) {
    // The whole text has to fit: a missing digit, an unknown model, a blank at the end or a
    // shortened alias is refused, with no partial match.
    static const char* const rejected[] = {"cv6392x", "cv639", "cv6332", "xx6392", "", "cv", "c6392",
                                           "cv7392", "cv63a2", "kor", "cv 6392", "ombrit", "*", "cv6392 "};
    for (const char* text : rejected) {
        EXPECT_EQ(parseChipKeyword(text), 0u) << text;
        EXPECT_EQ(ChipDescriptor::fromString(text), chipNone) << text;
    }
    // A null pointer is accepted and treated like text that does not parse.
    EXPECT_EQ(ChipDescriptor::fromString(nullptr), chipNone);
    EXPECT_EQ(chipNone.value, 0u);
    EXPECT_EQ(chipNone.mask, 0x7FFFu);
    EXPECT_EQ(chipMaskFromValue(0), 0x7FFFu);
}

TEST(ChipKeyword, WildcardFamilyPrefix) {
    ChipDescriptor chip("*6x9x");
    EXPECT_EQ(chip.value, 0x80000000u | 0x20000000u | 0x08000000u | (1u << 3) | (2u << 9));
    // 0xE38 covers bits 3 to 5 and 9 to 11, the two fields that the fixed digits fill with 1 and
    // 2. The x positions and the family stay outside the mask, which is why both a cv and a kor
    // chip match below.
    EXPECT_EQ(chip.mask, 0xE38u);
    EXPECT_TRUE(chipCV6392.matches(chip));
    EXPECT_TRUE(ChipDescriptor("kor6399").matches(chip));
    EXPECT_FALSE(chipCV6752.matches(chip));
}

TEST(ChipKeyword, OmbrithAliasInAnyCase) {
    for (const char* text : {"ombrith", "OMBRITH", "Ombrith"})
        EXPECT_EQ(ChipDescriptor::fromString(text), chipCV6752) << text;
    EXPECT_EQ(ChipDescriptor::fromString("ombrithx"), chipNone);
}

struct MatchCase {
    ChipDescriptor chip;
    ChipDescriptor keyword;
    bool matches;
};

// The order of the pair matters: cv6392 matches cv6x9x, but cv6x9x does not match cv6392, whose
// mask also compares the digits that the family leaves open.
static const MatchCase matchCases[] = {
    {chipCV6752, chipCV6x5x, true},  {chipCV6752, chipCV67xx, true},  {chipCV6752, chipCV6xxx, true},
    {chipCV6752, chipCV6x9x, false}, {chipCV6752, chipCV6x1x, false}, {chipCV6x9x, chipCV6x9x, true},
    {chipCV6x9x, chipCV6392, false}, {chipCV6392, chipCV6x9x, true},  {chipCV6392, chipCV639x, true},
    {chipCV6322, chipCV6x9x, false}, {chipCV6712, chipCV6x1x, true},  {chipCV6712, chipKOR6x1x, false},
    {chipNone, chipNone, true},
};

TEST(ChipKeyword, MaskedMatching) {
    for (const MatchCase& c : matchCases)
        EXPECT_EQ(c.chip.matches(c.keyword), c.matches) << std::hex << c.chip.value << " vs " << c.keyword.value;
}

TEST(ChipKeyword, ChipNoneMatchesNoTableDescriptorButItself) {
    static const ChipDescriptor table[] = {chipCV6322, chipCV6392, chipCV6399, chipCV6792, chipCV6799, chipCV6712,
                                           chipCV6719, chipCV6752, chipCV6759, chipCV6x9x, chipCV6xxx, chipCV63xx,
                                           chipCV639x, chipCV679x, chipCV67xx, chipCV6x1x, chipCV6x5x, chipKOR6x1x};
    for (const ChipDescriptor& keyword : table)
        EXPECT_FALSE(chipNone.matches(keyword)) << std::hex << keyword.value;
}

TEST(ChipKeyword, Generations) {
    EXPECT_TRUE(isGenerationA(chipCV6322));
    EXPECT_TRUE(isGenerationA(chipCV6392));
    EXPECT_TRUE(isGenerationA(chipCV6799));
    EXPECT_FALSE(isGenerationA(chipCV6752));
    EXPECT_TRUE(isGenerationB(chipCV6712));
    EXPECT_TRUE(isGenerationB(ChipDescriptor::fromString("ombrith")));
    EXPECT_FALSE(isGenerationB(chipCV6392));
    // chipNone belongs to neither generation, so "not A" must not be read as "B".
    EXPECT_FALSE(isGenerationA(chipNone));
    EXPECT_FALSE(isGenerationB(chipNone));
}

TEST(ChipKeyword, CompareIgnoreCase) {
    EXPECT_EQ(compareIgnoreCase("ombrith", "OmBrItH"), 0);
    EXPECT_EQ(compareIgnoreCase("", ""), 0);
    EXPECT_NE(compareIgnoreCase("ombrith", "ombrit"), 0);
    EXPECT_NE(compareIgnoreCase("ombrit", "ombrith"), 0);
    EXPECT_EQ(compareIgnoreCase("a", "b"), 'a' - 'b');
    // The result is the difference at the first unequal character. Past the end of "a" stands the
    // terminating zero, so the result is 'b' - 0.
    EXPECT_EQ(compareIgnoreCase("ab", "a"), 'b');
}

TEST(ChipVariantName, ClassicAndNnInAnyCase) {
    struct Case {
        const char* text;
        bool found;
        int32_t value;
    };
    static const Case cases[] = {{"classic", true, 0}, {"CLASSIC", true, 0}, {"nn", true, 1},
                                 {"NN", true, 1},      {"big", false, 0},    {"", false, 0},
                                 {"n", false, 0},      {"nnn", false, 0}};
    for (const Case& c : cases) {
        ChipVariant variant = parseChipVariant(c.text);
        EXPECT_EQ(variant.found, c.found) << c.text;
        // The value is compared only for known names: 0 is also the value of classic, so found is
        // what tells a refusal apart.
        if (c.found) {
            EXPECT_EQ(variant.value, c.value) << c.text;
        }
    }
}

TEST(ChipKeyword, KeywordWithVariantSplitsAtTheDash) {
    // "-cv:cv6x5x-nn": the keyword before the dash, the variant after it.
    std::string text = "cv6x5x-nn";
    size_t dash = text.find('-');
    EXPECT_EQ(ChipDescriptor::fromString(text.substr(0, dash)), chipCV6x5x);
    EXPECT_EQ(parseChipVariant(text.substr(dash + 1)).value, chipVariantNN);
    // The keyword parser does not know variants, so the caller has to cut the text at the dash
    // first.
    EXPECT_EQ(ChipDescriptor::fromString(text), chipNone);
}

TEST(UnitNamesTable, EncoderOrder) {
    ASSERT_EQ(UnitNames.size(), 8u);
    static const char* const expected[] = {"BRU", "CMU", "IAU", "LSU0", "LSU1", "PEU", "SAU", "VAU"};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(UnitNames[i], expected[i]);
    // The UNIT_ constants index this array, so its order and theirs must change together.
    EXPECT_EQ(UnitNames[UNIT_LSU1], "LSU1");
    EXPECT_EQ(UnitNames[UNIT_VAU], "VAU");
}

}  // namespace

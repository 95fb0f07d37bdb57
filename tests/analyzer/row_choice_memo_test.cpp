// The memo of row choices: keys that differ in any part (row, operand count,
// a letter, a digit form) stay apart, and a memo that fills up starts again
// without losing the choices inserted after it did; the placing steps kept
// with a choice are its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer/row_choice_memo.h"

namespace {

// A key made as operand resolution makes one, a letter at a time.
RowChoiceMemo::Key keyOf(int32_t row, const std::string& letters, const std::string& digitForms) {
    RowChoiceMemo::Key key;
    key.row = row;
    key.operandCount = static_cast<uint32_t>(letters.size());
    for (size_t i = 0; i < letters.size(); ++i) RowChoiceMemo::addLetters(key, i, letters[i], digitForms[i]);
    return key;
}

TEST(RowChoiceMemo, KeysDifferingInAnyPartStayApart) {
    RowChoiceMemo memo;
    struct Case {
        int32_t row;
        std::string letters;
        std::string digitForms;
    };
    // The NUL digit form and the shorter list with the same leading letters
    // must not be taken for one another.
    const Case cases[] = {
        {5, "iim", "ii0"},  {5, "iim", "ii9"}, {6, "iim", "ii0"}, {5, "ii", "ii"},
        {5, "iimm", "ii00"}, {5, std::string("iim", 3), std::string("ii\0", 3)}, {5, "", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        memo.insert(keyOf(c.row, c.letters, c.digitForms), {static_cast<int32_t>(100 + i), static_cast<uint8_t>(i)});
    }
    EXPECT_EQ(memo.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const RowChoiceMemo::Choice* choice = memo.find(keyOf(c.row, c.letters, c.digitForms));
        ASSERT_NE(choice, nullptr) << i;
        EXPECT_EQ(choice->row, static_cast<int32_t>(100 + i)) << i;
        EXPECT_EQ(choice->matchedLength, i) << i;
    }
    EXPECT_EQ(memo.find(keyOf(5, "vvv", "vvv")), nullptr);
}

TEST(RowChoiceMemo, InsertingAKnownKeyReplacesItsChoice) {
    RowChoiceMemo memo;
    memo.insert(keyOf(1, "vv", "vv"), {2, 2});
    memo.insert(keyOf(1, "vv", "vv"), {3, 1});
    EXPECT_EQ(memo.size(), 1u);
    EXPECT_EQ(memo.find(keyOf(1, "vv", "vv"))->row, 3);
}

TEST(RowChoiceMemo, StartsAgainWhenHalfFullAndKeepsTheNewChoices) {
    RowChoiceMemo memo;
    const int32_t count = static_cast<int32_t>(3 * RowChoiceMemo::CAPACITY);  // several fresh starts
    for (int32_t row = 0; row < count; ++row) {
        memo.insert(keyOf(row, "iii", "iii"), {row, 3});
        ASSERT_LE(memo.size(), RowChoiceMemo::CAPACITY / 2);
        const RowChoiceMemo::Choice* choice = memo.find(keyOf(row, "iii", "iii"));
        ASSERT_NE(choice, nullptr) << row;
        EXPECT_EQ(choice->row, row);
    }
    // Whatever is still kept answers its own row.
    for (int32_t row = 0; row < count; ++row) {
        if (const RowChoiceMemo::Choice* choice = memo.find(keyOf(row, "iii", "iii"))) {
            EXPECT_EQ(choice->row, row);
        }
    }
}

// A step that stands for usage `usage` of a choice, told apart by its bits.
PlacingStep stepFor(uint32_t usage) {
    PlacingStep step;
    step.usage = usage;
    step.offset = 0;
    step.bits = uint64_t{1} << usage;
    return step;
}

TEST(RowChoiceMemo, KeepsTheStepsOfEachChoiceUntilItStartsAgain) {
    RowChoiceMemo memo;
    const std::vector<PlacingStep> three{stepFor(0), stepFor(1), stepFor(2)};
    const std::vector<PlacingStep> two{stepFor(4), stepFor(5)};
    RowChoiceMemo::Choice withThree{1, 3};
    withThree.usageCount = 3;
    RowChoiceMemo::Choice withTwo{2, 2};
    withTwo.usageCount = 2;
    memo.insert(keyOf(1, "iii", "iii"), withThree, three);
    memo.insert(keyOf(2, "ii", "ii"), withTwo, two);
    // A choice given no steps, or steps that are not one per usage, has none.
    memo.insert(keyOf(3, "ii", "ii"), withTwo);
    memo.insert(keyOf(4, "ii", "ii"), withTwo, three);
    auto bitsOf = [&](const RowChoiceMemo::Key& key) {
        std::vector<uint64_t> bits;
        for (const PlacingStep& step : memo.stepsOf(*memo.find(key))) bits.push_back(step.bits);
        return bits;
    };
    EXPECT_EQ(bitsOf(keyOf(1, "iii", "iii")), (std::vector<uint64_t>{1, 2, 4}));
    EXPECT_EQ(bitsOf(keyOf(2, "ii", "ii")), (std::vector<uint64_t>{16, 32}));
    EXPECT_TRUE(bitsOf(keyOf(3, "ii", "ii")).empty());
    EXPECT_TRUE(bitsOf(keyOf(4, "ii", "ii")).empty());

    // Steps of many long rows start the memo again before they outgrow their
    // bound; the choices kept still answer their own steps.
    const std::vector<PlacingStep> many(64, stepFor(7));
    RowChoiceMemo::Choice withMany{5, 1};
    withMany.usageCount = static_cast<uint32_t>(many.size());
    for (int32_t row = 10; row < 10 + static_cast<int32_t>(RowChoiceMemo::MAX_KEPT_STEPS / many.size()) + 1; ++row) {
        withMany.row = row;
        memo.insert(keyOf(row, "i", "i"), withMany, many);
        const RowChoiceMemo::Choice* choice = memo.find(keyOf(row, "i", "i"));
        ASSERT_NE(choice, nullptr);
        ASSERT_EQ(memo.stepsOf(*choice).size(), many.size());
        EXPECT_EQ(memo.stepsOf(*choice).back().bits, uint64_t{1} << 7);
    }
    EXPECT_EQ(memo.find(keyOf(1, "iii", "iii")), nullptr);
}

}  // namespace

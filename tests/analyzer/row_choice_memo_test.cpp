// The memo of row choices: keys that differ in any part (row, operand count,
// a letter, a digit form) stay apart, and a memo that fills up starts again
// without losing the choices inserted after it did.

#include <gtest/gtest.h>

#include <string>

#include "analyzer/row_choice_memo.h"

namespace {

RowChoiceMemo::Key keyOf(int32_t row, const std::string& letters, const std::string& digitForms) {
    return RowChoiceMemo::keyOf(row, letters.data(), digitForms.data(), letters.size());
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
        memo.insert(keyOf(c.row, c.letters, c.digitForms), {static_cast<int32_t>(100 + i), static_cast<uint32_t>(i)});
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

}  // namespace

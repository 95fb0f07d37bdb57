/*
 * Checks stableSortByText against std::stable_sort on random rows, and against a hand-written
 * order when no tie is given. The random rows come from fixed seeds, so a failing seed can be run
 * again. Both tests compare the made numbers, which tell apart rows whose name and tie are equal
 * and so expose any lost stability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/stable_text_order.h"

namespace stable_text_order_test {

struct Row {
    std::string name;
    uint32_t tie;
    uint32_t made;  // the place the row was made at
};

// Names that share long beginnings (past the sixteen bytes the keys hold),
// are prefixes of one another, hold bytes above 0x7F, or end in zero bytes
// (which read like the padding of a shorter name), with ties.
std::vector<Row> madeRows(uint32_t seed, size_t count) {
    // The zero byte needs the count constructor: a "\0" literal would be read as a C string and
    // give an empty piece.
    static const std::string PIECES[] = {"CMU.CP.128", ".U32", ".F16", ".R", "SAU.ADD", ".I8", "\xC3\xA9", "", "A",
                                         std::string(1, '\0')};
    std::mt19937 random(seed);
    std::vector<Row> rows;
    for (size_t position = 0; position < count; ++position) {
        std::string name;
        // Zero to four pieces: no pieces gives an empty name, and so few make equal names common.
        const size_t pieces = random() % 5;
        for (size_t piece = 0; piece < pieces; ++piece) {
            name += PIECES[random() % std::size(PIECES)];
        }
        rows.push_back({name, static_cast<uint32_t>(random() % 3), static_cast<uint32_t>(position)});
    }
    return rows;
}

// std::string compares bytes as unsigned, so 0xC3 comes after every ASCII letter, and a prefix
// comes before the longer name.
bool byNameThenTie(const Row& a, const Row& b) {
    if (a.name != b.name) {
        return a.name < b.name;
    }
    return a.tie < b.tie;
}

TEST(StableTextOrder, GivesTheOrderOfAStableSortByNameThenTie) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::vector<Row> expected = madeRows(seed, 700);
        // Copied before the sort below, so both sorts start from the same order.
        std::vector<Row> sorted = expected;
        std::stable_sort(expected.begin(), expected.end(), byNameThenTie);
        stableSortByText(
            sorted, [](const Row& row) { return std::string_view(row.name); }, [](const Row& row) { return row.tie; });
        ASSERT_EQ(sorted.size(), expected.size());
        for (size_t position = 0; position < sorted.size(); ++position) {
            ASSERT_EQ(sorted[position].made, expected[position].made) << "seed " << seed << " at " << position;
            ASSERT_EQ(sorted[position].name, expected[position].name);
        }
    }
}

TEST(StableTextOrder, WithoutTieKeepsEqualNamesInTheirOrderAndLeavesSortedRowsAlone) {
    std::vector<Row> rows = {{"B", 0, 0}, {"A", 0, 1}, {"B", 0, 2}, {"A", 0, 3}, {"", 0, 4}};
    stableSortByText(rows, [](const Row& row) { return std::string_view(row.name); });
    std::vector<uint32_t> order;
    for (const Row& row : rows) order.push_back(row.made);
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 1, 3, 0, 2}));
    // Rows already in order must not move, equal names included.
    stableSortByText(rows, [](const Row& row) { return std::string_view(row.name); });
    order.clear();
    for (const Row& row : rows) order.push_back(row.made);
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 1, 3, 0, 2}));
}

}  // namespace stable_text_order_test

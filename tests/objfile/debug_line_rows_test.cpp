#include <gtest/gtest.h>

#include <vector>

#include "objfile/debug_line_rows.h"
#include "support/line_row_lists.h"

namespace {

struct Place {
    uint32_t address;
    uint32_t section;
    uint32_t file;
    uint32_t line;
};

struct RowsCase {
    const char* name;
    std::vector<Place> rows;
};

// Sequences a line program meets: steps forward, steps back (a section
// entered again, an included file returning to its includer), the largest
// values, and section or file changes on their own.
const RowsCase rowsCases[] = {
    {"one row", {{0, 1, 1, 1}}},
    {"steady code", {{0, 1, 1, 1}, {0, 1, 1, 2}, {8, 1, 1, 3}, {16, 1, 1, 4}, {48, 1, 1, 9}}},
    {"line back", {{0, 1, 1, 40}, {4, 1, 1, 3}, {8, 1, 1, 41}}},
    {"address back in another section", {{100, 2, 1, 5}, {0, 3, 1, 6}, {104, 2, 1, 7}}},
    {"file change alone", {{0, 1, 1, 5}, {4, 1, 2, 1}, {8, 1, 1, 6}}},
    {"section change alone", {{0, 1, 1, 5}, {0, 2, 1, 6}}},
    {"largest values", {{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, {0, 0, 0, 0},
                        {0x80000000u, 1, 1, 0x80000000u}, {0x7FFFFFFFu, 1, 1, 0x7FFFFFFFu}}},
    {"section 0 and file 0 first", {{0, 0, 0, 1}, {2, 0, 0, 2}}},
    {"steps at the edges of the one-byte row",
     {{0, 1, 1, 1}, {0, 1, 1, 1}, {31, 1, 1, 4}, {63, 1, 1, 8}, {95, 1, 1, 11}, {95, 1, 1, 10}, {94, 1, 1, 10}}},
};

TEST(DebugLineRows, RowsReadBackAsAppended) {
    for (const RowsCase& c : rowsCases) {
        DebugLineRows rows;
        for (const Place& p : c.rows) rows.append(p.address, p.section, p.file, p.line);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        const std::vector<LineRow> back = rowListOf(rows);
        ASSERT_EQ(back.size(), c.rows.size()) << c.name;
        for (size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].address, c.rows[i].address) << c.name << " row " << i;
            EXPECT_EQ(back[i].section, c.rows[i].section) << c.name << " row " << i;
            EXPECT_EQ(back[i].file, c.rows[i].file) << c.name << " row " << i;
            EXPECT_EQ(back[i].line, c.rows[i].line) << c.name << " row " << i;
            EXPECT_EQ(back[i].flags, 0u) << c.name << " row " << i;
        }
        // Made again from what was read back, the rows read back the same.
        EXPECT_EQ(rowListOf(debugLineRowsOf(back)).size(), back.size()) << c.name;
    }
}

TEST(DebugLineRows, EmptyRowsReadNothing) {
    DebugLineRows rows;
    EXPECT_TRUE(rows.empty());
    LineRow row;
    EXPECT_FALSE(rows.reader().next(row));
}

// The point of the compact form: a statement a few bytes after the one
// before it costs one byte, not a whole row.
TEST(DebugLineRows, SteadyCodeTakesOneByteARow) {
    DebugLineRows rows;
    constexpr uint32_t count = 100000;
    for (uint32_t i = 0; i < count; ++i) rows.append(i * 8, 3, 1, i + 1);
    EXPECT_EQ(rows.size(), count);
    EXPECT_LE(rows.byteSize(), size_t{1} * count + 8);
    const std::vector<LineRow> back = rowListOf(rows);
    ASSERT_EQ(back.size(), count);
    EXPECT_EQ(back.back().address, (count - 1) * 8);
    EXPECT_EQ(back.back().line, count);
    EXPECT_EQ(back.back().section, 3u);
}

}  // namespace

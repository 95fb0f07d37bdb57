// The file of a statement as a small number: the same name gives the same
// number however it is spelt as a handle, and the names it gives stay where
// they are while others are added.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preprocessor/asm_line.h"
#include "preprocessor/line_file_name.h"

namespace line_file_name {

TEST(LineFileName, EqualNamesAreOneNumberAndTheirTextsStayPut) {
    const LineFileName empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.str(), "");

    const LineFileName first("lfn_first.s");
    const LineFileName again(std::string("lfn_first.s"));
    const LineFileName other(PooledString("lfn_other.s"));
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == other);
    EXPECT_FALSE(first == empty);
    EXPECT_EQ(first.str(), "lfn_first.s");
    EXPECT_EQ(other.str(), "lfn_other.s");

    // A reference taken now still reads the name after many more are named.
    const std::string& held = first.str();
    std::vector<LineFileName> many;
    for (int i = 0; i < 5000; ++i) many.emplace_back("lfn_many_" + std::to_string(i) + ".s");
    EXPECT_EQ(held, "lfn_first.s");
    EXPECT_EQ(many[4321].str(), "lfn_many_4321.s");
    EXPECT_TRUE(many[17] == LineFileName("lfn_many_17.s"));
}

// A statement's fields share the bytes its text leaves free; writing any of
// them, or assigning texts of either kind, leaves the others as they were.
TEST(LineFileName, StatementFieldsBesideTheTextKeepTheirValues) {
    static const char READ[] = "IAU.ADD I1, I2, I3";
    AsmLine line(LineText::viewOf(READ), 77, "lfn_statement.s");
    line.macroDepth = 3;
    line.includeDepth = 2;
    line.text = LineText(std::string("rewritten text that is long enough to own a block"));
    EXPECT_EQ(line.line, 77u);
    EXPECT_EQ(line.macroDepth, 3u);
    EXPECT_EQ(line.includeDepth, 2u);
    EXPECT_EQ(line.fileName.str(), "lfn_statement.s");
    line.text = LineText::viewOf(READ);
    line.line = 78;
    EXPECT_EQ(line.text.str(), READ);
    EXPECT_EQ(line.fileName.str(), "lfn_statement.s");
    AsmLine copy = line;
    copy.text = LineText(std::string("short"));
    EXPECT_EQ(copy.line, 78u);
    EXPECT_EQ(copy.text.str(), "short");
    EXPECT_EQ(line.text.str(), READ);
}

}  // namespace line_file_name

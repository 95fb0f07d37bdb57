// Sources are read in blocks of 128 KiB: a line end split between two blocks,
// or a line longer than a block, must count lines exactly as anywhere else.
// The line number of an error on the line after the boundary tells.

#include <gtest/gtest.h>

#include <string>

#include "e2e/robustness_support.h"

namespace {

constexpr size_t READ_BLOCK = 0x20000;

struct BoundaryCase {
    const char* name;
    size_t lineEndAt;      // offset of the first byte of the line end
    const char* lineEnd;   // "\r\n", "\r" or "\n"
    unsigned expectedLine; // where the bad statement after it is reported
};

std::ostream& operator<<(std::ostream& out, const BoundaryCase& c) { return out << c.name; }

// The first line is a comment that fills the file up to `lineEndAt`.
const BoundaryCase boundaryCases[] = {
    {"CarriageReturnLineFeedSplitByTheBlock", READ_BLOCK - 1, "\r\n", 2},
    {"CarriageReturnLineFeedAfterTheBlock", READ_BLOCK, "\r\n", 2},
    {"CarriageReturnLineFeedBeforeTheBlockEnd", READ_BLOCK - 2, "\r\n", 2},
    {"LoneCarriageReturnLastInTheBlock", READ_BLOCK - 1, "\r", 2},
    {"TwoCarriageReturnsSplitByTheBlock", READ_BLOCK - 1, "\r\r", 3},
    {"LineFeedLastInTheBlock", READ_BLOCK - 1, "\n", 2},
    {"LineLongerThanTwoBlocks", 2 * READ_BLOCK + 17, "\r\n", 2},
};

class BlockBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(BlockBoundary, CountsLinesAsEverywhereElse) {
    const BoundaryCase& c = GetParam();
    std::string text = "//";
    text.append(c.lineEndAt - text.size(), 'c');
    text += c.lineEnd;
    text += ".bogus\r\n.code\r\nNOP\r\n";
    TempFolder folder;
    folder.write("a.s", text);
    const GuardedRun run = runBounded({"-a", "a.s"}, folder.path());
    expectReportedFailure(run);
    EXPECT_EQ(run.output, "corvAsm: ERROR: Unknown preprocessor directive \".bogus\" in file <a.s> at line " +
                              std::to_string(c.expectedLine) +
                              "\ncorvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
}

INSTANTIATE_TEST_SUITE_P(Robustness, BlockBoundary, ::testing::ValuesIn(boundaryCases),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) { return info.param.name; });

// A last line without a line end, right at a block boundary, is still read.
TEST(BlockBoundary, ALastLineWithoutLineEndAtTheBoundaryIsRead) {
    std::string text = "//";
    text.append(READ_BLOCK - 1 - text.size(), 'c');
    text += "\n.bogus";
    ASSERT_EQ(text.size(), READ_BLOCK + 6);
    TempFolder folder;
    folder.write("a.s", text);
    const GuardedRun run = runBounded({"-a", "a.s"}, folder.path());
    expectReportedFailure(run);
    EXPECT_NE(run.output.find("\".bogus\" in file <a.s> at line 2\n"), std::string::npos) << run.output;
}

}  // namespace

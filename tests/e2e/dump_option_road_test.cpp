// "-pp" only adds the dump: a large file assembled with it prints, exits
// and writes exactly what it does without it. The sources put messages of
// the pass early and of the preprocessor late, directives that read what the
// preprocessor left (".print", ".nowarn") in between, and failures of the
// reading far into the file.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

// Enough statements to fill many of the reader's blocks.
std::string fillerLines(size_t count, uint32_t firstRegister) {
    // The sum of two filler counts never has to be unique by line alone: the first register goes
    // into every label name, so filler placed in a tail does not clash with the main filler.
    std::string text;
    for (size_t line = 0; line < count; ++line) {
        // The target cycles through eight registers from the first one: 4 gives I4 to I11, then I4
        // again, while I2 and I3 are only read.
        const uint32_t target = firstRegister + static_cast<uint32_t>(line % 8);
        text += "IAU.ADD I" + std::to_string(target) + ", I2, I3\n";
        if (line % 500 == 0) text += "lab" + std::to_string(firstRegister) + "_" + std::to_string(line) + ":\n";
    }
    return text;
}

// The text is repeated as it stands, so the caller supplies the newline; a count of 0 gives an
// empty string.
std::string manyLines(size_t count, const std::string& line) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += line;
    return text;
}

// One source, built as head, filler and tail, which is assembled twice with the same options, once
// without and once with "-pp".
struct DumpRoadCase {
    // Also the source of the test name, so two cases must still differ once their punctuation and
    // spaces have become underscores.
    const char* what;
    // Passed to both runs; the test itself adds "-pp", the object name and the source name.
    std::vector<std::string> options;
    std::string head;  // before the filler
    std::string tail;  // after it
};

// GoogleTest finds this overload through the argument's namespace and uses it to show a parameter
// by its description instead of its raw bytes.
void PrintTo(const DumpRoadCase& c, std::ostream* out) { *out << c.what; }

std::vector<DumpRoadCase> dumpRoadCases() {
    // Every head leaves the assembler in ".code .text", because the filler of instructions follows
    // directly; the head that switches to ".data .d" for its string switches back before it ends.
    return {
        {"a pass error first, preprocessor errors last", {},
         ".code .text\nIAU.BOGUS I1, I2\n.include \"part.inc\"\n.rept 3\nIAU.SUB I1, I2, I3\nNOP\n.endr\n",
         ".bogusdirective\nIAU.BOGUS I5, I6\n.resetallsymbols\n"},
        {"debug lines and listing", {"-a", "-g", "-debug"},
         ".code .text\n.file 1 \"k.c\"\n.loc 1 3 1\nIAU.ADD I1, I2, I3\n.include \"part.inc\"\n",
         ".loc 1 9 2\nIAU.ADD I1, I2, I3\n.unknownthing\n"},
        {".print of a symbol set at the end", {"-a"},
         ".code .text\n.print \"late is\" LATE\n.print LATE\n",
         ".set LATE 7\n.print \"late is\" LATE\n"},
        {".end part way", {"-a"}, ".code .text\nIAU.BOGUS I1, I2\n", ".end\n.bogusdirective\nIAU.BOGUS I3, I4\n"},
        {".abort part way", {"-a"}, ".code .text\nIAU.ADD I1, I2, I3\n.abort\n", ".bogusdirective\n"},
        {".nowarn after a pass error", {"-a"}, ".code .text\nIAU.BOGUS I1, I2\n.nowarn\n",
         ".resetallsymbols\n.nowarnend\n.resetallsymbols\n"},
        {"block comments, one longer than a read stretch, after an include", {"-a"},
         ".code .text\n.include \"part.inc\"\n/* a long comment\n" + std::string(300000, 'c') +
             "\n*/ IAU.ADD I1, I2, I3 /* short */\n",
         "/* one\nmore */\nIAU.BOGUS I1\n"},
        {"a block comment of many short lines, open across the reader's hand-overs", {"-a", "-g"},
         ".code .text\nIAU.ADD I1, I2, I3 /* opened here\n" + manyLines(1000, "still in the comment\n") +
             "*/ IAU.SUB I1, I2, I3\n",
         "/*\n" + manyLines(700, "x\n") + "*/\nIAU.BOGUS I1\n"},
        {"text outside ASCII in comments and strings", {"-a"},
         ".code .text\n// na\xc3\xafve comment\n.data .d\n.ascii \"\xc3\xa9t\xc3\xa9\"\n.code .text\n",
         "/* \xe2\x82\xac */\n.bogusdirective\n"},
        {"a block comment left open at the end", {"-a"}, ".code .text\n", "IAU.BOGUS I1\n/* never closed\n"},
        {"a byte outside ASCII in a late statement", {"-a"}, ".code .text\nIAU.BOGUS I1\n",
         "IAU.ADD I1, I2, I3 \xc3\xa9\n"},
        {"messages of both stages, a .print and an include before a late byte outside ASCII", {},
         ".code .text\n.include \"part.inc\"\n.bogusdirective\nIAU.BOGUS I1\n.print \"early\"\n",
         ".resetallsymbols\nIAU.ADD I1, I2, I3 \xc3\xa9\nIAU.BOGUS I2\n"},
        {"a byte outside ASCII well after .end", {"-a"}, ".code .text\nIAU.BOGUS I1\n.bogusdirective\n",
         ".end\n" + manyLines(20000, "IAU.ADD I1, I2, I3\n") + "\xc3\xa9\n"},
        {"a block comment left open well after .end", {"-a"}, ".code .text\n.bogusdirective\n",
         ".end\n" + manyLines(20000, "IAU.ADD I1, I2, I3\n") + "/* open\n"},
        {"a late byte outside ASCII with a listing", {"-a", "-debug"}, ".code .text\nIAU.BOGUS I1\n",
         "IAU.ADD I1, I2, I3 \xc3\xa9\n"},
        {"a repetition and a macro across the reading", {"-a"},
         ".code .text\n.macro TWICE r\nIAU.ADD \\r, \\r, \\r\nIAU.ADD \\r, \\r, \\r\n.endm\n",
         ".rept 2\n" + fillerLines(3000, 1) + ".endr\nTWICE I7\n.if 1\nNOP\n.else\nIAU.BOGUS I1\n.endif\n"},
    };
}

// GoogleTest accepts only letters, digits and underscores here, so ".end part way" becomes
// "_end_part_way".
std::string dumpRoadCaseName(const testing::TestParamInfo<DumpRoadCase>& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class LargeSourceWithDump : public testing::TestWithParam<DumpRoadCase> {};

TEST_P(LargeSourceWithDump, PrintsExitsAndWritesAsWithoutIt) {
    // Built once and shared by all cases of the process. At 19 or more bytes a statement it
    // exceeds a megabyte, which puts the tail far from the head.
    static const std::string filler = fillerLines(60000, 4);
    const DumpRoadCase& c = GetParam();
    TempFolder folder;
    folder.write("big.s", c.head + filler + c.tail);
    // Written for every case, though only some heads include it, so that one setup serves the
    // whole table.
    folder.write("part.inc", "IAU.OR I1, I2, I3\n.print \"in the include\"\n");
    std::vector<std::string> plain = c.options;
    // The two runs share a folder, so each needs its own object name; otherwise the second would
    // overwrite what the first wrote and the comparison would prove nothing.
    plain.insert(plain.end(), {"-o:a.o", "big.s"});
    std::vector<std::string> dumped = c.options;
    dumped.insert(dumped.end(), {"-pp", "-o:b.o", "big.s"});

    const RunResult a = runAssembler(plain, folder.path());
    const RunResult b = runAssembler(dumped, folder.path());
    EXPECT_EQ(a.status, b.status) << c.what;
    EXPECT_EQ(a.output, b.output) << c.what;
    EXPECT_EQ(a.errorOutput, b.errorOutput) << c.what;
    // Two runs that die silently in the same way would pass the comparisons above, so a failing
    // status with no output at all counts as a failure of its own.
    EXPECT_FALSE(a.output.empty() && a.errorOutput.empty() && a.status != 0) << c.what;
    EXPECT_EQ(folder.exists("a.o"), folder.exists("b.o")) << c.what;
    if (folder.exists("a.o")) {
        // Compared inside EXPECT_TRUE so that a difference does not print two whole binary
        // objects.
        EXPECT_TRUE(folder.read("a.o") == folder.read("b.o")) << c.what;
    }
    if (folder.exists("b.log")) {
        EXPECT_TRUE(folder.read("a.log") == folder.read("b.log")) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(DumpOptionRoad, LargeSourceWithDump, testing::ValuesIn(dumpRoadCases()), dumpRoadCaseName);

// A file whose reading fails far in silences none of the files after it.
TEST(DumpOptionRoad, AFailedReadingLeavesTheNextFileItsMessages) {
    TempFolder folder;
    folder.write("bad.s", ".code .text\n.bogusdirective\n" + fillerLines(60000, 4) + "IAU.ADD I1 \xc3\xa9\n");
    folder.write("good.s", ".code .text\nIAU.BOGUS I1\n.print \"after\"\n");
    const RunResult a = runAssembler({"-a", "-o:a.o", "-o:c.o", "bad.s", "good.s"}, folder.path());
    const RunResult b = runAssembler({"-a", "-pp", "-o:b.o", "-o:d.o", "bad.s", "good.s"}, folder.path());
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.output, b.output);
    EXPECT_EQ(a.errorOutput, b.errorOutput);
    // "IAU.BOGUS" and "after" occur only in good.s and "bogusdirective" only in bad.s, so the text
    // alone tells the file: the messages of the second must appear, and the one of the first must
    // not.
    EXPECT_NE(a.output.find("IAU.BOGUS"), std::string::npos) << a.output;
    EXPECT_NE(a.output.find("after"), std::string::npos) << a.output;
    EXPECT_EQ(a.output.find("bogusdirective"), std::string::npos) << a.output;
}

TEST(DumpOptionRoad, MessagesKeepTheirOrder) {
    TempFolder folder;
    folder.write("big.s", ".code .text\nIAU.BOGUS I1, I2\n" + fillerLines(60000, 4) + ".bogusdirective\n");
    const RunResult run = runAssembler({"-a", "big.s"}, folder.path());
    const size_t preprocessorError = run.output.find("bogusdirective");
    const size_t passError = run.output.find("IAU.BOGUS");
    // Both finds must succeed before the positions are compared, since npos is the largest size_t
    // and a missing pass error would otherwise satisfy the less-than check.
    ASSERT_NE(preprocessorError, std::string::npos) << run.output;
    ASSERT_NE(passError, std::string::npos) << run.output;
    EXPECT_LT(preprocessorError, passError) << run.output;
    EXPECT_NE(run.status, 0);
}

}  // namespace

// One run with several input files assembles each as if it were alone, and
// the "-debug" listing shows the instructions, the bundles and the symbols.

#include "bundle_e2e_fixture.h"

namespace {

const std::filesystem::path GOLDEN_LISTING =
    std::filesystem::path(CORVASM_SOURCE_DIR) / "tests" / "e2e" / "bundle_listing_small_program.golden";

class BundleFilesAndListing : public BundleEndToEnd {};

// Ends inside the delay slots of a branch (its count still running), after a
// label that "-L" aligns, with a relocation and a NOP that
// "-noFinalSlotCompression" splits: whatever the first file leaves behind
// would show in the bytes of the second. The code section is entered with
// ".section", which unlike ".code" does not itself drop a running count.
const std::string FILE_ENDING_IN_DELAY_SLOTS =
    ".section .text, \"ax\", @progbits\n"
    "BRU.BRA 0x10\n"
    "NOP 8\n"
    "LSU0.LDIL I1, value\n"
    "NOP 2\n"
    "loop:\n"
    "IAU.ADD I1, I2, I3\n"
    "BRU.BRA loop\n"
    "NOP 2\n";

TEST_F(BundleFilesAndListing, SecondInputOfARunIsAssembledAsIfAlone) {
    TempFolder where;
    where.write("a/t.s", FILE_ENDING_IN_DELAY_SLOTS);
    where.write("b/t.s", FILE_ENDING_IN_DELAY_SLOTS);
    const std::vector<std::string> options = {"-L", "-noFinalSlotCompression"};

    std::vector<std::string> both = options;
    for (const char* name : {"a/t.s", "b/t.s"}) both.push_back(name);
    for (const char* name : {"-o:a/t.o", "-o:b/t.o"}) both.push_back(name);
    const RunResult run = runAssembler(both, where.path());
    EXPECT_EQ(run.status, 0) << run.output;

    const std::string first = where.read("a/t.o");
    const std::string second = where.read("b/t.o");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "the second object differs from the first";

    // And both equal the object of a run that assembles the file alone.
    TempFolder alone;
    alone.write("b/t.s", FILE_ENDING_IN_DELAY_SLOTS);
    std::vector<std::string> single = options;
    single.push_back("b/t.s");
    single.push_back("-o:b/t.o");
    EXPECT_EQ(runAssembler(single, alone.path()).status, 0);
    EXPECT_TRUE(alone.read("b/t.o") == second) << "the second object differs from a lone run";

    // The first branch of the second file got its count: the two bytes 40
    // and 07 of its six slots; the last two cycles (10) lie beyond them.
    const ReadElf elf = readElf(std::vector<uint8_t>(second.begin(), second.end()));
    const ReadSection* text = elf.section("S.text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(codeHex(text->data, 0, 7), "C7 40 00 02 40 07 10");
}

TEST_F(BundleFilesAndListing, DebugListingOfASmallProgram) {
    TempFolder where;
    where.write("small.s",
                ".code\n"
                "start:\n"
                "IAU.ADD I1, I2, I3 || BRU.BRA start\n"
                "NOP 6\n"
                ".Lnext:\n"
                "LSU0.LDIL I1, 0x1234 || SAU.FRAC.F32 I4, I5\n"
                "|| VAU.ADDCI V1, V2, V3\n"
                "NOP\n");
    const RunResult run = runAssembler({"-debug", "-DWIDTH:I5", "-DCOUNT:12", "-DVEC:v2", "small.s"}, where.path());
    EXPECT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(where.exists("small.log"));
    EXPECT_EQ(where.read("small.log"), readWholeFile(GOLDEN_LISTING));
}

}  // namespace

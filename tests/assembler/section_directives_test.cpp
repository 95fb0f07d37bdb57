// Sections, blocks and alignment through the whole pass: the section headers
// each directive produces, the lines it refuses, and where the code goes on
// when a section is entered again.

#include "line_processor_fixture.h"
#include "support/work_growth.h"

namespace {

struct SectionCase {
    const char* source;
    const char* name;  // output name
    uint32_t type;
    uint32_t flags;
    uint32_t addralign;
};


class SectionHeaderTest : public LineProcessorTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionHeaderTest, HasTypeFlagsAndAlignment) {
    const SectionCase& c = GetParam();
    const ElfImage elf = assemble(c.source);
    ASSERT_TRUE(elf.valid);
    const ElfSection* section = elf.section(c.name);
    ASSERT_NE(section, nullptr) << c.source << "\n" << logged();
    EXPECT_EQ(section->type, c.type) << c.source;
    EXPECT_EQ(section->flags, c.flags) << c.source;
    EXPECT_EQ(section->addralign, c.addralign) << c.source;
    EXPECT_EQ(errors(), 0) << logged();
    // Its own STT_SECTION symbol.
    bool hasSymbol = false;
    for (const ElfSymbol& s : elf.symbols)
        hasSymbol = hasSymbol || (s.type() == 3 && s.shndx == elf.sectionIndex(c.name));
    EXPECT_TRUE(hasSymbol) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Directives, SectionHeaderTest,
    ::testing::Values(SectionCase{".code\nNOP\n", "S.text", 1, 6, 1},
                      SectionCase{".code kernel\nNOP\n", "S.kernel", 1, 6, 1},
                      SectionCase{".data\n.byte 1\n", "S.data", 1, 3, 0},
                      SectionCase{".data tables\n.byte 1\n", "S.tables", 1, 3, 0},
                      SectionCase{".section .text2, \"ax\", @progbits\n", "S.text2", 1, 6, 0},
                      SectionCase{".section consts, \"a\"\n.fill 1\n", "S.consts", 1, 2, 0},  // bytes make it program bits
                      SectionCase{".section zeros , \"aw\" , @nobits\n", "S.zeros", 8, 3, 0},
                      SectionCase{".section plain\n", "S.plain", 0, 0, 0},
                      // A letter written twice names its flag once.
                      SectionCase{".section twice, \"aax\"\n", "S.twice", 0, 6, 0},
                      SectionCase{".section again, \"wwa\"\n", "S.again", 0, 3, 0},
                      SectionCase{".debug .debug_str\n.asciiz \"x\"\n", ".debug_str", 1, 0, 1},
                      SectionCase{".data\n.word 0\n.bss\n", "S.data", 8, 3, 0},
                      SectionCase{".data\n.noload\n", "S.data", 8, 3, 0},
                      SectionCase{".code\n.128\nNOP\n.endb\n", "S.text", 1, 6, 16},
                      SectionCase{".code\n.64\nNOP\n.endb\n.128\n.endb\n", "S.text", 1, 6, 16},
                      SectionCase{".code\n.64\nNOP\n.endb\n", "S.text", 1, 6, 8},
                      SectionCase{".data\n.salign 64\n.salign 8\n.byte 1\n", "S.data", 1, 3, 64},
                      SectionCase{".data\n.align 4\n.data\n.byte 1\n", "S.data", 1, 3, 4}));

struct RefusedSection {
    const char* source;
    std::string message;
};

class SectionRefusedTest : public LineProcessorTest, public ::testing::WithParamInterface<RefusedSection> {};

TEST_P(SectionRefusedTest, ReportsTheError) {
    pass(GetParam().source);
    EXPECT_NE(logged().find(GetParam().message), std::string::npos) << GetParam().source << "\n" << logged();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SectionRefusedTest,
    ::testing::Values(
        RefusedSection{".code 0x10\n", errorAt("Invalid section name", 1)},
        RefusedSection{".data 0Xdata\n", errorAt("Invalid section name", 1)},
        RefusedSection{".section\n", errorAt("Invalid section name", 1)},
        RefusedSection{".section a b\n", errorAt("Invalid section name", 1)},
        RefusedSection{".section s, a\n", errorAt("Invalid section flags", 1)},
        RefusedSection{".section s, \"aq\"\n", errorAt("Invalid section flags", 1)},
        RefusedSection{".section s, \"a\", \"@progbits\"\n", errorAt("Invalid section type", 1)},
        RefusedSection{".section s, \"a\", @data\n", errorAt("Invalid section type", 1)},
        RefusedSection{".debug names\n", errorAt("Invalid debug section name", 1)},
        RefusedSection{".code\n.bss\n", errorAt(".bss may exist only inside a .data section", 2)},
        RefusedSection{".data\n.bss x\n", errorAt("Invalid .bss/.noload syntax", 2)},
        RefusedSection{".data\n.bss\n.noload\n", warningAt(6, "Section attribute already specified", 3)},
        RefusedSection{".code\n.128\n.64\n", errorAt("Already in a 128 Bit Block", 3)},
        RefusedSection{".code\n.64\n.128\n", errorAt("Already in a 64 Bit Block", 3)},
        RefusedSection{".code\n.128\n.128\n", errorAt("Already in a 128 Bit Block", 3)},
        RefusedSection{".code\n.endb\n", errorAt("No previous start of 128 or 64 bit block", 2)},
        RefusedSection{".data\n.128\n", errorAt(".128 found outside a .code section", 2)},
        RefusedSection{".data\n.64\n", errorAt(".64 found outside a .code section", 2)},
        RefusedSection{".data\n.endb\n", errorAt(".endb found outside a .code section", 2)},
        RefusedSection{".data\n.align\n", errorAt("Invalid .align specificator", 2)},
        RefusedSection{".data\n.align four\n", errorAt("Invalid .align specifier", 2)},
        RefusedSection{".data\n.align 12\n", errorAt("Symbol 12 is not a power of two", 2)},
        RefusedSection{".data\n.align 0\n", errorAt("Symbol 0 is not a power of two", 2)},
        RefusedSection{".data\n.byte 1\n.align 0x100000000\n", errorAt("Invalid .align specifier", 3)},
        RefusedSection{".data\n.align 0x8000000000000000\n", errorAt("Invalid .align specifier", 2)},
        RefusedSection{".data\n.salign\n", errorAt("Invalid .salign specificator", 2)},
        RefusedSection{".data\n.salign -4\n", errorAt("Invalid .salign specificator", 2)},
        RefusedSection{".code\n.lalign 4\n", errorAt("Invalid alignment specificator (should be none)", 2)},
        RefusedSection{".data\n.lalign\n", errorAt(".lalign is valid for .code sections only", 2)},
        RefusedSection{"NOP\n", errorAt("Code lines inside a non .code section", 1)}));

// An alignment that does not fit 32 bits is refused without filling 4 GiB.
TEST_F(LineProcessorTest, HugeAlignmentStoresNothing) {
    const ElfImage elf = assemble(".data\n.byte 1\n.align 0x100000000\n.byte 2\n");
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{1, 2}));
    EXPECT_EQ(elf.section("S.data")->addralign, 0u);
}

TEST_F(LineProcessorTest, AlignInCodeFillsZerosAndTheNextBundleFollowsThem) {
    const ElfImage elf = assemble(".code\nNOP\n.align 4\nafter:\nNOP\n");
    EXPECT_EQ(elf.section("S.text")->data, (Bytes{0x07, 0, 0, 0, 0x07})) << logged();
    EXPECT_EQ(elf.section("S.text")->addralign, 4u);
    ASSERT_NE(elf.symbol("after"), nullptr);
    EXPECT_EQ(elf.symbol("after")->value, 4u);
    auto label = assembler->labels.find("after");
    ASSERT_NE(label, assembler->labels.end());
    EXPECT_EQ(label->offset, 4u);
}

// A section entered again continues at its end: its labels, the code size
// and the section's bytes all agree.
TEST_F(LineProcessorTest, ReenteredSectionContinuesAtItsEnd) {
    testing::internal::CaptureStdout();
    const ElfImage elf = assemble(
        ".code\n.csr\nNOP\nNOP\n.data\n.byte 1\n.code\nsecond:\nNOP\n.print \"size\" __CODE_SIZE__\n.data\n"
        "more:\n.byte 2\n");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(elf.section("S.text")->data, (Bytes{0x07, 0x07, 0x07})) << logged();
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{1, 2}));
    ASSERT_NE(elf.symbol("second"), nullptr);
    EXPECT_EQ(elf.symbol("second")->value, 2u);
    EXPECT_EQ(elf.symbol("more")->value, 1u);
    auto label = assembler->labels.find("second");
    ASSERT_NE(label, assembler->labels.end());
    EXPECT_EQ(label->offset, 2u);
    EXPECT_EQ(printed, "size 3\n");
}

TEST_F(LineProcessorTest, SameNameWithAnotherTypeIsAnotherSection) {
    const ElfImage elf = assemble(".code x\nNOP\n.data x\n.byte 5\n.code x\nNOP\n");
    int named = 0;
    for (const ElfSection& s : elf.sections) named += s.name == "S.x";
    EXPECT_EQ(named, 2);
    EXPECT_EQ(elf.sections.at(1).data, (Bytes{0x07, 0x07}));
    EXPECT_EQ(elf.sections.at(2).data, Bytes{5});
}

// A second .data after .bss searches for a data section of that name and
// makes a new one.
TEST_F(LineProcessorTest, DataAfterBssMakesASecondSection) {
    const ElfImage elf = assemble(".data\n.bss\n.data\n.byte 1\n");
    int named = 0;
    for (const ElfSection& s : elf.sections) named += s.name == "S.data";
    EXPECT_EQ(named, 2);
}

TEST_F(LineProcessorTest, FailedSectionDirectiveStoresThePreviousSection) {
    const ElfImage elf = assemble(".code\nNOP\n.section bad name\nNOP\n.code\nNOP\n");
    EXPECT_EQ(elf.section("S.text")->data, (Bytes{0x07, 0x07}));
    EXPECT_NE(logged().find(errorAt("Code lines inside a non .code section", 4)), std::string::npos) << logged();
}

// A name may have one section of each type, and ".bss" changes a section's
// type in place: each look-up finds the first section of the name and type
// the section has by then.
TEST_F(LineProcessorTest, EachLookUpFindsTheFirstSectionOfTheNameAndTypeItHasNow) {
    const ElfImage elf = assemble(
        ".data A\n.word 0\n.data B\n.data A\n.bss\n"        // the first A, seen before, of no bits now
        ".section A, \"aw\", @nobits\n.word 0\n"
        ".data A\n.word 0\n.bss\n"                                          // a second A of no bits
        ".data A\n.word 4\n"                                                // a third A, of data
        ".section A, \"aw\", @nobits\n.word 0\n.data A\n.word 6\n");
    struct Expected {
        uint32_t type;
        uint32_t size;
    };
    const std::vector<Expected> expected = {{8, 12}, {8, 4}, {1, 8}};
    std::vector<Expected> found;
    for (const ElfSection& s : elf.sections)
        if (s.name == "S.A") found.push_back({s.type, s.size});
    ASSERT_EQ(found.size(), expected.size()) << logged();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].type, expected[i].type) << i;
        EXPECT_EQ(found[i].size, expected[i].size) << i;
    }
    EXPECT_EQ(elf.section("S.A")->data, Bytes{}) << logged();
}

// Every ".data A" after a ".bss" makes one more section of that name: the
// look-up of the data section passes none of the sections of no bits.
// Thirty-two times the sections take about thirty-two times the probes of
// the pass's indexes; a look-up that walks the sections before it, or every
// section of the name, a thousand times as many.
TEST_F(LineProcessorTest, ManySectionsOfOneNameStayLinear) {
    auto stepsFor = [&](uint32_t count) {
        std::string text;
        for (uint32_t i = 0; i < count; ++i) text += ".data A\n.bss\n";
        // A pass of its own for each count.
        if (objectStream.is_open()) objectStream.close();
        processor.reset();
        assembler.reset();
        resetObjectState();
        const WorkTally tally{WorkKind::IndexProbes};
        pass(text);
        const uint64_t steps = tally.steps();
        EXPECT_EQ(objectFile().sections.size(), static_cast<size_t>(count) + 1);
        return steps;
    };
    EXPECT_TRUE(stepsGrowAtMost(64, 1000, 32000, stepsFor));
}

}  // namespace

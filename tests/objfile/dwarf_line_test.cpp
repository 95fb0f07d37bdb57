/*
 * Checks how source line rows become a DWARF line number program. Rows from .loc directives and
 * rows of the assembler's own line debugging go through two different emitters, and the tests
 * spell out the expected opcodes of each as arithmetic. Both need a header built from a file table
 * first. Further tests cover the table's look-ups, the relocations recorded for addresses, and the
 * merging of a row that replaces another. The last ones write whole objects and check which
 * sections appear and where the program lands.
 */
#include "objfile/dwarf_line.h"
#include "objfile_fixture.h"

namespace {

// Section 1 is the fixture's .text, since record 0 of the section list is the null section. A row
// without further arguments therefore lies in .text and in file 1, and starts no function.
LineRow row(uint32_t address, uint32_t line, uint32_t section = 1, uint32_t file = 1, uint32_t flags = 0) {
    LineRow r;
    r.address = address;
    r.line = line;
    r.section = section;
    r.file = file;
    r.flags = flags;
    return r;
}

// SetUp fills the file table before it builds the header from it, and the table stays a member
// because the header goes on reading it. Tests that need another table build their own.
class LineProgram : public ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(64, 0));
        files.add("", "a.s", 1);
        buildLineHeader(files, header);
    }
    // Returns only the program bytes; the header is not in front of them. lineIndex becomes the
    // section number of the relocation records, which the tests passing 5 check.
    std::vector<uint8_t> fromLoc(const std::vector<LineRow>& rows, int32_t lineIndex = -1) {
        std::vector<uint8_t> program;
        emitLineProgramFromLoc(objectFile(), rows, program, header, lineIndex);
        return program;
    }
    // Takes the same rows through the other emitter, after debugLineRowsOf() has converted them.
    // This one opens each sequence with an explicit file and address, as
    // DebugRowsStartASequencePerSectionAndFile shows.
    std::vector<uint8_t> fromRows(const std::vector<LineRow>& rows, int32_t lineIndex = -1) {
        std::vector<uint8_t> program;
        emitLineProgramFromRows(objectFile(), debugLineRowsOf(rows), program, header, lineIndex);
        return program;
    }
    FileTable files;  // held while the header reads it
    LineProgramHeader header;
    uint32_t text = 0;
};

TEST_F(LineProgram, HeaderBytesOfOneDirectoryAndTwoFiles) {
    LineProgramHeader h;
    FileTable table;
    table.add("", "a.s", 1);
    table.add("src", "b.c", 2);
    buildLineHeader(table, h);
    // The constant 19 is five single-byte fields, twelve opcode lengths and the two zero bytes
    // that end the lists. "src" with its terminator adds 4, and each file adds 4 for its name and
    // 3 for its numbers: 37.
    EXPECT_EQ(h.headerLength, 19u + 4u + 7u + 7u);
    std::vector<uint8_t> bytes;
    // The last argument is the size of the program that will follow. It is counted in unit_length,
    // 37 + 6 + 1 = 44, but the caller has to append the program itself.
    serializeLineHeader(bytes, h, 1);
    bytes.push_back(0x01);
    const std::vector<uint8_t> expected = bytesOf({
        44, 0, 0, 0,                 // unit_length: header_length + 6 + 1
        2, 0,                        // version
        37, 0, 0, 0,                 // header_length
        1, 1, 0xFB, 14, 13,          // min_inst, default_is_stmt, line_base -5, line_range, opcode_base
        0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1,
        's', 'r', 'c', 0, 0,         // include_directories
        'a', '.', 's', 0, 0, 0, 0,   // file 1, no directory
        'b', '.', 'c', 0, 1, 0, 0,   // file 2 in directory 1
        0,                           // end of file_names
        0x01});
    EXPECT_EQ(bytes, expected);
}

TEST_F(LineProgram, FileEntryOfNumberZeroIsReplacedByANumberedOne) {
    FileTable table;
    const FileEntries& files = table.files;
    const std::vector<std::string>& dirs = table.dirs;
    table.add("", "main.c", 0);
    table.add("lib", "x.c", 2);
    // This takes the place of the "main.c" of number 0, but at the end of the list: the old entry
    // goes, "x.c" moves to the front, and the new one follows it.
    table.add("", "main.c", 1);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(table.nameOf(files[0]), "x.c");
    EXPECT_EQ(files[0].dirIndex, 1u);
    EXPECT_EQ(files[1].fileNumber, 1u);
    EXPECT_EQ(files[1].dirIndex, 0u);
    // With numbers 1 and 2 taken the source gets 3. Its folder "lib" is found again as directory
    // 1, and the empty folder is index 0 without an entry, so dirs keeps a single element.
    table.addSource("lib", "y.s");
    EXPECT_EQ(files.back().fileNumber, 3u);
    EXPECT_EQ(files.back().dirIndex, 1u);
    EXPECT_EQ(dirs.size(), 1u);
}

// The table's look-ups stay right when an entry of number 0 is removed from
// the middle and the entries after it move up.
TEST_F(LineProgram, FileTableFindsFirstEntriesAfterRemovals) {
    FileTable table;
    table.add("", "a.c", 0);
    table.add("inc", "h.h", 1);
    table.add("", "b.c", 0);
    table.add("inc", "h.h", 2);
    // The result is the place in the list counted from 1, not the number given to add(): the list
    // is a.c, h.h, b.c, h.h, so "h.h" is found at 2 although its number is 1.
    EXPECT_EQ(table.firstNumberOf("inc", "h.h"), 2u);
    EXPECT_EQ(table.firstNumberOf("", "b.c"), 3u);
    table.add("", "a.c", 0);  // the first "a.c" leaves, the others move up
    // Here the "b.c" of number 0 leaves from the middle. The two "h.h" entries have numbers other
    // than 0 and both stay.
    table.add("", "b.c", 5);
    std::vector<std::string> order;
    for (const FileEntry& entry : table.files)
        order.push_back(std::string(table.nameOf(entry)) + ":" + std::to_string(entry.fileNumber));
    EXPECT_EQ(order, (std::vector<std::string>{"h.h:1", "h.h:2", "a.c:0", "b.c:5"}));
    // Folder and name must both match, and 0 means that no entry was found: "h.h" exists only in
    // "inc", "a.c" only without a folder.
    const struct {
        const char* dir;
        const char* name;
        uint32_t number;
    } cases[] = {{"inc", "h.h", 1}, {"", "a.c", 3}, {"", "b.c", 4}, {"", "h.h", 0}, {"inc", "a.c", 0}};
    for (const auto& c : cases) EXPECT_EQ(table.firstNumberOf(c.dir, c.name), c.number) << c.dir << "/" << c.name;
    // This look-up goes by the number given to add(), so 5 finds "b.c" in fourth place while 3
    // finds nothing, although the list has a third entry.
    const struct {
        uint32_t number;
        const char* name;  // nullptr: no entry
    } numbered[] = {{1, "h.h"}, {2, "h.h"}, {0, "a.c"}, {5, "b.c"}, {3, nullptr}};
    for (const auto& c : numbered) {
        const FileEntry* entry = table.firstNumbered(c.number);
        EXPECT_EQ(entry ? table.nameOf(*entry) : "(none)", c.name ? c.name : "(none)") << c.number;
    }
    EXPECT_EQ(table.dirs, std::vector<std::string>{"inc"});
    EXPECT_EQ(table.files[0].dirIndex, 1u);
}

TEST_F(LineProgram, SpecialOpcodeForTwoLinesAndThreeBytes) {
    // A special opcode is (line advance + 5) + 14 * address advance + 13, here 2 + 5 + 42 + 13 =
    // 62. The first row equals the state a program starts in and writes nothing. The bytes 0, 1, 1
    // end the sequence.
    EXPECT_EQ(fromLoc({row(0, 1), row(3, 3)}), bytesOf({62, 0, 1, 1}));
}

struct AdvanceCase {
    int32_t lineDelta;
    uint32_t addressDelta;
    std::vector<uint8_t> opcodes;  // between the first row and the end of the sequence
};

TEST_F(LineProgram, AdvancesOutsideTheSpecialRangeUseTheStandardOpcodes) {
    // Line advances of -4 and 7 still take a special opcode, while -5 and 8 do not. Otherwise
    // opcode 2 advances the address and 3 the line, both written even when one advance is zero. An
    // address advance of 64 takes the two bytes 0xC0 0x00, and a line advance of -5 is the single
    // signed byte 0x7B.
    const AdvanceCase cases[] = {
        {7, 0, {7 + 5 + 13}},
        {-4, 1, {1 + 14 + 13}},
        {8, 0, {2, 0, 3, 8}},
        {-5, 2, {2, 2, 3, 0x7B}},
        {0, 64, {2, 0xC0, 0x00, 3, 0}},
        {1, 17, {2, 17, 3, 1}},  // 6 + 14 * 17 + 13 = 257 is past 254
    };
    for (const AdvanceCase& c : cases) {
        const std::vector<LineRow> rows{row(0, 1), row(0, 10),
                                        row(c.addressDelta, static_cast<uint32_t>(10 + c.lineDelta))};
        // Line 10 at address 0: a line advance of 9 is past the special range.
        std::vector<uint8_t> expected{2, 0, 3, 9, 1};
        expected.insert(expected.end(), c.opcodes.begin(), c.opcodes.end());
        expected.insert(expected.end(), {0, 1, 1});
        EXPECT_EQ(fromLoc(rows), expected) << c.lineDelta << " " << c.addressDelta;
    }
}

TEST_F(LineProgram, CopyRepeatsARowUnlessItIsTheLast) {
    // The second row changes nothing and becomes a copy, opcode 1. As the last row, in the next
    // check, the same row is written as a special opcode with no advance instead: 0 + 5 + 13 = 18.
    EXPECT_EQ(fromLoc({row(0, 1), row(0, 1), row(2, 2)}), bytesOf({1, 2 - 1 + 5 + 14 * 2 + 13, 0, 1, 1}));
    EXPECT_EQ(fromLoc({row(0, 1), row(0, 1)}), bytesOf({18, 0, 1, 1}));
}

TEST_F(LineProgram, NoProgramForFewerThanTwoRows) {
    // A lone row gives an empty program, without even the end of a sequence.
    EXPECT_TRUE(fromLoc({row(0, 1)}).empty());
    EXPECT_TRUE(fromRows({row(0, 1)}).empty());
}

TEST_F(LineProgram, FlagsAreWrittenInTheirOrder) {
    LineRow flagged = row(4, 2, 1, 1, LINE_FLAG_BASIC_BLOCK | LINE_FLAG_PROLOGUE_END | LINE_FLAG_EPILOGUE_BEGIN);
    flagged.isa = 3;
    // The order is epilogue begin (11), basic block (7), prologue end (10) and the instruction set
    // (12 with its operand 3). All stand before the special opcode, because that opcode appends
    // the row and the flags must be set by then.
    EXPECT_EQ(fromLoc({row(0, 1), flagged}), bytesOf({11, 7, 10, 12, 3, 1 + 5 + 14 * 4 + 13, 0, 1, 1}));
}

TEST_F(LineProgram, StatementFlagFollowsTheValueGiven) {
    LineRow cleared = row(2, 2);
    setLocStatementFlag(cleared.flags, false);
    LineRow set = row(4, 3);
    setLocStatementFlag(set.flags, true);
    LineRow alreadySet = row(6, 4);
    setLocStatementFlag(alreadySet.flags, true);
    // is_stmt 0 clears the register, which keeps its value until is_stmt 1.
    EXPECT_EQ(fromLoc({row(0, 1), cleared, row(3, 2), set, alreadySet}),
              bytesOf({6, 1 + 5 + 28 + 13, 14 + 5 + 13, 6, 1 + 5 + 14 + 13, 1 + 5 + 28 + 13, 0, 1, 1}));
}

TEST_F(LineProgram, NegativeAddressAdvanceIsReported) {
    const std::vector<uint8_t> program = fromLoc({row(0, 1), row(8, 2), row(4, 7)});
    EXPECT_EQ(logText(), "corvAsm: ERROR: Address advance cannot be negative at line 7\n");
    // The bad row is not dropped. Its line advance of 5 is written with an address advance of
    // zero, so the opcode is 5 + 5 + 13 = 23 and the program still ends properly.
    EXPECT_EQ(program, bytesOf({1 + 5 + 14 * 8 + 13, 5 + 5 + 13, 0, 1, 1}));
}

TEST_F(LineProgram, FileChangeSetsTheFile) {
    // set_file comes before the opcode that appends the row, so the row already belongs to file 2.
    // Line advance 4 and address advance 2 give 50.
    EXPECT_EQ(fromLoc({row(0, 1), row(2, 5, 1, 2)}), bytesOf({4, 2, 4 + 5 + 28 + 13, 0, 1, 1}));
}

TEST_F(LineProgram, FunctionStartSetsARelocatedAddress) {
    defineLabel(".Lfunc_begin0", 0);
    defineLabel("f", 0);
    defineLabel(".Lfunc_begin1", 16);
    defineLabel("g", 16);
    LineRow first = row(0, 3);
    // The first start refers to the ELF symbol "f". The second refers to a local label in the
    // assembler's own table, which symbolIsAsm tells apart, because the same index means different
    // symbols in the two tables.
    first.hasSymbol = 1;
    first.symbolIndex = static_cast<uint32_t>(findElfSymbol(objectFile(), "f"));
    LineRow second = row(16, 10, 1, 1, LINE_FLAG_END_SEQUENCE);
    second.hasSymbol = 1;
    second.symbolIsAsm = 1;
    second.symbolIndex = findAsmSymbol(objectFile(), ".Lfunc_begin1");
    const std::vector<uint8_t> program = fromLoc({row(0, 1), first, row(8, 4), second, row(20, 11)}, 5);
    const std::vector<uint8_t> expected = bytesOf({
        0, 5, 2, 0, 0, 0, 0, 4, 1,   // set_address f, set_file
        2 + 5 + 13,                  // line 3 at 0
        1 + 5 + 14 * 8 + 13,         // line 4 at 8
        2, 8, 0, 1, 1,               // advance to 16 and end the sequence there
        0, 5, 2, 16, 0, 0, 0, 4, 1,  // set_address .Lfunc_begin1, set_file
        2, 0, 3, 9, 1,               // line 10 at 16 (the state starts again at line 1)
        1 + 5 + 14 * 4 + 13,         // last row: line 11 at 20
        0, 1, 1});
    EXPECT_EQ(program, expected);
    ASSERT_EQ(model().relocations.size(), 2u);
    const RelocationRecord& func = model().relocations.at(0);
    EXPECT_EQ(func.symbol, "func");
    EXPECT_EQ(func.kind, static_cast<uint32_t>(RELOC_DATA_WORD));
    EXPECT_EQ(func.section, 5u);
    // Ten bytes hold unit_length, version and header_length, and three bytes of the set_address
    // opcode precede the address. The second address lies 16 program bytes later, hence the 19
    // below.
    EXPECT_EQ(func.offset, 10 + header.headerLength + 3);
    EXPECT_EQ(func.symbolIndex, static_cast<uint32_t>(findElfSymbol(objectFile(), "f")));
    EXPECT_EQ(func.bitPos, 0u);
    const RelocationRecord& local = model().relocations.at(1);
    EXPECT_EQ(local.offset, 10 + header.headerLength + 19);
    // A local label is expressed through the symbol of its section, with the label's offset of 16
    // carried in bitPos. A global symbol is named itself, with 0 there.
    EXPECT_EQ(local.symbolIndex, model().sections[text].symbolIndex);
    EXPECT_EQ(local.bitPos, 16u);
}

// Rows that start no function are placed by their section's symbol when they
// enter a section: the state's address belongs to another section (here the
// initial row's, outside every section) and cannot be advanced to them.
TEST_F(LineProgram, RowEnteringASectionWithoutFunctionStartIsPlacedBySectionSymbol) {
    const uint32_t other = addSection(".text2", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(8, 0));
    // The first row is in section 0, so even the step into .text needs a new address. Between the
    // two rows in .text an ordinary advance is enough.
    const std::vector<uint8_t> program =
        fromLoc({row(0, 1, 0), row(3, 7, text), row(6, 8, text), row(2, 9, other)}, 5);
    const std::vector<uint8_t> expected = bytesOf({
        0, 5, 2, 3, 0, 0, 0,  // set_address .text + 3
        6 + 5 + 13,           // line 7 at 3
        1 + 5 + 14 * 3 + 13,  // line 8 at 6
        0, 5, 2, 2, 0, 0, 0,  // set_address .text2 + 2
        1 + 5 + 13,           // last row: line 9 at 2
        0, 1, 1});
    EXPECT_EQ(program, expected);
    ASSERT_EQ(model().relocations.size(), 2u);
    const RelocationRecord& first = model().relocations.at(0);
    EXPECT_EQ(first.symbol, "func");
    EXPECT_EQ(first.kind, static_cast<uint32_t>(RELOC_DATA_WORD));
    EXPECT_EQ(first.section, 5u);
    EXPECT_EQ(first.offset, 10 + header.headerLength + 3);
    EXPECT_EQ(first.symbolIndex, model().sections[text].symbolIndex);
    EXPECT_EQ(first.bitPos, 3u);
    const RelocationRecord& second = model().relocations.at(1);
    // Nine program bytes come first: seven for set_address and two special opcodes. Three more
    // lead to the address field.
    EXPECT_EQ(second.offset, 10 + header.headerLength + 12);
    EXPECT_EQ(second.symbolIndex, model().sections[other].symbolIndex);
    EXPECT_EQ(second.bitPos, 2u);
}

TEST_F(LineProgram, ReplacedRowKeepsItsFunctionStartAndFlags) {
    LineRow ending = row(16, 9);
    ending.flags = LINE_FLAG_PROLOGUE_END;
    LineRow next = row(16, 10, 1, 1, LINE_FLAG_END_SEQUENCE);
    next.hasSymbol = 1;
    next.symbolIndex = 7;
    // The second argument is the row that survives. It keeps its own function start, symbol 7, and
    // gains the flags of the row it replaces.
    mergeReplacedLocRow(ending, next);
    EXPECT_EQ(next.hasSymbol, 1);
    EXPECT_EQ(next.symbolIndex, 7u);
    EXPECT_EQ(next.flags, LINE_FLAG_END_SEQUENCE | LINE_FLAG_PROLOGUE_END);

    LineRow start = row(0, 2);
    start.hasSymbol = 1;
    start.symbolIndex = 3;
    start.symbolIsAsm = 1;
    setLocStatementFlag(start.flags, false);
    LineRow replacing = row(0, 4);
    setLocStatementFlag(replacing.flags, true);
    // This time the replaced row holds the function start, which must move over or the function
    // would lose its relocated address.
    mergeReplacedLocRow(start, replacing);
    EXPECT_EQ(replacing.symbolIndex, 3u);
    EXPECT_EQ(replacing.symbolIsAsm, 1);
    // The row's own is_stmt 1 wins over the is_stmt 0 of the replaced row. LINE_FLAG_STMT_GIVEN
    // alone stands for a given value of 1.
    EXPECT_EQ(replacing.flags, LINE_FLAG_STMT_GIVEN);
}

TEST_F(LineProgram, DebugRowsStartASequencePerSectionAndFile) {
    const uint32_t other = addSection(".text2", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(8, 0));
    // The rows change section once and then file once, so three sequences are expected, each with
    // its own relocation.
    const std::vector<LineRow> rows{row(4, 1, text), row(4, 7, text), row(12, 9, text), row(0, 3, other),
                                    row(2, 4, other, 2)};
    const std::vector<uint8_t> program = fromRows(rows, 9);
    const std::vector<uint8_t> expected = bytesOf({
        4, 1, 0, 5, 2, 0, 0, 0, 0,           // set_file 1, set_address .text
        6 + 5 + 14 * 4 + 13,                 // line 7 at 4, where the first row also stands
        2 + 5 + 14 * 8 + 13,                 // line 9 at 12
        0, 1, 1, 4, 1, 0, 5, 2, 0, 0, 0, 0,  // new sequence in .text2
        2 + 5 + 13,                          // line 3 at 0
        0, 1, 1, 4, 2, 0, 5, 2, 0, 0, 0, 0,  // new sequence for file 2
        3 + 5 + 14 * 2 + 13,                 // last row: line 4 at 2
        0, 1, 1});
    EXPECT_EQ(program, expected);
    ASSERT_EQ(model().relocations.size(), 3u);
    EXPECT_EQ(model().relocations.at(0).symbolIndex, model().sections[text].symbolIndex);
    // set_file comes first in this emitter, so the address field follows five bytes, not three.
    // The address is the start of the section, and the first row's offset becomes part of the
    // first advance.
    EXPECT_EQ(model().relocations.at(0).offset, 10 + header.headerLength + 5);
    EXPECT_EQ(model().relocations.at(1).symbolIndex, model().sections[other].symbolIndex);
    EXPECT_EQ(model().relocations.at(2).symbolIndex, model().sections[other].symbolIndex);
}

TEST_F(LineProgram, SingleLocRowWithoutFileTableWritesNoDebugLine) {
    model().locRows.push_back(row(0, 1));
    const ReadElf elf = writeAndRead();
    // section() returns a null pointer for a name the object does not have.
    EXPECT_EQ(elf.section(".debug_line"), nullptr);
    EXPECT_EQ(elf.section(".debug_info"), nullptr);
}

TEST_F(LineProgram, LocRowsGiveOnlyADebugLineSection) {
    model().locFiles.add("", "a.c", 1);
    // Line debugging is off in this test, and rows from .loc directives alone bring no unit,
    // abbreviations or address ranges.
    model().locRows = {row(0, 1), row(4, 3), row(8, 5)};
    const ReadElf elf = writeAndRead();
    ASSERT_NE(elf.section(".debug_line"), nullptr);
    EXPECT_EQ(elf.section(".debug_abbrev"), nullptr);
    EXPECT_EQ(elf.section(".debug_info"), nullptr);
    EXPECT_EQ(elf.section(".debug_aranges"), nullptr);
    // The header takes 10 + 19 + 7 bytes. The program takes 5: nothing for the first row, two
    // special opcodes, and three bytes to end the sequence.
    EXPECT_EQ(elf.section(".debug_line")->data.size(), 4u + 2 + 4 + 19 + 7 + 5);
}

TEST_F(LineProgram, ContributionAfterExistingBytesRelocatesAtItsOwnOffsets) {
    asmOptions().noSPrefixing = true;
    const uint32_t userLine = addSection(".debug_line", SECTION_TYPE_PROGBITS, 0, std::vector<uint8_t>(20, 0xEE));
    // Adding .debug_line made it the current section. Going back to .text puts the label below at
    // offset 0 of the code.
    model().currentSection = static_cast<int32_t>(text);
    defineLabel(".Lfunc_begin0", 0);
    model().locFiles.add("", "a.c", 1);
    LineRow start = row(0, 2, text);
    start.hasSymbol = 1;
    start.symbolIsAsm = 1;
    start.symbolIndex = findAsmSymbol(objectFile(), ".Lfunc_begin0");
    model().locRows = {row(0, 1, text), start, row(8, 3, text)};
    const ReadElf elf = writeAndRead();
    const ReadSection& line = *elf.section(".debug_line");
    // The generated unit is appended to the section that already exists, after its 20 bytes,
    // rather than placed in a second one of the same name.
    EXPECT_EQ(elf.sectionIndex(".debug_line"), static_cast<int>(userLine));
    EXPECT_EQ(std::vector<uint8_t>(line.data.begin(), line.data.begin() + 20), std::vector<uint8_t>(20, 0xEE));
    const std::vector<ReadRela> relas = elf.relas(".rela.debug_line");
    ASSERT_EQ(relas.size(), 1u);
    const uint32_t headerLength = ReadElf::u32(line.data, 20 + 6);
    // The unit's length, written before its program, counts the whole program.
    EXPECT_EQ(ReadElf::u32(line.data, 20), line.data.size() - 20 - 4);
    // The offset counts from the start of the section, so the 20 older bytes are part of it.
    // Leaving them out would relocate bytes inside the header.
    EXPECT_EQ(relas[0].offset, 20 + 10 + headerLength + 3);
    EXPECT_EQ(line.data.at(relas[0].offset - 1), 2);  // the set_address opcode precedes the field
}

TEST_F(LineProgram, LlvmDwarfdumpReadsTheDebugRows) {
    asmOptions().debugLines = true;
    model().debugFiles.addSource("", "unit.s");
    const std::vector<LineRow> rows{row(0, 1, text), row(0, 4, text), row(8, 5, text), row(20, 9, text)};
    writeAndRead(rows);
    const RunResult result = runCommand("llvm-dwarfdump --debug-line --debug-info " + shellQuote(objectPath),
                                        folder.path());
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.find("error"), std::string::npos) << result.errorOutput;
    EXPECT_NE(result.output.find("0x0000000000000008      5"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("0x0000000000000014      9"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("end_sequence"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\"unit.s\""), std::string::npos) << result.output;
}

}  // namespace

/*
 * Checks the ELF32 relocatable file that writeObjectFile() produces from the object model. Tests
 * fill the shared model with sections, symbols and relocations, write it, and examine the result
 * through the fixture's own reader. They cover header fields, section order and names, symbol
 * sorting, relocation types, the limits of the format and failing output. A test that calls the
 * writer directly closes the stream before it reads the file, so that all bytes have arrived. One
 * that needs several objects starts from a fresh state for each.
 */
#include <filesystem>

#include "objfile/relocation_types.h"
#include "objfile_fixture.h"

namespace {

using ElfWriter = ObjectModelTest;

TEST_F(ElfWriter, HeaderFieldsOfARelocatableLittleEndianObject) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, {1, 2, 3, 4});
    const std::vector<uint8_t> bytes = writeObject();
    const ReadElf elf = readElf(bytes);
    EXPECT_EQ(elf.ident, bytesOf({0x7F, 'E', 'L', 'F', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Type 1 is a relocatable object. It has no entry point and no program headers, so those
    // fields are all zero.
    EXPECT_EQ(elf.type, 1);
    EXPECT_EQ(elf.machine, 2);
    EXPECT_EQ(elf.version, 1u);
    EXPECT_EQ(elf.entry, 0u);
    EXPECT_EQ(elf.phoff, 0u);
    EXPECT_EQ(elf.flags, 0u);
    EXPECT_EQ(elf.ehsize, 52);
    EXPECT_EQ(elf.phentsize, 0);
    EXPECT_EQ(elf.phnum, 0);
    EXPECT_EQ(elf.shentsize, 40);
    EXPECT_EQ(elf.shstrndx, elf.shnum - 1);
    ASSERT_EQ(elf.shnum, 5);  // null, S.text, .symtab, .strtab, .shstrtab
    const ReadSection& names = elf.sections.back();
    EXPECT_EQ(names.name, ".shstrtab");
    // The section headers follow the last section's bytes directly, without alignment, and end the
    // file: five headers of 40 bytes.
    EXPECT_EQ(elf.shoff, names.offset + names.size);
    EXPECT_EQ(bytes.size(), elf.shoff + 5u * 40u);
    EXPECT_EQ(elf.sections[1].offset, 52u);  // the data follows the header without padding
    EXPECT_EQ(elf.sections[1].data, bytesOf({1, 2, 3, 4}));
}

TEST_F(ElfWriter, MachineNumberComesFromThePlatform) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, {0});
    // The second argument is the machine number for the ELF header. The header test leaves it out
    // and gets 2.
    EXPECT_EQ(writeAndRead({}, 40).machine, 40);
}

TEST_F(ElfWriter, SectionNamesGetTheirPrefixAndRelaSectionsFollowThem) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(8, 0));
    addSection("kernel", SECTION_TYPE_PROGBITS, CODE_FLAGS, {0});
    addSection(".debug_str", SECTION_TYPE_PROGBITS, 0, {0});
    declareElfSymbol(objectFile(), 0, "far", "unit.s", 1);
    // After the symbol's name come the offset in the section, the bit position and width of the
    // field, the symbol's index, and the section to patch; the kind and the source line stand at
    // the end.
    addRelocation(objectFile(), "far", 0, 0, 16, static_cast<uint32_t>(findElfSymbol(objectFile(), "far")), text, 1, RELOC_LDIL, 1);
    const ReadElf elf = writeAndRead();
    std::vector<std::string> names;
    for (const ReadSection& section : elf.sections) names.push_back(section.name);
    // A leading dot is absorbed by the prefix (".text" becomes "S.text"), a plain name gets "S."
    // in front, and the debug section keeps its name. The relocation section takes the prefixed
    // name and comes after the symbol and string tables.
    EXPECT_EQ(names, (std::vector<std::string>{"", "S.text", "S.kernel", ".debug_str", ".symtab", ".strtab",
                                               ".relaS.text", ".shstrtab"}));
    const ReadSection& rela = *elf.section(".relaS.text");
    EXPECT_EQ(rela.type, 4u);
    // link is the index of .symtab, 4 in the list above, and info is the section being patched,
    // S.text at 1.
    EXPECT_EQ(rela.link, 4u);
    EXPECT_EQ(rela.info, 1u);
    EXPECT_EQ(rela.addralign, 4u);
    EXPECT_EQ(rela.entsize, 12u);
    // Writing renames the section in the model itself, so a lookup by the old name would not find
    // it afterwards.
    EXPECT_EQ(model().sections[text].name, "S.text");
}

TEST_F(ElfWriter, NoPrefixingKeepsTheNames) {
    asmOptions().noSPrefixing = true;
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, {0});
    addSection("kernel", SECTION_TYPE_PROGBITS, CODE_FLAGS, {0});
    const ReadElf elf = writeAndRead();
    EXPECT_EQ(elf.sections[1].name, ".text");
    EXPECT_EQ(elf.sections[2].name, "kernel");
}

TEST_F(ElfWriter, SymtabAndStrtabHeaders) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(16, 0));
    defineLabel("main", 4);
    // The ".I" in front makes the symbol local and is cut off in the output name.
    defineLabel(".Iprivate", 8);
    const ReadElf elf = writeAndRead();
    const ReadSection& symtab = *elf.section(".symtab");
    EXPECT_EQ(symtab.type, 2u);
    EXPECT_EQ(symtab.link, static_cast<uint32_t>(elf.sectionIndex(".strtab")));
    EXPECT_EQ(symtab.addralign, 8u);
    EXPECT_EQ(symtab.entsize, 16u);
    EXPECT_EQ(symtab.size, 16u * elf.symbols.size());
    // null, section symbol, private (local) come before main (global).
    ASSERT_EQ(elf.symbols.size(), 4u);
    EXPECT_EQ(elf.symbols[2].name, "private");
    EXPECT_EQ(elf.symbols[3].name, "main");
    // info is the index of the first symbol that is not local. Here the null symbol, the section
    // symbol and "private" come before it.
    EXPECT_EQ(symtab.info, 3u);
    const ReadSection& strtab = *elf.section(".strtab");
    EXPECT_EQ(strtab.type, 3u);
    EXPECT_EQ(strtab.addralign, 8u);
    // Names stand in the order of definition, main first, although the symbol table lists
    // "private" earlier. The zero byte in front serves symbols without a name.
    EXPECT_EQ(strtab.data, bytesOf({0, 'm', 'a', 'i', 'n', 0, 'p', 'r', 'i', 'v', 'a', 't', 'e', 0}));
}

TEST_F(ElfWriter, SymbolsAreOrderedByBindingWithFileSymbolsAmongTheLocals) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(16, 0));
    defineLabel("g1", 0);                                          // 2
    defineElfSymbol(objectFile(), DEFINE_FILE, "a.c", 0xFFF1, "a.c", 1);         // 3
    declareElfSymbol(objectFile(), BINDING_WEAK << 4, "w1", "unit.s", 1);        // 4
    defineLabel(".Il1", 4);                                        // 5
    // The relocations hold indices of the model's order, the numbers noted above. The writer sorts
    // the symbols, so it must translate these indices as well.
    addRelocation(objectFile(), "g1", 0, 0, 32, static_cast<uint32_t>(findElfSymbol(objectFile(), "g1")), text, 1, RELOC_DATA_WORD, 1);
    addRelocation(objectFile(), "l1", 4, 0, 32, static_cast<uint32_t>(findElfSymbol(objectFile(), ".Il1")), text, 1, RELOC_DATA_WORD, 1);
    addRelocation(objectFile(), "w1", 8, 0, 32, static_cast<uint32_t>(findElfSymbol(objectFile(), "w1")), text, 1, RELOC_DATA_WORD, 1);
    const ReadElf elf = writeAndRead();
    std::vector<std::string> order;
    for (const ReadSymbol& symbol : elf.symbols) order.push_back(symbol.name);
    // The locals 3 and 5 move to places 2 and 3, the global 2 to place 4 and the weak 4 to place
    // 5. Within a binding the order of definition is kept.
    EXPECT_EQ(order, (std::vector<std::string>{"", "", "a.c", "l1", "g1", "w1"}));
    EXPECT_EQ(elf.symbols[2].info, 0x04);  // FILE symbols are local
    EXPECT_EQ(elf.symbols[2].shndx, 0xFFF1);
    EXPECT_EQ(elf.section(".symtab")->info, 4u);  // the first non-local (g1)
    const std::vector<ReadRela> relas = elf.relas(".relaS.text");
    ASSERT_EQ(relas.size(), 3u);
    // Model indices 2, 5 and 4 have become 4, 3 and 5. An untranslated index would silently name
    // another symbol.
    EXPECT_EQ(relas[0].symbol, 4u);
    EXPECT_EQ(relas[1].symbol, 3u);
    EXPECT_EQ(relas[2].symbol, 5u);
}

TEST_F(ElfWriter, UndefinedGlobalIsWrittenAsValueZeroInSectionZero) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(8, 0));
    declareElfSymbol(objectFile(), 0, "elsewhere", "unit.s", 1);
    addRelocation(objectFile(), "elsewhere", 0, 0, 16, static_cast<uint32_t>(findElfSymbol(objectFile(), "elsewhere")), text, 1, RELOC_BRA_TARGET, 1);
    const ReadElf elf = writeAndRead();
    const ReadSymbol& symbol = *elf.symbol("elsewhere");
    EXPECT_EQ(symbol.value, 0u);
    EXPECT_EQ(symbol.shndx, 0);
    EXPECT_EQ(symbol.binding(), BINDING_GLOBAL);
    EXPECT_EQ(elf.relas(".relaS.text").size(), 1u);
    // An undefined symbol is left to the linker and is no error.
    EXPECT_EQ(errors(), 0);
    const Elf32_Sym& inModel = model().elfSymbols.at(static_cast<size_t>(findElfSymbol(objectFile(), "elsewhere")));
    EXPECT_EQ(inModel.st_shndx, 0);
}

// A relocation names its symbol in the 24 upper bits of r_info: a symbol
// number past them is refused at the record's line rather than cut to
// another symbol's.
TEST_F(ElfWriter, SymbolNumberBeyondTwentyFourBitsIsRefused) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(8, 0));
    // 0xFFFFFF is the largest number that fits. Shifted into the upper 24 bits, 0x1000002 would
    // lose its top bit and turn into symbol 2.
    const struct {
        uint32_t symbolIndex;
        bool refused;
    } cases[] = {{0xFFFFFF, false}, {0x1000000, true}, {0x1000002, true}};
    for (const auto& c : cases) {
        // The log is emptied for each case, so a message from an earlier one cannot satisfy the
        // search.
        log.str("");
        RelocationRecord record;
        record.symbol = "far";
        record.symbolIndex = c.symbolIndex;
        record.kind = RELOC_DATA_WORD;
        record.width = 32;
        record.section = text;
        record.line = 7;
        RelaEntry entry;
        // The list holds a few symbols: the number within 24 bits is only
        // reported as a symbol the list lacks.
        EXPECT_FALSE(encodeRelocation(objectFile(), record, 1, "unit.s", entry));
        const std::string refusal = "Relocation for far needs symbol number " + std::to_string(c.symbolIndex) +
                                    ", beyond the 16777215 symbols an ELF32 relocation can name";
        EXPECT_EQ(logText().find(refusal) != std::string::npos, c.refused) << logText();
        EXPECT_NE(logText().find("unit.s"), std::string::npos) << logText();
    }
}

TEST_F(ElfWriter, NoBitsSectionHasAHeaderButNoBytes) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, {1, 2});
    addSection(".bss", SECTION_TYPE_NOBITS, DATA_FLAGS, std::vector<uint8_t>(64, 0));
    addSection(".data", SECTION_TYPE_DATA, DATA_FLAGS, {9, 9, 9});
    const ReadElf elf = writeAndRead();
    const ReadSection& bss = elf.sections[2];
    EXPECT_EQ(bss.type, 8u);
    EXPECT_EQ(bss.size, 64u);
    // The code ends at 52 + 2 = 54. The 64 bytes of .bss exist only in its header, so .data starts
    // at 54 too, and the symbol table follows at 57.
    EXPECT_EQ(bss.offset, 54u);
    EXPECT_EQ(elf.sections[3].offset, 54u);
    EXPECT_EQ(elf.sections[3].type, 1u);  // a data section is written as program bits
    EXPECT_EQ(elf.sections[3].data, bytesOf({9, 9, 9}));
    EXPECT_EQ(elf.section(".symtab")->offset, 57u);
}

TEST_F(ElfWriter, SectionsWithOneOutputNameShareTheNameOffset) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, {0});
    addSection("text", SECTION_TYPE_PROGBITS, CODE_FLAGS, {0});
    const ReadElf elf = writeAndRead();
    EXPECT_EQ(elf.sections[1].name, "S.text");
    EXPECT_EQ(elf.sections[2].name, "S.text");
    EXPECT_EQ(elf.sections[1].nameOffset, elf.sections[2].nameOffset);
    // The name table keeps both copies of the name, yet both headers point to the first. The
    // length is given because the literal contains zero bytes. The next name therefore starts at 1
    // + 7 + 7 = 15.
    EXPECT_EQ(model().sectionNames.bytes().substr(0, 15), std::string("\0S.text\0S.text\0", 15));
    EXPECT_EQ(elf.sections[1].nameOffset, 1u);
    ASSERT_NE(elf.section(".symtab"), nullptr);
    EXPECT_EQ(elf.section(".symtab")->nameOffset, 15u);
    EXPECT_EQ(elf.section("missing"), nullptr);
}

// The relocation type of each instruction field and data word.
struct RelocationTypeCase {
    uint32_t kind;
    uint32_t bitPos;
    // The type expected with relocBase 200. With the other two bases it is worked out from
    // typeAt0.
    uint32_t typeAt200;
    uint32_t typeAt0;
};

// The object fixture combined with a parameter, so each case of the table below runs as a test of
// its own.
class RelocationTypes : public ObjectModelTest, public ::testing::WithParamInterface<RelocationTypeCase> {};

TEST_P(RelocationTypes, TypeIsTheBasePlusTheOffsetOfKindAndBitPosition) {
    const RelocationTypeCase c = GetParam();
    for (uint32_t base : {200u, 0u, 250u}) {
        SCOPED_TRACE("relocBase " + std::to_string(base));
        // A written model cannot serve for the next base, so the fixture is taken down and set up
        // again within the test. The base has to be set after that.
        TearDown();
        SetUp();
        asmOptions().relocBase = base;
        const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(16, 0));
        declareElfSymbol(objectFile(), 0, "sym", "unit.s", 1);
        const uint32_t width = c.kind == RELOC_DATA_WORD ? 32 : 16;
        addRelocation(objectFile(), "sym", 4, c.bitPos, width, static_cast<uint32_t>(findElfSymbol(objectFile(), "sym")), text, 1, c.kind, 1);
        const ReadElf elf = writeAndRead();
        const std::vector<ReadRela> relas = elf.relas(".relaS.text");
        ASSERT_EQ(relas.size(), 1u);
        // The type has only eight bits in a relocation entry, so base 250 wraps around: a data
        // word is 250 + 8 = 258, stored as 2.
        const uint32_t expected = base == 200 ? c.typeAt200 : base == 0 ? c.typeAt0 : (c.typeAt0 + 250) & 0xFF;
        EXPECT_EQ(relas[0].type, expected);
        EXPECT_EQ(elf.symbols.at(relas[0].symbol).name, "sym");
        const bool dataWord = c.kind == RELOC_DATA_WORD;
        // For an instruction field the whole bytes of the bit position move into the offset:
        // position 12 patches at 4 + 1 = 5, position 16 at 6. A data word stays at 4 and uses the
        // position as its addend instead.
        EXPECT_EQ(relas[0].offset, dataWord ? 4u : 4u + c.bitPos / 8);
        EXPECT_EQ(relas[0].addend, dataWord ? static_cast<int32_t>(c.bitPos) : 0);
    }
}

// The cases reach each type offset from 0 to 10 once, and typeAt200 is always typeAt0 + 200.
INSTANTIATE_TEST_SUITE_P(
    ElfWriter, RelocationTypes,
    ::testing::Values(RelocationTypeCase{RELOC_DATA_WORD, 12, 208, 8},  // the bit position is the addend
                      RelocationTypeCase{RELOC_BRA_TARGET, 0, 209, 9}, RelocationTypeCase{RELOC_BRA_TARGET, 2, 204, 4},
                      RelocationTypeCase{RELOC_BRA_TARGET, 4, 210, 10}, RelocationTypeCase{RELOC_BRA_TARGET, 14, 205, 5},
                      RelocationTypeCase{RELOC_LDIL, 8, 200, 0}, RelocationTypeCase{RELOC_LDIL, 4, 201, 1},
                      RelocationTypeCase{RELOC_LDIH, 16, 202, 2}, RelocationTypeCase{RELOC_LDIH, 12, 203, 3},
                      RelocationTypeCase{RELOC_LDA_STA, 3, 206, 6}, RelocationTypeCase{RELOC_LDA_STA, 15, 207, 7}));

TEST_F(ElfWriter, LocalSymbolFormsAreWrittenAgainstTheSectionSymbolWithTheOffset) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(32, 0));
    defineLabel(".Ltarget", 20);
    const uint32_t number = findAsmSymbol(objectFile(), ".Ltarget");
    // A label starting with ".L" gets no symbol of its own in the file, so these kinds take its
    // index from the assembler's table. The two bit positions, 3 and 7, select different types.
    addRelocation(objectFile(), ".Ltarget", 0, 3, 16, number, text, 1, RELOC_LOCAL_LDA_STA, 1);
    addRelocation(objectFile(), ".Ltarget", 8, 7, 16, number, text, 1, RELOC_LOCAL_LDA_STA, 1);
    addRelocation(objectFile(), ".Ltarget", 16, 2, 16, number, text, 1, RELOC_LOCAL_BRA_TARGET, 1);
    addRelocation(objectFile(), ".Ltarget", 24, 6, 32, number, text, 1, RELOC_LOCAL_DATA_WORD, 1);
    const ReadElf elf = writeAndRead();
    const std::vector<ReadRela> relas = elf.relas(".relaS.text");
    ASSERT_EQ(relas.size(), 4u);
    const uint32_t sectionSymbol = 1;
    EXPECT_EQ(elf.symbols[sectionSymbol].type(), SYMBOL_TYPE_SECTION);
    EXPECT_EQ(elf.symbols[sectionSymbol].shndx, 1);
    // The fields are offset, symbol, type and addend. The label's offset 20 is the addend each
    // time, and the data word adds its own position: 20 + 6 = 26.
    const ReadRela expected[] = {{0, sectionSymbol, 206, 20}, {8, sectionSymbol, 207, 20},
                                 {16, sectionSymbol, 204, 20}, {24, sectionSymbol, 208, 26}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(relas[i].offset, expected[i].offset) << i;
        EXPECT_EQ(relas[i].symbol, expected[i].symbol) << i;
        EXPECT_EQ(relas[i].type, expected[i].type) << i;
        EXPECT_EQ(relas[i].addend, expected[i].addend) << i;
    }
}

TEST_F(ElfWriter, RelocationWithoutATypeIsReportedAndNotWritten) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(16, 0));
    declareElfSymbol(objectFile(), 0, "sym", "unit.s", 1);
    const auto sym = static_cast<uint32_t>(findElfSymbol(objectFile(), "sym"));
    // Bit position 3 is none of those listed for this kind in the table above, so no type can be
    // chosen and the record is left out with an error. The next one is written, which shows that a
    // refused record does not stop the rest.
    addRelocation(objectFile(), "sym", 0, 3, 16, sym, text, 1, RELOC_BRA_TARGET, 42);
    addRelocation(objectFile(), "bsize", 4, 5, 8, sym, text, 1, RELOC_JUMP_DELAY_BYTES, 43);
    writeObjectFile(objectFile(), stream, {}, "unit.s", 2);
    stream.close();
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(logText(), "corvAsm: ERROR: No relocation type for kind 3 at bit position 3 of symbol sym in file "
                         "<unit.s> at line 42\n");
    const std::vector<ReadRela> relas = readElf(fileBytes(objectPath)).relas(".relaS.text");
    ASSERT_EQ(relas.size(), 1u);  // the field at bit 5 is written with type 0
    EXPECT_EQ(relas[0].type, 0u);
    EXPECT_EQ(relas[0].offset, 4u);
}

TEST_F(ElfWriter, RelocationNamingAMissingSymbolIsReported) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(16, 0));
    // Index 77 is looked up among the assembler's labels and 999 among the ELF symbols. Both are
    // too high, and each is reported at its own line.
    addRelocation(objectFile(), ".Lghost", 0, 0, 16, 77, text, 1, RELOC_LOCAL_LDIL, 5);
    addRelocation(objectFile(), "ghost", 4, 0, 32, 999, text, 1, RELOC_DATA_WORD, 6);
    writeObjectFile(objectFile(), stream, {}, "unit.s", 2);
    stream.close();
    EXPECT_EQ(errors(), 2);
    EXPECT_NE(logText().find("Symbol .Lghost of a relocation does not exist in file <unit.s> at line 5"), std::string::npos);
    EXPECT_NE(logText().find("Symbol ghost of a relocation does not exist in file <unit.s> at line 6"), std::string::npos);
    // With no record left to write, the relocation section is not created at all.
    EXPECT_EQ(readElf(fileBytes(objectPath)).section(".relaS.text"), nullptr);
}

TEST_F(ElfWriter, TooManySectionsLeaveTheElfHeaderAllZeroAndAreReported) {
    asmOptions().noSPrefixing = true;
    // 65276 section records (null included) + .symtab, .strtab, .shstrtab.
    while (model().sections.size() < 65276) addSection("s", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    {
        const ReadElf elf = writeAndRead();
        // 65276 + 3 = 65279 headers is the highest count that passes, one below 0xFF00.
        EXPECT_EQ(elf.shnum, 65279);
        EXPECT_EQ(elf.shstrndx, 65278);
        EXPECT_EQ(errors(), 0);
    }
    // The second half builds the same list anew and then adds the one section that is too many.
    TearDown();
    SetUp();
    asmOptions().noSPrefixing = true;
    while (model().sections.size() < 65276) addSection("s", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    // One more header: the .rela section of the first section. Its index
    // would be 0xFF00, the first reserved one.
    declareElfSymbol(objectFile(), 0, "ext", "big.s", 1);
    finalizeSection(objectFile(), model().sections[1], std::vector<uint8_t>(4, 0x5A));
    addRelocation(objectFile(), "ext", 0, 0, 32, static_cast<uint32_t>(findElfSymbol(objectFile(), "ext")), 1, 1, RELOC_DATA_WORD, 1);
    // The call returns true although an error is logged. The output is not marked as failed
    // either, so the error count is the only sign of the limit.
    EXPECT_TRUE(writeObjectFile(objectFile(), stream, {}, "big.s", 2));
    stream.close();
    EXPECT_EQ(logText(), "corvAsm: ERROR: Maximum number of sections reached for the ELF32 format. 65280 found in "
                         "file big.s\n");
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(objectOutputFailed(objectFile()));
    // Everything but the ELF header is written: the first section's bytes
    // follow the 52 zero bytes, and the 65280 headers of 40 bytes end the file.
    const std::vector<uint8_t> bytes = fileBytes(objectPath);
    ASSERT_GT(bytes.size(), 65280u * 40 + 56);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 52), std::vector<uint8_t>(52, 0));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 52, bytes.begin() + 56), std::vector<uint8_t>(4, 0x5A));
    // The last two headers are read at fixed places from the end, since the zeroed ELF header
    // gives no offset to find them. Within a header, type is at 4, info at 28 and entsize at 36.
    const size_t lastHeader = bytes.size() - 40;
    EXPECT_EQ(ReadElf::u32(bytes, lastHeader + 4), 3u);  // .shstrtab
    EXPECT_EQ(ReadElf::u32(bytes, lastHeader + 36), 0u);
    EXPECT_EQ(ReadElf::u32(bytes, lastHeader - 40 + 4), 4u);  // .relas
    EXPECT_EQ(ReadElf::u32(bytes, lastHeader - 40 + 28), 1u);
}

// ELF32 offsets are 32 bits: an object that would pass the limit is refused,
// not written with offsets that wrap around. The limit of a run is the size
// of the same object measured first, so one byte less must fail; a limit
// inside the section bytes must stop the writing there.
TEST_F(ElfWriter, ObjectPastTheOffsetLimitIsReportedAndNotWritten) {
    // Kept as a function because the sections must be added again after every SetUp.
    const auto addData = [this] {
        addSection(".data", SECTION_TYPE_PROGBITS, 3, std::vector<uint8_t>(3000, 0x11));
        addSection(".more", SECTION_TYPE_PROGBITS, 3, std::vector<uint8_t>(3000, 0x22));
    };
    addData();
    const uint64_t size = writeObject().size();
    // An object that exactly fills the limit is accepted. The limit 4000 falls inside .more, whose
    // bytes run from 3052 to 6052.
    for (const uint64_t limit : {size, size - 1, uint64_t{4000}}) {
        SCOPED_TRACE(limit);
        TearDown();
        SetUp();
        addData();
        const bool written = writeObjectFile(objectFile(), stream, {}, "big.s", 2, limit);
        stream.close();
        if (limit == size) {
            EXPECT_TRUE(written);
            EXPECT_EQ(errors(), 0);
            EXPECT_EQ(fileBytes(objectPath).size(), size);
            continue;
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(logText(), "corvAsm: ERROR: Object file of big.s would pass " + std::to_string(limit) +
                                 " bytes, the most that ELF32 file offsets can address\n");
        EXPECT_EQ(errors(), 1);
        EXPECT_TRUE(objectOutputFailed(objectFile()));
        // What reached the file before the refusal may stay there, but it must not exceed the
        // limit.
        EXPECT_LE(fileBytes(objectPath).size(), std::min<uint64_t>(limit, size - 1));
    }
}

TEST_F(ElfWriter, LocalLabelsFindTheirSectionSymbolPastSymbol65535) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(8, 0));
    // The writer creates a symbol for each section, so these declarations push the one of .late
    // past what 16 bits can hold. A shortened index would make .Lhere refer to one of the x
    // symbols.
    for (int i = 0; i < 70000; ++i) declareElfSymbol(objectFile(), 0, "x" + std::to_string(i), "unit.s", 1);
    const uint32_t late = addSection(".late", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(8, 0));
    // Confirms the premise: with fewer symbols the rest of the test would pass without reaching
    // the case.
    ASSERT_GT(model().sections[late].symbolIndex, 0xFFFFu);
    defineLabel(".Lhere", 4);
    addRelocation(objectFile(), ".Lhere", 0, 0, 32, findAsmSymbol(objectFile(), ".Lhere"), late, 1, RELOC_LOCAL_DATA_WORD, 1);
    const ReadElf elf = writeAndRead();
    const std::vector<ReadRela> relas = elf.relas(".relaS.late");
    ASSERT_EQ(relas.size(), 1u);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).shndx, late);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).type(), SYMBOL_TYPE_SECTION);
    EXPECT_EQ(relas[0].addend, 4);
}

TEST_F(ElfWriter, NothingIsWrittenWhenTheStreamIsNotOpen) {
    stream.close();
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, {1});
    // An unopened stream makes the writer return false before any byte reaches the file.
    EXPECT_FALSE(writeObjectFile(objectFile(), stream, {}, "unit.s", 2));
    EXPECT_TRUE(fileBytes(objectPath).empty());
}

TEST_F(ElfWriter, OpenFailsForAMissingFolderAndForAnOpenStream) {
    std::ofstream other;
    // Opening reports failure in two ways, by the result -1 and by the stream's own fail state.
    // Here the folder is missing; below, the stream is already open.
    EXPECT_EQ(openObjectOutput(objectFile(), (folder / "no/such/dir/x.o_tmp").string(), other), -1);
    EXPECT_TRUE(other.fail());
    EXPECT_EQ(openObjectOutput(objectFile(), (folder / "y.o_tmp").string(), stream), -1);
    EXPECT_TRUE(stream.fail());
}

// A failing write must never cost the previous output.
TEST_F(ElfWriter, FailedWriteIsReportedAndMarksTheObjectFailed) {
    // The stream from SetUp is open, and opening it a second time would fail, so it is closed and
    // the object state is reset before the new path is used.
    stream.close();
    resetObjectState();
    const std::string temporary = (folder / "full.o_tmp").string();
    // The Linux device /dev/full opens normally but refuses every write for lack of space. The
    // link gives it the name of an ordinary output file.
    std::filesystem::create_symlink("/dev/full", temporary);
    ASSERT_EQ(openObjectOutput(objectFile(), temporary, stream), 0);
    // So many bytes do not fit in a usual stream buffer, so the device is reached while the
    // section is being written.
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(70000, 0x11));
    EXPECT_FALSE(writeObjectFile(objectFile(), stream, {}, "unit.s", 2));
    stream.close();
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(logText(), "corvAsm: ERROR: Cannot write the <" + temporary + "> file\n");
    EXPECT_TRUE(objectOutputFailed(objectFile()));
}


// Assembles the same small input twice in one process, to show that nothing of the first object
// leaks into the second.
class SecondInputFile : public ObjectModelTest {
protected:
    // Builds an object with a label, a procedure record, an undefined symbol and a relocation,
    // writes it to path and returns the file's bytes. It resets the object state at the end, so it
    // can be called again at once.
    std::vector<uint8_t> buildAndWrite(const std::string& path) {
        std::ofstream out;
        EXPECT_EQ(openObjectOutput(objectFile(), path, out), 0);
        const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
        defineLabel(".Lfunc_begin0", 0);
        defineLabel("main", 0);
        model().cfi.fdes.push_back(FdeRecord{});
        // The procedure begins at the local label, which therefore has to be defined before the
        // record is filled in.
        model().cfi.fdes.back().initialLocation = findAsmSymbol(objectFile(), ".Lfunc_begin0");
        closeProcedure(model().cfi.fdes.back(), 8);
        declareElfSymbol(objectFile(), 0, "ext", "unit.s", 2);
        addRelocation(objectFile(), "ext", 0, 0, 16, static_cast<uint32_t>(findElfSymbol(objectFile(), "ext")), text, 1, RELOC_LDIL, 2);
        finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(8, 0));
        // These three values are set on purpose, as an input that ends in the middle of things
        // would leave them. The reset below has to clear them.
        objectFile().sectionAlignment = 8;
        objectFile().functionEndPending = 1;
        objectFile().cfiProcedureOpen = 1;
        EXPECT_TRUE(writeObjectFile(objectFile(), out, {}, "unit.s", 2));
        out.close();
        resetObjectState();
        return fileBytes(path);
    }
};

TEST_F(SecondInputFile, GetsTheSameBytesAsTheFirst) {
    stream.close();
    resetObjectState();
    const std::vector<uint8_t> first = buildAndWrite((folder / "first.o").string());
    const std::vector<uint8_t> second = buildAndWrite((folder / "second.o").string());
    // Two empty files would also be equal, so the comparison counts only once the first is known
    // to have content.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(objectFile().sectionAlignment, 0u);
    EXPECT_EQ(objectFile().functionEndPending, 0);
    EXPECT_EQ(objectFile().cfiProcedureOpen, 0);
    // This one starts at 1, so a reset that merely zeroed the state would be wrong.
    EXPECT_EQ(objectFile().bundleSinceLocRow, 1);
    EXPECT_EQ(errors(), 0) << logText();
}

TEST_F(ElfWriter, ReadelfAcceptsTheObject) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(32, 0));
    addSection(".data", SECTION_TYPE_DATA, DATA_FLAGS, std::vector<uint8_t>(8, 0));
    // .data was added last and is the current section. Without this step "main" would be defined
    // there instead of in the code.
    model().currentSection = static_cast<int32_t>(text);
    objectFile().currentSectionType = SECTION_TYPE_PROGBITS;
    defineLabel("main", 0);
    declareElfSymbol(objectFile(), 0, "ext", "unit.s", 1);
    addRelocation(objectFile(), "ext", 4, 0, 16, static_cast<uint32_t>(findElfSymbol(objectFile(), "ext")), text, 1, RELOC_BRA_TARGET, 1);
    writeObject();
    const RunResult result = runCommand("readelf -h -S -s -r " + shellQuote(objectPath), folder.path());
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    // readelf can print an error and carry on, so its messages are searched besides the exit
    // status.
    EXPECT_EQ(result.errorOutput.find("Error"), std::string::npos) << result.errorOutput;
    EXPECT_NE(result.output.find("REL (Relocatable file)"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(".relaS.text"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("main"), std::string::npos) << result.output;
}

}  // namespace

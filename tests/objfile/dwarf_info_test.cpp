/*
 * Checks the debug sections that describe a compile unit: the abbreviation table, the unit itself
 * and the address ranges of its code. Most tests let the shared fixture build a small object,
 * write it and read it back, then compare whole sections byte by byte and follow their relocations
 * to the sections they name. One calls the emitter directly from a deep folder and looks at the
 * model instead of the file. The last hands the object to llvm-dwarfdump and readelf, so the
 * layout is also judged by independent readers.
 */
#include <unistd.h>

#include <filesystem>

#include "common/paths.h"
#include "objfile/dwarf_info.h"
#include "objfile_fixture.h"

namespace {

// Every test starts with line debugging switched on and one code section, so a plain
// writeAndRead() already yields a full set of debug sections.
class DebugInfo : public ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        asmOptions().debugLines = true;
        model().debugFiles.addSource("", "unit.s");
        // The size of 24 bytes comes back as the length of the first address range in the tests
        // below.
        text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(24, 0));
    }
    uint32_t text = 0;
};

TEST_F(DebugInfo, AbbreviationTableOfTheCompileUnit) {
    const ReadElf elf = writeAndRead();
    // A reader finds a unit's values by position alone, so the attribute order in this table must
    // agree with the order of the values in CompileUnitFields. Moving one means moving the other.
    EXPECT_EQ(elf.section(".debug_abbrev")->data,
              bytesOf({0x01, 0x11, 0x00, 0x25, 0x08, 0x13, 0x05, 0x03, 0x08, 0x11, 0x01, 0x10, 0x06, 0x1B, 0x08, 0x00,
                       0x00, 0x00}));
}

TEST_F(DebugInfo, CompileUnitFields) {
    const ReadElf elf = writeAndRead();
    const std::vector<uint8_t>& info = elf.section(".debug_info")->data;
    // Four bytes of unit length, filled in below, then version 2, the four-byte abbreviation
    // offset, the address size 4 and the abbreviation code 1: 12 bytes in all.
    std::vector<uint8_t> expected = bytesOf({0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 4, 1});
    const std::string strings = std::string("Corvanta Ltd. Assembly") + '\0';
    expected.insert(expected.end(), strings.begin(), strings.end());
    // A two-byte language, the name with its terminator, then eight zero bytes for low_pc and
    // stmt_list.
    expected.insert(expected.end(), {0x0C, 0x00, 'u', 'n', 'i', 't', '.', 's', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string directory = currentDirectory();
    expected.insert(expected.end(), directory.begin(), directory.end());
    expected.push_back(0);
    // The length leaves out its own four bytes. Two bytes are patched because the working
    // directory can push it past 255; the upper two stay zero, which holds below 65536.
    expected[0] = static_cast<uint8_t>(expected.size() - 4);
    expected[1] = static_cast<uint8_t>((expected.size() - 4) >> 8);
    EXPECT_EQ(info, expected);

    const std::vector<ReadRela> relas = elf.relas(".rela.debug_info");
    ASSERT_EQ(relas.size(), 2u);
    EXPECT_EQ(relas[0].offset, 6u);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).shndx, elf.sectionIndex(".debug_abbrev"));
    // Past the language (2), the name (7) and low_pc (4) lies stmt_list: 12 + 23 + 13 = 48. The
    // count of two relocations above also means that low_pc gets none.
    EXPECT_EQ(relas[1].offset, 12u + strings.size() + 2 + 7 + 4);
    EXPECT_EQ(elf.symbols.at(relas[1].symbol).shndx, elf.sectionIndex(".debug_line"));
    EXPECT_EQ(relas[1].type, 208u);
}

TEST_F(DebugInfo, CompilationDirectoryIsTheWholeFolderHoweverLong) {
    // The working directory belongs to the whole process, so it is kept here and put back right
    // after the call, before any check that could leave the test early.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::path deep = folder.path();
    while (deep.string().size() < 300) deep /= "a_rather_long_directory_name";
    std::filesystem::create_directories(deep);
    ASSERT_EQ(::chdir(deep.c_str()), 0);
    emitDebugInfo(objectFile(), 0, -1, "x.s");
    ASSERT_EQ(::chdir(before.c_str()), 0);
    const std::vector<uint8_t>& info = model().sections.back().bytes;
    // canonical() resolves symbolic links in the path of the test folder, so the expected text is
    // the physical path.
    const std::string directory = std::filesystem::canonical(deep).string() + '\0';
    // The header, producer, language, name, low_pc and stmt_list, then the folder.
    ASSERT_EQ(info.size(), 12u + 23 + 2 + 4 + 4 + 4 + directory.size());
    EXPECT_EQ(std::string(info.end() - static_cast<std::ptrdiff_t>(directory.size()), info.end()), directory);
}

TEST_F(DebugInfo, AddressRangesOfOneCodeSection) {
    // A data section has contents but no code, and must add no range.
    addSection(".data", SECTION_TYPE_DATA, DATA_FLAGS, std::vector<uint8_t>(8, 0));
    const ReadElf elf = writeAndRead();
    const ReadSection& aranges = *elf.section(".debug_aranges");
    // The 12 header bytes are padded to 16 so that the eight-byte pairs start on a multiple of
    // their size. The length is 32 - 4 = 28.
    EXPECT_EQ(aranges.data, bytesOf({28, 0, 0, 0, 2, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 24, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<ReadRela> relas = elf.relas(".rela.debug_aranges");
    ASSERT_EQ(relas.size(), 2u);
    EXPECT_EQ(relas[0].offset, 6u);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).shndx, elf.sectionIndex(".debug_info"));
    EXPECT_EQ(relas[1].offset, 16u);
    EXPECT_EQ(elf.symbols.at(relas[1].symbol).shndx, elf.sectionIndex("S.text"));
    EXPECT_EQ(elf.symbols.at(relas[1].symbol).type(), SYMBOL_TYPE_SECTION);
}

// The section ends with the unit's terminating pair: no padding after it,
// which a reader would take for a further unit.
TEST_F(DebugInfo, AddressRangesOfTwoCodeSectionsEndWithTheUnit) {
    addSection(".text2", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(6, 0));
    const ReadElf elf = writeAndRead();
    const std::vector<uint8_t>& data = elf.section(".debug_aranges")->data;
    // Header and padding take 16 bytes, then come two ranges and the terminating pair: 16 + 3 * 8
    // = 40. The range lengths therefore stand at 20 and 28.
    ASSERT_EQ(data.size(), 40u);
    EXPECT_EQ(ReadElf::u32(data, 0), 36u);
    EXPECT_EQ(ReadElf::u32(data, 20), 24u);
    EXPECT_EQ(ReadElf::u32(data, 28), 6u);
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 32, data.end()), std::vector<uint8_t>(8, 0));
}

// An empty code section would give the (0, 0) pair that ends the list.
TEST_F(DebugInfo, AddressRangesLeaveOutEmptyCodeSections) {
    addSection(".empty", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>{});
    const ReadElf elf = writeAndRead();
    const std::vector<uint8_t>& data = elf.section(".debug_aranges")->data;
    // The same size as with .text alone: 16 + 8 + 8.
    ASSERT_EQ(data.size(), 32u);
    EXPECT_EQ(ReadElf::u32(data, 0), 28u);
    EXPECT_EQ(ReadElf::u32(data, 20), 24u);
}

TEST_F(DebugInfo, LlvmDwarfdumpReadsTheCompileUnit) {
    writeAndRead({});
    const RunResult result = runCommand("llvm-dwarfdump --debug-info " + shellQuote(objectPath), folder.path());
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    // The error stream is searched as well as the exit status, so a complaint counts even if the
    // tool ends with status 0.
    EXPECT_EQ(result.errorOutput.find("error"), std::string::npos) << result.errorOutput;
    EXPECT_NE(result.output.find("DW_AT_producer\t(\"Corvanta Ltd. Assembly\")"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("DW_AT_name\t(\"unit.s\")"), std::string::npos) << result.output;
    const RunResult raw = runCommand("readelf --debug-dump=rawline,info,abbrev,aranges " + shellQuote(objectPath),
                                     folder.path());
    EXPECT_EQ(raw.status, 0) << raw.errorOutput;
    EXPECT_EQ(raw.errorOutput.find("Error"), std::string::npos) << raw.errorOutput;
}

}  // namespace

// The debugging information of objects assembled by the real binary, as the
// standard DWARF readers decode it: the "-g" compile unit, its line table,
// abbreviations and address ranges, and the line table and call frames that
// compiler output carries through ".file", ".loc" and ".cfi_startproc".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

bool toolInstalled(const std::string& tool) {
    return runCommand("command -v " + tool + " >/dev/null", std::filesystem::temp_directory_path()).status == 0;
}

// The lines a reader prints on standard error, but for its notes about the
// target's relocation types, which it cannot know.
std::string complaintsBesidesRelocationTypes(const std::string& errorOutput) {
    std::istringstream lines(errorOutput);
    std::string complaints;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("unable to apply unsupported reloc type") != std::string::npos) continue;
        if (line.find("failed to compute relocation: Unknown") != std::string::npos) continue;
        complaints += line + "\n";
    }
    return complaints;
}

// Runs a reader over the object and expects it to decode everything.
std::string decode(const std::string& commandLine, const std::filesystem::path& folder) {
    const RunResult result = runCommand(commandLine, folder);
    EXPECT_EQ(result.status, 0) << commandLine << "\n" << result.errorOutput;
    EXPECT_EQ(complaintsBesidesRelocationTypes(result.errorOutput), "") << commandLine;
    return result.output;
}

struct LineTableRow {
    uint32_t address;
    uint32_t line;
    uint32_t file;
    std::string flags;
    bool operator==(const LineTableRow& other) const {
        return std::tie(address, line, file, flags) == std::tie(other.address, other.line, other.file, other.flags);
    }
};

std::ostream& operator<<(std::ostream& out, const LineTableRow& row) {
    return out << "{" << row.address << ", line " << row.line << ", file " << row.file << ", " << row.flags << "}";
}

// The rows of the line-table listing of llvm-dwarfdump.
std::vector<LineTableRow> lineTableRows(const std::string& listing) {
    static const std::regex rowPattern(R"(^0x([0-9a-f]+)\s+(\d+)\s+\d+\s+(\d+)\s+\d+\s+\d+\s*(.*)$)");
    std::vector<LineTableRow> rows;
    std::istringstream lines(listing);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, match, rowPattern)) continue;
        rows.push_back({static_cast<uint32_t>(std::stoul(match[1], nullptr, 16)),
                        static_cast<uint32_t>(std::stoul(match[2])), static_cast<uint32_t>(std::stoul(match[3])),
                        match[4]});
    }
    return rows;
}

// A hand-written program over two code sections and an included file, with
// a data section that takes no part in the line table or the address ranges.
class DebugObject : public ::testing::Test {
protected:
    void SetUp() override {
        if (!toolInstalled("readelf") || !toolInstalled("llvm-dwarfdump"))
            GTEST_SKIP() << "readelf or llvm-dwarfdump is not installed";
        folder.write("main.s",
                     ".code\n"                  // 1
                     "IAU.ADD I1, I2, I3\n"     // 2: S.text 0
                     "IAU.SUB I1, I2, I3\n"     // 3: S.text 4
                     ".include \"inc/part.s\"\n"  // 4
                     "IAU.ADD I1, I2, I3\n"     // 5: S.text 16
                     ".code .text2\n"           // 6
                     "IAU.ADD I1, I2, I3\n"     // 7: S.text2 0
                     "IAU.SUB I1, I2, I3\n"     // 8: S.text2 4
                     ".data\n"
                     ".word 3\n");
        folder.write("inc/part.s",
                     "IAU.ADD I1, I2, I3\n"     // 1: S.text 8
                     "IAU.SUB I1, I2, I3\n");   // 2: S.text 12
        const RunResult run = runAssembler({"-g", "-a", "main.s"}, folder.path());
        ASSERT_EQ(run.status, 0) << run.output;
        elf = readElf(readFileBytes(folder / "main.o"));
    }

    // The relocations of a section as (offset, symbol name or section name, addend).
    std::vector<std::tuple<uint32_t, std::string, int32_t>> relocations(const std::string& rela) const {
        std::vector<std::tuple<uint32_t, std::string, int32_t>> entries;
        for (const ReadRela& entry : elf.relas(rela)) {
            const ReadSymbol& symbol = elf.symbols.at(entry.symbol);
            const std::string name = symbol.type() == 3 ? elf.sections.at(symbol.shndx).name : symbol.name;
            EXPECT_EQ(entry.type, 208u) << rela;
            entries.emplace_back(entry.offset, name, entry.addend);
        }
        return entries;
    }

    TempFolder folder;
    ReadElf elf;
};

TEST_F(DebugObject, StandardReadersDecodeEveryDebugSection) {
    decode("readelf --debug-dump=rawline,info,abbrev,aranges main.o", folder.path());
    const std::string dump = decode("llvm-dwarfdump --debug-info --debug-line main.o", folder.path());
    EXPECT_NE(dump.find("DW_TAG_compile_unit"), std::string::npos) << dump;
}

TEST_F(DebugObject, CompileUnitNamesProducerLanguageFileAndDirectory) {
    const ReadSection* info = elf.section(".debug_info");
    ASSERT_NE(info, nullptr);
    const std::string directory = std::filesystem::canonical(folder.path()).string();
    std::vector<uint8_t> expected = {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 4, 1};
    for (char c : std::string("Corvanta Ltd. Assembly")) expected.push_back(static_cast<uint8_t>(c));
    expected.insert(expected.end(), {0, 0x0C, 0x00, 'm', 'a', 'i', 'n', '.', 's', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (char c : directory) expected.push_back(static_cast<uint8_t>(c));
    expected.push_back(0);
    const uint32_t unitLength = static_cast<uint32_t>(expected.size()) - 4;
    expected[0] = static_cast<uint8_t>(unitLength);
    expected[1] = static_cast<uint8_t>(unitLength >> 8);
    EXPECT_EQ(info->data, expected);
    const uint32_t statementList = 12 + 23 + 2 + 7 + 4;
    const std::vector<std::tuple<uint32_t, std::string, int32_t>> links = {{6, ".debug_abbrev", 0},
                                                                           {statementList, ".debug_line", 0}};
    EXPECT_EQ(relocations(".rela.debug_info"), links);

    const std::string dump = decode("llvm-dwarfdump --debug-info main.o", folder.path());
    EXPECT_NE(dump.find("DW_AT_producer\t(\"Corvanta Ltd. Assembly\")"), std::string::npos) << dump;
    EXPECT_NE(dump.find("DW_AT_name\t(\"main.s\")"), std::string::npos) << dump;
    EXPECT_NE(dump.find("DW_AT_comp_dir\t(\"" + directory + "\")"), std::string::npos) << dump;
    EXPECT_NE(dump.find("version = 0x0002"), std::string::npos) << dump;
}

TEST_F(DebugObject, AbbreviationsDescribeTheOneCompileUnit) {
    const ReadSection* abbrev = elf.section(".debug_abbrev");
    ASSERT_NE(abbrev, nullptr);
    const std::vector<uint8_t> expected = {0x01, 0x11, 0x00, 0x25, 0x08, 0x13, 0x05, 0x03, 0x08,
                                           0x11, 0x01, 0x10, 0x06, 0x1B, 0x08, 0x00, 0x00, 0x00};
    EXPECT_EQ(abbrev->data, expected);
}

// Each code section with its whole byte count; the data section is left out.
// With two ranges the unit is 40 bytes and nothing follows it: bytes after
// it would be read as a further unit's header.
TEST_F(DebugObject, AddressRangesCoverEachCodeSection) {
    const ReadSection* aranges = elf.section(".debug_aranges");
    const ReadSection* text = elf.section("S.text");
    const ReadSection* text2 = elf.section("S.text2");
    ASSERT_NE(aranges, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text2, nullptr);
    ASSERT_EQ(text->size, 20u);
    ASSERT_EQ(aranges->data.size(), 40u);
    EXPECT_EQ(ReadElf::u32(aranges->data, 0), 36u);
    EXPECT_EQ(ReadElf::u16(aranges->data, 4), 2);
    EXPECT_EQ(aranges->data[10], 4);
    EXPECT_EQ(aranges->data[11], 0);
    EXPECT_EQ(ReadElf::u32(aranges->data, 16), 0u);
    EXPECT_EQ(ReadElf::u32(aranges->data, 20), text->size);
    EXPECT_EQ(ReadElf::u32(aranges->data, 24), 0u);
    EXPECT_EQ(ReadElf::u32(aranges->data, 28), text2->size);
    for (size_t at = 32; at < 40; ++at) EXPECT_EQ(aranges->data[at], 0) << at;
    const std::vector<std::tuple<uint32_t, std::string, int32_t>> links = {
        {6, ".debug_info", 0}, {16, "S.text", 0}, {24, "S.text2", 0}};
    EXPECT_EQ(relocations(".rela.debug_aranges"), links);
}

// Every instruction line has its row at its bundle's address; a new
// sequence, its address relocated against the section, starts whenever the
// file or the section changes.
TEST_F(DebugObject, LineTableMapsEveryInstructionToItsLine) {
    const std::string dump = decode("llvm-dwarfdump --debug-line main.o", folder.path());
    const std::vector<LineTableRow> expected = {
        {0, 2, 1, "is_stmt"},  {4, 3, 1, "is_stmt"},  {4, 3, 1, "is_stmt end_sequence"},
        {8, 1, 2, "is_stmt"},  {12, 2, 2, "is_stmt"}, {12, 2, 2, "is_stmt end_sequence"},
        {16, 5, 1, "is_stmt"}, {16, 5, 1, "is_stmt end_sequence"},
        {0, 7, 1, "is_stmt"},  {4, 8, 1, "is_stmt"},  {4, 8, 1, "is_stmt end_sequence"}};
    EXPECT_EQ(lineTableRows(dump), expected) << dump;
    EXPECT_NE(dump.find("name: \"main.s\"\n      dir_index: 0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("name: \"part.s\"\n      dir_index: 1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("include_directories[  1] = \"inc\""), std::string::npos) << dump;

    // Each relocated address stands right after its DW_LNE_set_address.
    const ReadSection* line = elf.section(".debug_line");
    ASSERT_NE(line, nullptr);
    const auto entries = relocations(".rela.debug_line");
    ASSERT_EQ(entries.size(), 4u);
    const char* sections[] = {"S.text", "S.text", "S.text", "S.text2"};
    for (size_t i = 0; i < entries.size(); ++i) {
        const uint32_t at = std::get<0>(entries[i]);
        ASSERT_GE(at, 3u);
        EXPECT_EQ(std::vector<uint8_t>(line->data.begin() + at - 3, line->data.begin() + at),
                  (std::vector<uint8_t>{0, 5, 2}));
        EXPECT_EQ(ReadElf::u32(line->data, at), 0u);
        EXPECT_EQ(std::get<1>(entries[i]), sections[i]);
        EXPECT_EQ(std::get<2>(entries[i]), 0);
    }
}

// A build tree can lie deeper than any buffer guessed in advance: the
// compilation directory is the whole current folder, however long, so that
// a debugger finds the relative source name under it.
TEST(DebugCompilationDirectory, IsTheWholeCurrentFolderHoweverLong) {
    if (!toolInstalled("llvm-dwarfdump")) GTEST_SKIP() << "llvm-dwarfdump is not installed";
    TempFolder folder;
    const std::string top = std::filesystem::canonical(folder.path()).string();
    const size_t DEEP_LENGTH = 300;
    // One component holds at most 255 bytes.
    const size_t LONGEST_COMPONENT = 255;
    std::filesystem::path deep = top;
    ASSERT_LT(top.size() + 2, DEEP_LENGTH);
    while (deep.string().size() < DEEP_LENGTH) {
        // A component is never empty: the last one takes what the others leave.
        const size_t left = DEEP_LENGTH - deep.string().size() - 1;
        deep /= std::string(left <= LONGEST_COMPONENT ? left : std::min(LONGEST_COMPONENT, left - 2), 'd');
    }
    ASSERT_EQ(deep.string().size(), DEEP_LENGTH);
    std::filesystem::create_directories(deep);
    writeWholeFile(deep / "a.s", ".code\nIAU.ADD I1, I2, I3\n");
    const RunResult run = runAssembler({"-g", "a.s"}, deep);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string dump = decode("llvm-dwarfdump --debug-info a.o", deep);
    static const std::regex directoryPattern("DW_AT_comp_dir\\s*\\(\"([^\"]*)\"\\)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(dump, match, directoryPattern)) << dump;
    EXPECT_EQ(match[1].str(), deep.string());
}

// Compiler output: a file table from ".file", rows from ".loc" with their
// statement flags, two functions each starting a sequence at its own
// relocated symbol, and a call-frame description per procedure.
class CompilerDebugObject : public ::testing::Test {
protected:
    void SetUp() override {
        if (!toolInstalled("readelf") || !toolInstalled("llvm-dwarfdump"))
            GTEST_SKIP() << "readelf or llvm-dwarfdump is not installed";
        folder.write("prog.s",
                     ".file \"prog.c\"\n"
                     ".code .text\n"
                     ".global f\n"
                     ".Lfunc_begin0:\n"
                     "f:\n"
                     ".file 1 \"src/prog.c\"\n"
                     ".loc 1 3 0\n"
                     ".cfi_startproc\n"
                     "IAU.ADD I1, I2, I3\n"
                     ".loc 1 4 0 prologue_end\n"
                     ".cfi_def_cfa_offset 16\n"
                     "IAU.SUB I1, I2, I3\n"
                     ".loc 1 5 0 is_stmt 0\n"
                     "IAU.SUB I1, I2, I3\n"
                     ".loc 1 6 0 is_stmt 0\n"
                     "IAU.SUB I1, I2, I3\n"
                     ".loc 1 7 0 is_stmt 1\n"
                     "BRU.JMP I30\n"
                     "NOP 6\n"
                     ".Lfunc_end0:\n"
                     ".cfi_endproc\n"
                     ".global g\n"
                     ".Lfunc_begin1:\n"
                     "g:\n"
                     ".loc 1 10 0\n"
                     ".cfi_startproc\n"
                     "IAU.ADD I1, I2, I3\n"
                     ".loc 1 11 0 prologue_end\n"
                     "BRU.JMP I30\n"
                     "NOP 6\n"
                     ".Lfunc_end1:\n"
                     ".cfi_endproc\n");
        const RunResult run = runAssembler({"-a", "prog.s"}, folder.path());
        ASSERT_EQ(run.status, 0) << run.output;
        elf = readElf(readFileBytes(folder / "prog.o"));
    }
    TempFolder folder;
    ReadElf elf;
};

TEST_F(CompilerDebugObject, OnlyTheLineTableAndTheFramesAreWritten) {
    EXPECT_NE(elf.section(".debug_line"), nullptr);
    EXPECT_NE(elf.section(".debug_frame"), nullptr);
    EXPECT_EQ(elf.section(".debug_info"), nullptr);
    EXPECT_EQ(elf.section(".debug_abbrev"), nullptr);
    EXPECT_EQ(elf.section(".debug_aranges"), nullptr);
    decode("readelf --debug-dump=rawline,frames prog.o", folder.path());
}

// "is_stmt 0" clears the statement flag for the rows that follow until
// "is_stmt 1" sets it again; the second function's sequence starts after
// the end of the first one.
TEST_F(CompilerDebugObject, LineTableFollowsTheLocRows) {
    const std::string dump = decode("llvm-dwarfdump --debug-line prog.o", folder.path());
    const std::vector<LineTableRow> rows = lineTableRows(dump);
    ASSERT_GE(rows.size(), 8u) << dump;
    const std::vector<LineTableRow> firstFunction = {
        {0, 3, 1, "is_stmt"}, {4, 4, 1, "is_stmt prologue_end"}, {8, 5, 1, ""},
        {12, 6, 1, ""},       {16, 7, 1, "is_stmt"},             {20, 7, 1, "is_stmt end_sequence"},
        {20, 10, 1, "is_stmt"}, {24, 11, 1, "is_stmt prologue_end"}};
    EXPECT_EQ(std::vector<LineTableRow>(rows.begin(), rows.begin() + 8), firstFunction) << dump;
    EXPECT_NE(rows.back().flags.find("end_sequence"), std::string::npos);
    EXPECT_NE(dump.find("include_directories[  1] = \"src\""), std::string::npos) << dump;

    // Each function's sequence starts at an address relocated against its
    // FUNC symbol.
    const ReadSection* line = elf.section(".debug_line");
    ASSERT_NE(line, nullptr);
    const std::vector<ReadRela> relas = elf.relas(".rela.debug_line");
    ASSERT_EQ(relas.size(), 2u);
    const char* functions[] = {"f", "g"};
    for (size_t i = 0; i < 2; ++i) {
        const ReadSymbol& symbol = elf.symbols.at(relas[i].symbol);
        EXPECT_EQ(symbol.name, functions[i]);
        EXPECT_EQ(symbol.type(), 2);
        EXPECT_EQ(relas[i].type, 208u);
        EXPECT_EQ(relas[i].addend, 0);
        const uint32_t at = relas[i].offset;
        ASSERT_GE(at, 3u);
        EXPECT_EQ(std::vector<uint8_t>(line->data.begin() + at - 3, line->data.begin() + at),
                  (std::vector<uint8_t>{0, 5, 2}));
        EXPECT_EQ(ReadElf::u32(line->data, at), symbol.value);
    }
    EXPECT_EQ(elf.symbol("g")->value, 20u);
}

// One common entry of 91 bytes with the target's initial rules, then one
// description per procedure; the last one is padded to a multiple of 4.
TEST_F(CompilerDebugObject, FramesHoldTheCommonEntryAndOneDescriptionPerProcedure) {
    const ReadSection* frame = elf.section(".debug_frame");
    ASSERT_NE(frame, nullptr);
    std::vector<uint8_t> cie = {87, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 0, 4, 0, 1, 0x7F, 30,
                                0x0C, 19, 0, 0x15, 19, 0};
    for (uint8_t reg = 11; reg <= 31; ++reg) {
        if (reg != 19 && reg != 30) cie.insert(cie.end(), {0x08, reg});
    }
    for (uint8_t reg = 48; reg <= 63; ++reg) cie.insert(cie.end(), {0x08, reg});
    ASSERT_EQ(cie.size(), 91u);
    ASSERT_GT(frame->data.size(), cie.size());
    EXPECT_EQ(std::vector<uint8_t>(frame->data.begin(), frame->data.begin() + 91), cie);
    EXPECT_EQ(frame->data.size() % 4, 0u);

    // Each description: its CIE pointer against the section itself, its
    // initial location against the code section at the function's offset,
    // and its address range.
    const std::vector<ReadRela> relas = elf.relas(".rela.debug_frame");
    ASSERT_EQ(relas.size(), 4u);
    const int frameIndex = elf.sectionIndex(".debug_frame");
    const int textIndex = elf.sectionIndex("S.text");
    uint32_t at = 91;
    const uint32_t starts[] = {0, 20};
    const uint32_t ranges[] = {20, 8};
    for (size_t i = 0; i < 2; ++i) {
        const uint32_t length = ReadElf::u32(frame->data, at);
        EXPECT_EQ(relas[2 * i].offset, at + 4);
        EXPECT_EQ(elf.symbols.at(relas[2 * i].symbol).shndx, frameIndex);
        EXPECT_EQ(relas[2 * i].addend, 0);
        EXPECT_EQ(relas[2 * i + 1].offset, at + 8);
        EXPECT_EQ(elf.symbols.at(relas[2 * i + 1].symbol).shndx, textIndex);
        EXPECT_EQ(relas[2 * i + 1].addend, static_cast<int32_t>(starts[i]));
        EXPECT_EQ(ReadElf::u32(frame->data, at + 12), ranges[i]);
        at += 4 + length;
    }
    EXPECT_EQ(at, frame->data.size());

    const std::string dump = decode("llvm-dwarfdump --debug-frame prog.o", folder.path());
    EXPECT_NE(dump.find("Return address column: 30"), std::string::npos) << dump;
    size_t descriptions = 0;
    for (size_t found = dump.find(" FDE "); found != std::string::npos; found = dump.find(" FDE ", found + 1))
        ++descriptions;
    EXPECT_EQ(descriptions, 2u) << dump;
}

}  // namespace

// The table dump tool: "enc" prints the encoding rows as the platform builds
// them, "res" the analyzer's resource rows in build order. Checked by running
// the built tool, against the counts and layout the generation-A tables have.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

struct DumpRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string errorOutput;
};

static DumpRun runTableDump(const std::string& arguments) {
    const std::filesystem::path tool = std::filesystem::path(CORVASM_BINARY).parent_path() / "tabledump";
    DumpRun dump;
    if (!std::filesystem::exists(tool)) {
        dump.errorOutput = "tool not built: " + tool.string();
        return dump;
    }
    TempFolder folder;
    const RunResult run = runCommand(shellQuote(tool.string()) + " " + arguments, folder.path());
    dump.status = run.status;
    dump.errorOutput = run.errorOutput;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) dump.lines.push_back(line);
    return dump;
}

static std::string mnemonicOfRow(const std::string& line) { return line.substr(0, line.find(' ')); }

// The unit block of a resource row: the mnemonic before its first point.
static std::string unitOfRow(const std::string& line) {
    const std::string mnemonic = mnemonicOfRow(line);
    return mnemonic.substr(0, mnemonic.find('.'));
}

// The usages of a "res" line: the fields after MNEMONIC "SIG" 0xFLAGS.
static std::vector<std::string> usagesOf(const std::string& line) {
    const size_t closing = line.find('"', line.find('"') + 1);
    std::istringstream rest(line.substr(closing + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(field);
    fields.erase(fields.begin());  // the flags
    return fields;
}

TEST(TableDumpTool, EncodingRowsOfGenerationAInBuildOrder) {
    const DumpRun dump = runTableDump("enc cv6392");
    ASSERT_EQ(dump.status, 0) << dump.errorOutput;
    ASSERT_EQ(dump.lines.size(), 1492u);
    EXPECT_EQ(dump.lines[0], "NOP D:7:8");
    EXPECT_EQ(dump.lines[1], "BRU.BRA BS:1:8 0X:0:14 D:199:10");
    EXPECT_EQ(dump.lines[13], "BRU.RPI X:0:8 0x:1:5 IR:0:5 D:647:10");
    EXPECT_EQ(dump.lines[14], "BRU.RPI D:0:5 X:0:8 IR:0:5 D:647:10");
    EXPECT_EQ(dump.lines[20], "BRU.SWP BS:1:8 IW:0:5 D:583:11");
    // The CMU rows follow the BRU rows; the last row of the table is VAU.XOR.
    EXPECT_EQ(mnemonicOfRow(dump.lines[21]), "CMU.ALIGNVEC");
    EXPECT_EQ(dump.lines.back(), "VAU.XOR VR:2:5 VW:0:5 VR:1:5 D:6691:13");
    std::set<std::string> mnemonics;
    for (const std::string& line : dump.lines) mnemonics.insert(mnemonicOfRow(line));
    EXPECT_EQ(mnemonics.size(), 1118u);
}

TEST(TableDumpTool, ResourceRowsOfGenerationAInBuildOrder) {
    const DumpRun dump = runTableDump("res cv6392");
    ASSERT_EQ(dump.status, 0) << dump.errorOutput;
    ASSERT_EQ(dump.lines.size(), 1460u);
    EXPECT_EQ(dump.lines[0], "NOP \"\" 0x2 1,1,1,0,0");
    EXPECT_EQ(dump.lines[1], "BRU.NOP \"\" 0x2 1,1,1,0,0");
    EXPECT_EQ(dump.lines[2], "BRU.INC \"\" 0x2 1,1,1,0,0");
    EXPECT_EQ(mnemonicOfRow(dump.lines[260]), "CMU.ALIGNVEC");

    // Unit blocks by position, and the usages each unit's rows hold.
    struct Block {
        const char* unit;
        size_t first, last;
    };
    static const Block blocks[] = {
        {"NOP", 0, 0},       {"BRU", 1, 2},       {"PEU", 3, 56},       {"BRU", 57, 74},
        {"VAU", 75, 259},    {"CMU", 260, 260},   {"VAU", 261, 300},    {"SAU", 301, 594},
        {"IAU", 595, 659},   {"LSU0", 660, 916},  {"LSU1", 917, 1173},  {"CMU", 1174, 1459},
    };
    for (const Block& block : blocks) {
        for (size_t row = block.first; row <= block.last; ++row) {
            ASSERT_EQ(unitOfRow(dump.lines[row]), block.unit) << "row " << row << ": " << dump.lines[row];
        }
    }
    static const std::map<std::string, size_t> usagesPerUnit = {
        {"NOP", 1},     {"BRU", 64},    {"PEU", 103},   {"VAU", 1403}, {"SAU", 2001},
        {"IAU", 475},   {"LSU0", 1514}, {"LSU1", 1514}, {"CMU", 1727},
    };
    std::map<std::string, size_t> counted;
    std::set<std::string> mnemonics, signatures;
    size_t usages = 0;
    for (const std::string& line : dump.lines) {
        const size_t n = usagesOf(line).size();
        counted[unitOfRow(line)] += n;
        usages += n;
        mnemonics.insert(mnemonicOfRow(line));
        signatures.insert(line.substr(line.find('"'), line.find('"', line.find('"') + 1) - line.find('"') + 1));
    }
    EXPECT_EQ(counted, usagesPerUnit);
    EXPECT_EQ(usages, 8802u);
    EXPECT_EQ(mnemonics.size(), 1107u);
    EXPECT_EQ(signatures.size(), 38u);
}

TEST(TableDumpTool, RefusesWhatItCannotDump) {
    struct Case {
        const char* arguments;
        int status;
    };
    static const Case cases[] = {
        {"res cv9999", 1},
        {"enc cv9999", 1},
        {"tables cv6392", 2},
        {"res", 2},
        {"", 2},
    };
    for (const Case& c : cases) {
        const DumpRun dump = runTableDump(c.arguments);
        EXPECT_EQ(dump.status, c.status) << c.arguments;
        EXPECT_TRUE(dump.lines.empty()) << c.arguments;
        EXPECT_FALSE(dump.errorOutput.empty()) << c.arguments;
    }
}

// The generation-B rows serve every chip of the generation, whatever its core
// variant. The last plain copy with a further operand writes an integer
// register pair (extent 1) through the two write ports of a pair.
TEST(TableDumpTool, ResourceRowOfTheSixtyFourBitCopyToAnIntegerPair) {
    for (const char* chip : {"cv6712", "cv6752", "cv6752-nn"}) {
        const DumpRun dump = runTableDump(std::string("res ") + chip);
        ASSERT_EQ(dump.status, 0) << chip << ": " << dump.errorOutput;
        ASSERT_EQ(dump.lines.size(), 2675u) << chip;
        EXPECT_EQ(dump.lines[150],
                  "CMU.CP.64 \"vii\" 0x10000 -1,15,3,0,0 -1,1,2,0,0 -1,0,2,0,0 7,7,1,0,0 589,589,1,0,0 "
                  "571,571,1,0,0 570,570,1,0,0 569,569,1,0,0")
            << chip;
        EXPECT_EQ(dump.lines[151],
                  "CMU.CP.64 \"ivi\" 0x10000 -1,1,3,0,0 -1,15,2,0,0 -1,0,2,0,0 7,7,1,0,0 579,579,1,0,0 "
                  "577,577,1,0,0 585,585,1,0,0 574,574,1,0,0")
            << chip;
    }
}

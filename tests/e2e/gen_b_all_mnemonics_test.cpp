// One instruction of every generation-B mnemonic, with operands made up from
// the field kinds of the mnemonic's first row in the chip's table, assembled
// by the real binary on cv6712, cv6752 and the cv6752 "nn" core with the code
// analyzer on. Nothing may fail; the only warnings allowed are the analyzer's
// "not configured" warning, exactly for the mnemonics listed below as having
// encoding rows but no analyzer row, and, on the "nn" core, the swizzle
// warning (that core has no instruction that reads a whole vector register).
// Each unit word read back from the object must be the one the row's fields
// give. With -a no mnemonic draws the analyzer warning, and on the "nn" core
// every mnemonic its table drops is refused as an invalid operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/instr_resource_table.h"
#include "assembler/platforms.h"
#include "support/bundle_reader.h"
#include "support/elf_reader.h"
#include "support/generated_lines.h"
#include "support/run_binary.h"

namespace gen_b_all_mnemonics {

// Mnemonics that have encoding rows but no row in the generation-B analyzer
// table: each use draws warning 35 unless -a is given.
const std::set<std::string> kWithoutAnalyzerRow = {
    // BRU, CMU, IAU and LSU0 families.
    "CMU.TSTB", "CMU.SETB", "CMU.CLRB", "CMU.INVB", "CMU.VTSTB", "CMU.VSETB", "CMU.VCLRB", "CMU.VINVB",
    "CMU.CMIIABS.U8", "CMU.CMIIABS.U16", "CMU.CMIIABS.U32", "CMU.CPIT.OR", "CMU.CPIT.END", "CMU.SHFL",
    "CMU.CP.32.F32.F32", "CMU.CP.32.I32.I32", "CMU.CP.32.U32.U32", "CMU.CP.32.F16.F16", "CMU.CP.32.I16.I16",
    "CMU.CP.32.U16.U16", "CMU.CP.64.F16.F16", "CMU.CP.64.I16.I16", "CMU.CP.64.U16.U16", "CMU.CP.16.I16.U8FS",
    "CMU.CP.16.U16.U8FS", "CMU.CP.32.I16.U8FS", "CMU.CP.32.U16.U8FS", "CMU.CP.32.U8F.I16", "CMU.CP.32.U8F.U16",
    "CMU.CP.64.U8F.I16", "CMU.CP.64.U8F.U16", "LSU0.ST.16.F32.F16", "LSU0.ST.16.I32.I16", "LSU0.ST.16.I32.I16S",
    // LSU1, PEU, SAU and VAU families.
    "LSU1.ST.16.F32.F16", "LSU1.ST.16.I32.I16", "LSU1.ST.16.I32.I16S", "SAU.ACCP.U8F", "SAU.ACCPZ.U8F",
    "SAU.ACCPW.U8F",
};

using generated_lines::GeneratedLine;
using generated_lines::generateLine;

// A swizzle wants an instruction of its target unit with a vector-register
// input in its pipe; the partner is put in front of it. (A CMU copy would not
// do: the swizzles may not share a pipe with one.)
std::string swizzlePartner(const std::string& mnemonic) {
    const size_t at = mnemonic.find(".SWZ");
    if (at == std::string::npos || mnemonic.rfind("SAU", 0) == 0) return "";
    size_t letter = at + 4;
    if (mnemonic[letter] == 'M') ++letter;
    switch (mnemonic[letter]) {
        case 'C': return "CMU.MAX.I32 V1, V2, V3 || ";
        case 'S': return "SAU.SUMX.I32 I1, V2 || ";
        case 'V': return "VAU.ADD.I32 V1, V2, V3 || ";
        default: return "";
    }
}

char swizzleUnitLetter(const std::string& mnemonic) {
    const size_t at = mnemonic.find(".SWZ");
    if (at == std::string::npos || mnemonic.rfind("SAU", 0) == 0) return 0;
    size_t letter = at + 4;
    if (mnemonic[letter] == 'M') ++letter;
    return mnemonic[letter];
}

// One line per mnemonic, from its first row in table order; the mnemonics
// with an analyzer row come first, so that a rowless one, which ends the
// analysis, leaves every other instruction analysed.
std::vector<GeneratedLine> linesOf(const EncodingTable& table, const std::set<std::string>& analyzed,
                                   bool withPartners) {
    std::vector<GeneratedLine> lines;
    std::set<std::string> seen;
    for (const EncodingEntry& row : table) {
        if (row.mnemonic == "NOP" || !seen.insert(row.mnemonic).second) continue;
        lines.push_back(generateLine(row));
        if (withPartners) lines.back().text = swizzlePartner(row.mnemonic) + lines.back().text;
    }
    std::stable_partition(lines.begin(), lines.end(),
                          [&](const GeneratedLine& line) { return analyzed.count(line.mnemonic) != 0; });
    return lines;
}

const std::set<std::string>& analyzerMnemonics() {
    static const std::set<std::string> mnemonics = [] {
        std::set<std::string> names;
        for (const InstrResourceRecord& row : makeResourceRecordsGenB()) names.insert(row.mnemonic);
        return names;
    }();
    return mnemonics;
}

struct ChipCase {
    const char* chip;
    EncodingTable (*table)();
    size_t mnemonics;  // NOP not counted
    bool vectorUnit;
};

void PrintTo(const ChipCase& chipCase, std::ostream* out) { *out << chipCase.chip; }

// The source: a loop label with one NOP bundle in its delay slots, then every
// line, each followed by a 16-cycle NOP that drains its delay slots and
// latencies and keeps it alone in its bundle. Fills the source line number of
// every generated line.
std::string sourceOf(const std::vector<GeneratedLine>& lines, std::map<uint32_t, size_t>& lineOf) {
    std::string text = ".code\nloop:\nNOP\nNOP 16\n";
    uint32_t number = 5;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i].text + "\nNOP 16\n";
        lineOf[number] = i;
        number += 2;
    }
    return text;
}

class GenBAllMnemonics : public ::testing::TestWithParam<ChipCase> {};

TEST_P(GenBAllMnemonics, AssembleToTheirFirstRowsWordsWithTheAnalyzerOn) {
    const ChipCase& chip = GetParam();
    const std::vector<GeneratedLine> lines = linesOf(chip.table(), analyzerMnemonics(), chip.vectorUnit);
    ASSERT_EQ(lines.size(), chip.mnemonics);
    for (const GeneratedLine& line : lines) EXPECT_TRUE(line.ok) << "cannot make operands for " << line.mnemonic;

    std::map<uint32_t, size_t> lineOf;
    TempFolder folder;
    folder.write("all.s", sourceOf(lines, lineOf));
    const RunResult run = runAssembler({std::string("-cv:") + chip.chip, "-keepOutput", "all.s"}, folder.path());

    static const std::regex located(
        R"(^corvAsm: (ERROR|WARNING ([0-9]+)|INFO|NOTE): (.*) in file <[^>]*> at line ([0-9]+)$)");
    static const std::regex notConfigured(
        R"(^Implementation limitation: instruction (\S+) not configured in analyzer table$)");
    static const std::regex noVectorInput(R"(^(\S+) has no effect in pipe\. There is no (\S+) operation with VRF input$)");
    std::set<std::string> warned;
    std::set<std::string> ineffectiveSwizzles;
    std::string summary;
    std::istringstream output(run.output);
    std::smatch match, inner;
    for (std::string text; std::getline(output, text);) {
        if (text.rfind("corvAsm: INFO: File <all.s> assembled", 0) == 0) {
            summary = text;
            continue;
        }
        const bool isLocated = std::regex_match(text, match, located);
        const uint32_t number = isLocated ? static_cast<uint32_t>(std::stoul(match[4])) : 0;
        const std::string where = lineOf.count(number) ? lines[lineOf[number]].text : "line " + std::to_string(number);
        const std::string message = isLocated ? std::string(match[3]) : text;
        if (isLocated && match[2] == "35" && std::regex_match(message, inner, notConfigured)) {
            EXPECT_TRUE(warned.insert(inner[1]).second) << inner[1] << " warned twice";
            EXPECT_EQ(lines[lineOf[number]].mnemonic, inner[1]) << where;
        } else if (!chip.vectorUnit && isLocated && match[2] == "43" &&
                   std::regex_match(message, inner, noVectorInput)) {
            ineffectiveSwizzles.insert(inner[1]);
        } else {
            ADD_FAILURE() << where << ": " << text;
        }
    }
    std::set<std::string> expectedWarned, expectedSwizzles;
    for (const GeneratedLine& line : lines) {
        if (kWithoutAnalyzerRow.count(line.mnemonic)) expectedWarned.insert(line.mnemonic);
        if (!chip.vectorUnit && swizzleUnitLetter(line.mnemonic)) expectedSwizzles.insert(line.mnemonic);
    }
    EXPECT_EQ(warned, expectedWarned);
    EXPECT_EQ(ineffectiveSwizzles, expectedSwizzles);
    EXPECT_EQ(summary, "corvAsm: INFO: File <all.s> assembled successfully with " +
                           std::to_string(expectedWarned.size() + expectedSwizzles.size()) + " warning(s)");
    EXPECT_EQ(run.status, 0);

    // Words: the loop NOP and its NOP 16, then one bundle and one NOP 16 per
    // line.
    ASSERT_TRUE(folder.exists("all.o")) << run.output;
    generated_lines::expectLineWords(folder.read("all.o"), generationBUnitWidths(), lines);
}

// With -a there is no analyzer look-up, so no mnemonic draws warning 35.
TEST_P(GenBAllMnemonics, NoAnalyzerWarningWithoutTheAnalyzer) {
    const ChipCase& chip = GetParam();
    const std::vector<GeneratedLine> lines = linesOf(chip.table(), analyzerMnemonics(), chip.vectorUnit);
    std::map<uint32_t, size_t> lineOf;
    TempFolder folder;
    folder.write("all.s", sourceOf(lines, lineOf));
    const RunResult run = runAssembler({std::string("-cv:") + chip.chip, "-a", "all.s"}, folder.path());
    if (chip.vectorUnit) {
        EXPECT_EQ(run.output, "");
    } else {
        // Only the swizzles' warnings.
        std::istringstream output(run.output);
        for (std::string text; std::getline(output, text);) {
            const bool swizzleWarning = text.rfind("corvAsm: WARNING 43: ", 0) == 0;
            const bool summary = text.rfind("corvAsm: INFO: File <all.s> assembled successfully with ", 0) == 0;
            EXPECT_TRUE(swizzleWarning || summary) << text;
        }
    }
    EXPECT_EQ(run.status, 0);
}

// 1,452 mnemonics besides NOP on both full tables; the "nn" core keeps the
// mnemonics that have a row without a whole vector register.
INSTANTIATE_TEST_SUITE_P(Chips, GenBAllMnemonics,
                         ::testing::Values(ChipCase{"cv6712", makeEncodingTableCv6312, 1452, true},
                                           ChipCase{"cv6752", makeEncodingTableCv6x5x, 1452, true},
                                           ChipCase{"cv6752-nn", makeEncodingTableCv6x5xNN, 907, false}),
                         [](const auto& info) {
                             std::string name = info.param.chip;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// Every mnemonic of the cv6x5x table that the "nn" table drops is refused
// there as an invalid operation, and nothing else is said about it.
TEST(GenBAllMnemonicsNn, DroppedMnemonicsAreInvalidOperations) {
    std::set<std::string> kept;
    for (const EncodingEntry& row : makeEncodingTableCv6x5xNN()) kept.insert(row.mnemonic);
    std::string source = ".code\n";
    std::string expected;
    uint32_t number = 2;
    std::map<std::string, size_t> droppedPerUnit;
    for (const GeneratedLine& line : linesOf(makeEncodingTableCv6x5x(), analyzerMnemonics(), false)) {
        if (kept.count(line.mnemonic)) continue;
        source += line.text + "\n";
        expected += "corvAsm: ERROR: Invalid operation \"" + line.mnemonic + "\" in file <nn.s> at line " +
                    std::to_string(number++) + "\n";
        ++droppedPerUnit[line.mnemonic.substr(0, line.mnemonic.find('.'))];
    }
    const std::map<std::string, size_t> expectedPerUnit = {{"CMU", 99}, {"LSU0", 129}, {"LSU1", 129}, {"SAU", 13}, {"VAU", 175}};
    EXPECT_EQ(droppedPerUnit, expectedPerUnit);
    size_t dropped = 0;
    for (const auto& [unit, count] : droppedPerUnit) dropped += count;
    TempFolder folder;
    folder.write("nn.s", source);
    const RunResult run = runAssembler({"-cv:cv6752-nn", "nn.s"}, folder.path());
    EXPECT_EQ(run.output, expected + "corvAsm: INFO: File <nn.s> assembled with " + std::to_string(dropped) +
                              " error(s), 0 warning(s)\n");
    // The exit status counts the errors, as far as a status can hold them.
    EXPECT_EQ(run.status, static_cast<int>(std::min<size_t>(dropped, 255)));
}

}  // namespace gen_b_all_mnemonics

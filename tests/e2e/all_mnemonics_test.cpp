// One instruction of every generation-A mnemonic, with operands made up from
// the field kinds of its first encoding row, assembled by the real binary with
// the code analyzer on: nothing may fail, the only warning allowed is the
// analyzer's "not configured" warning for the mnemonics it has no row for, and
// each unit word read back from the object must be the one the row's fields
// give for those operands.

#include <gtest/gtest.h>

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
#include "common/instr_resource_record.h"
#include "support/bundle_reader.h"
#include "support/elf_reader.h"
#include "support/generated_lines.h"
#include "support/run_binary.h"

// Mnemonics left out because the assembler refuses their generated line
// although the line is valid; each entry names its fault. Keep it empty.
static const std::set<std::string> knownRefusedMnemonics = {};

using generated_lines::GeneratedLine;
using generated_lines::generateLine;

// A swizzle needs an instruction of its target unit with a vector-register
// input in its pipe, or it draws the swizzle warning.
static std::string swizzlePartner(const std::string& mnemonic) {
    const size_t at = mnemonic.find(".SWZ");
    if (at == std::string::npos) return "";
    size_t letter = at + 4;
    if (mnemonic[letter] == 'M') ++letter;
    switch (mnemonic[letter]) {
        case 'C': return "CMU.CPVV V1, V2 || ";
        case 'S': return "SAU.SUMC I1, V2 || ";
        case 'V': return "VAU.ADD.I32 V1, V2, V3 || ";
        default: return "";
    }
}

class AllMnemonicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Zenthra2Platform platform;
        std::set<std::string> seen;
        for (const EncodingRow& built : platform.rowsAsBuilt()) {
            const EncodingEntry row(std::string(built.mnemonic), builtFieldsOf(built.fields));
            if (!seen.insert(row.mnemonic).second || knownRefusedMnemonics.count(row.mnemonic)) continue;
            lines.push_back(generateLine(row));
        }
        for (const InstrResourceRecord& row : makeResourceRecordsGenA()) analyzerMnemonics.insert(row.mnemonic);
    }

    // The source: a loop label with one NOP bundle in its delay slots, then
    // every line, each followed by a 16-cycle NOP that drains its delay slots
    // and latencies. Answers the source line number of every generated line.
    std::string source(std::map<uint32_t, size_t>& lineOf) const {
        std::string text = ".code\nloop:\nNOP\nNOP 16\n";
        uint32_t number = 5;
        for (size_t i = 0; i < lines.size(); ++i) {
            text += swizzlePartner(lines[i].mnemonic) + lines[i].text + "\nNOP 16\n";
            lineOf[number] = i;
            number += 2;
        }
        return text;
    }

    std::vector<GeneratedLine> lines;
    std::set<std::string> analyzerMnemonics;
};

TEST_F(AllMnemonicsTest, EveryMnemonicAssemblesToItsFirstRowsWord) {
    ASSERT_EQ(lines.size() + knownRefusedMnemonics.size(), 1118u);
    for (const GeneratedLine& line : lines) EXPECT_TRUE(line.ok) << "cannot make operands for " << line.mnemonic;

    std::map<uint32_t, size_t> lineOf;
    TempFolder folder;
    folder.write("all.s", source(lineOf));
    const RunResult run = runAssembler({"-cv:cv6392", "-keepOutput", "all.s"}, folder.path());

    // Messages: only warning 35, and exactly for the mnemonics without an
    // analyzer row.
    static const std::regex located(R"(^corvAsm: (ERROR|WARNING ([0-9]+)|INFO|NOTE): (.*) in file <[^>]*> at line ([0-9]+)$)");
    static const std::regex notConfigured(R"(^Implementation limitation: instruction (\S+) not configured in analyzer table$)");
    std::set<std::string> warned;
    std::istringstream output(run.output);
    std::smatch match, inner;
    for (std::string text; std::getline(output, text);) {
        if (text.rfind("corvAsm: INFO: File <all.s> assembled", 0) == 0) continue;
        const bool isLocated = std::regex_match(text, match, located);
        const uint32_t number = isLocated ? static_cast<uint32_t>(std::stoul(match[4])) : 0;
        const std::string where = lineOf.count(number) ? lines[lineOf[number]].text : "line " + std::to_string(number);
        const std::string message = isLocated ? std::string(match[3]) : text;
        if (isLocated && match[2] == "35" && std::regex_match(message, inner, notConfigured)) {
            warned.insert(inner[1]);
            EXPECT_EQ(analyzerMnemonics.count(inner[1]), 0u) << inner[1] << " has an analyzer row";
        } else {
            ADD_FAILURE() << where << ": " << text;
        }
    }
    for (const GeneratedLine& line : lines) {
        if (line.mnemonic != "NOP" && analyzerMnemonics.count(line.mnemonic) == 0) {
            EXPECT_EQ(warned.count(line.mnemonic), 1u) << line.mnemonic << " drew no analyzer warning";
        }
    }

    // Words: loop NOP, its NOP 16, then one bundle and one NOP 16 per line.
    ASSERT_TRUE(folder.exists("all.o")) << run.output;
    generated_lines::expectLineWords(folder.read("all.o"), generationAUnitWidths(), lines);
}

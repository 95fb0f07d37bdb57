// A loop's label counts the bundles that follow it in its own section: a
// section switch anywhere between an RPL or RPS and the end of its label's
// delay slots (to data, to other code, or out of the section and back in)
// leaves the loop's section exactly as the same source without the switch
// leaves it. Every case of a chip and option set is one file of one run.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

// The loop's section; "{loop}" is the RPL or RPS, and each "{n}" a place
// where a switch may stand: before the loop, between the loop and its label,
// right before the label, after the label's own bundle, and deep in its
// delay slots.
constexpr const char* LOOP_SECTION_SOURCE =
    ".code .text\n"
    "IAU.ADD I4, I5, I6\n"
    "{0}"
    "{loop}\n"
    "{1}"
    "IAU.ADD I1, I2, I3\n"
    "NOP 2\n"
    "{2}"
    "L:\n"
    "NOP\n"
    "{3}"
    "IAU.ADD I1, I2, I3\n"
    "NOP 2\n"
    "{4}"
    "IAU.ADD I1, I2, I3 || LSU0.LDIL I7, 0x1234\n"
    "NOP 6\n";

constexpr const char* LOOP_LINES[] = {"BRU.RPL I1, I2, L", "BRU.RPS I1, 5, L"};

struct SectionSwitch {
    const char* name;
    const char* lines;
};

// What the switch goes to before the loop's section is entered again: each
// emits bundles or bytes of its own that must not count for the label.
const SectionSwitch SECTION_SWITCHES[] = {
    {"data", ".data .d\n.word 0x11223344\n.code .text\n"},
    {"other code", ".code .other\nIAU.ADD I1, I2, I3\nNOP 6\n.code .text\n"},
    {"same section", ".code .text\n"},
};

constexpr int SWITCH_PLACES = 5;

std::string withSwitch(const std::string& loop, int place, const char* lines) {
    std::string source = LOOP_SECTION_SOURCE;
    source.replace(source.find("{loop}"), 6, loop);
    for (int at = 0; at < SWITCH_PLACES; ++at) {
        const std::string mark = "{" + std::to_string(at) + "}";
        source.replace(source.find(mark), mark.size(), at == place ? lines : "");
    }
    return source;
}

struct LoopSource {
    std::string name;   // file name without ".s"
    std::string label;  // what the case is
    std::string text;
};

class LoopLabelAcrossSections : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(LoopLabelAcrossSections, ASwitchLeavesTheLoopsSectionAsWithoutIt) {
    const std::string chip = std::get<0>(GetParam());
    const std::string option = std::get<1>(GetParam());
    std::vector<LoopSource> sources;
    for (size_t loop = 0; loop < std::size(LOOP_LINES); ++loop) {
        sources.push_back({"ref" + std::to_string(loop), LOOP_LINES[loop], withSwitch(LOOP_LINES[loop], -1, "")});
        for (int place = 0; place < SWITCH_PLACES; ++place) {
            for (size_t to = 0; to < std::size(SECTION_SWITCHES); ++to) {
                sources.push_back({"s" + std::to_string(loop) + "_" + std::to_string(place) + "_" + std::to_string(to),
                                   std::string(LOOP_LINES[loop]) + ", switch to " + SECTION_SWITCHES[to].name + " at place " +
                                       std::to_string(place),
                                   withSwitch(LOOP_LINES[loop], place, SECTION_SWITCHES[to].lines)});
            }
        }
    }
    TempFolder folder;
    std::vector<std::string> arguments{chip};
    if (!option.empty()) arguments.push_back(option);
    for (const LoopSource& source : sources) {
        folder.write(source.name + ".s", source.text);
        arguments.push_back(source.name + ".s");
    }
    const RunResult run = runAssembler(arguments, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;

    auto codeOf = [&folder](const std::string& name, const std::string& section) {
        const std::string bytes = folder.read(name + ".o");
        const ReadElf elf = readElf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_EQ(elf.section(".relaS.text"), nullptr) << name << ": the label field is no relocation";
        const ReadSection* found = elf.section(section);
        return found == nullptr ? std::vector<uint8_t>{} : found->data;
    };
    std::vector<uint8_t> reference[std::size(LOOP_LINES)];
    for (size_t loop = 0; loop < std::size(LOOP_LINES); ++loop) {
        reference[loop] = codeOf("ref" + std::to_string(loop), "S.text");
        // The label's delay slots hold bundles: the field is not left at 0.
        ASSERT_GE(reference[loop].size(), 8u);
        EXPECT_NE(reference[loop][6] & 0xF0, 0) << LOOP_LINES[loop];  // after the first 4-byte bundle
    }
    for (const LoopSource& source : sources) {
        if (source.name.starts_with("ref")) continue;
        const size_t loop = static_cast<size_t>(source.name[1] - '0');
        EXPECT_EQ(codeOf(source.name, "S.text"), reference[loop]) << source.label << "\n" << source.text;
        if (source.text.find(".code .other") != std::string::npos) {
            // The other code keeps its own two bundles, untouched.
            EXPECT_EQ(codeOf(source.name, "S.other"), (std::vector<uint8_t>{0xC6, 0x40, 0x84, 0x01, 0x50}))
                << source.label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chips, LoopLabelAcrossSections,
                         ::testing::Combine(::testing::Values("-cv:cv6392", "-cv:cv6712", "-cv:cv6752"),
                                            ::testing::Values("", "-a")));

// A loop's label must be a label of the file by the end of the file, and
// ".abort" ends the file where it stands: the abort is then the file's one
// failure, whether the label was to come after it or nowhere, while a label
// defined before it is looked up as at any end (one in data is still no
// code label). Without ".abort" a label never defined is an error at the
// loop's line. A failed file keeps no object.
struct LoopLabelAtFileEnd {
    const char* name;
    const char* source;
    const char* output;
    int status;
};

const LoopLabelAtFileEnd LOOP_LABEL_AT_FILE_END[] = {
    {"label after .abort", ".code\nBRU.RPL I1, I2, L\nNOP 6\n.abort\nL:\nNOP\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 4\n", 1},
    {"label after .abort, sections switched in the delay slots",
     ".code\nBRU.RPS I1, 5, L\n.data\n.word 1\n.section .other\n.code\nNOP 6\n.abort\nL:\nNOP\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 8\n", 1},
    {"label nowhere, file aborted", ".code\nBRU.RPL I1, I2, L\nNOP 6\n.abort\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 4\n", 1},
    {"label before .abort", ".code\nBRU.RPL I1, I2, L\nNOP 3\nL:\nNOP\nNOP 6\n.abort\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 7\n", 1},
    {"data label before .abort", ".code\nBRU.RPL I1, I2, L\nNOP 6\n.data\nL:\n.word 1\n.abort\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 7\n"
     "corvAsm: ERROR: Symbol L is not a code label in file <ab.s> at line 2\n",
     2},
    {"label nowhere, no .abort", ".code\nBRU.RPL I1, I2, L\nNOP 6\n",
     "corvAsm: ERROR: Symbol L not defined in file <ab.s> at line 2\n"
     "corvAsm: INFO: File <ab.s> assembled with 1 error(s), 0 warning(s)\n",
     1},
    {"label nowhere, sections switched, no .abort", ".code\nBRU.RPS I1, 5, L\n.data\n.word 1\n.code\nNOP 6\n",
     "corvAsm: ERROR: Symbol L not defined in file <ab.s> at line 2\n"
     "corvAsm: INFO: File <ab.s> assembled with 1 error(s), 0 warning(s)\n",
     1},
    {"label in other code, no .abort", ".code\nBRU.RPL I1, I2, L\nNOP 6\n.code .other\nL:\nNOP\nNOP 6\n",
     "", 0},
};

template <size_t count>
void expectEachRun(const LoopLabelAtFileEnd (&rows)[count]) {
    for (const char* chip : {"-cv:cv6392", "-cv:cv6752"}) {
        for (const LoopLabelAtFileEnd& row : rows) {
            SCOPED_TRACE(std::string(chip) + ": " + row.name);
            TempFolder folder;
            folder.write("ab.s", row.source);
            const RunResult run = runAssembler({chip, "ab.s"}, folder.path());
            EXPECT_EQ(run.output, row.output);
            EXPECT_EQ(run.errorOutput, "");
            EXPECT_EQ(run.status, row.status);
            const std::vector<std::string> kept =
                row.status == 0 ? std::vector<std::string>{"ab.o", "ab.s"} : std::vector<std::string>{"ab.s"};
            EXPECT_EQ(folder.entries(), kept);
        }
    }
}

TEST(LoopLabelAtFileEnd, TheLabelIsLookedUpWhereTheFileEnds) { expectEachRun(LOOP_LABEL_AT_FILE_END); }

// The same holds for every symbol the end of the file looks up: a ".L"
// symbol or a label difference that names a label after ".abort" is not
// reported as defined nowhere; without ".abort" one defined nowhere is.
const LoopLabelAtFileEnd SYMBOLS_PAST_ABORT[] = {
    {"local data word", ".data\n.word .Lx\n.abort\n.Lx:\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 3\n", 1},
    {"local immediate", ".code\nLSU0.LDIL I1, .Lx\nNOP 6\n.abort\n.Lx:\nNOP\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 4\n", 1},
    {"local branch target", ".code\nBRU.BRA .Lx\nNOP 6\n.abort\n.Lx:\nNOP\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 4\n", 1},
    {"label difference", ".data\na:\n.word a-nowhere\n.abort\nnowhere:\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 4\n", 1},
    {"local data word, no .abort", ".data\n.word .Lx\n",
     "corvAsm: ERROR: Local symbol .Lx not defined\n"
     "corvAsm: INFO: File <ab.s> assembled with 1 error(s), 0 warning(s)\n",
     1},
    {"label difference, no .abort", ".data\na:\n.word a-nowhere\n",
     "corvAsm: ERROR: Local symbol nowhere not defined\n"
     "corvAsm: INFO: File <ab.s> assembled with 1 error(s), 0 warning(s)\n",
     1},
};

TEST(SymbolsPastAbort, NoSymbolAfterTheAbortIsReported) { expectEachRun(SYMBOLS_PAST_ABORT); }

// Every other check made where the file ends, alike: what the lines after
// ".abort" would have supplied (a procedure's start symbol, an alias's
// target, a sized symbol) is not reported missing, while what the file
// holds before the abort is judged as at any end; the open procedure's
// warning 29 is true at the abort and stays.
const LoopLabelAtFileEnd CHECKS_PAST_ABORT[] = {
    {"procedure start after .abort", ".code\nf:\n.cfi_startproc\nNOP\n.abort\n.Lfunc_begin0:\n.cfi_endproc\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 5\n"
     "corvAsm: WARNING 29: Missing .cfi_endproc\n",
     1},
    {"procedure closed, its start after .abort", ".code\n.cfi_startproc\nNOP\n.cfi_endproc\n.abort\n.Lfunc_begin0:\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 5\n", 1},
    {"procedure start nowhere, file aborted", ".code\n.cfi_startproc\nNOP\n.cfi_endproc\n.abort\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 5\n", 1},
    {"procedure start taken by another symbol before .abort",
     ".code\n.cfi_startproc\n.Lx:\nNOP\n.abort\n.Lfunc_begin0:\n.cfi_endproc\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 5\n"
     "corvAsm: WARNING 29: Missing .cfi_endproc\n"
     "corvAsm: ERROR: Call-frame procedure 1 has no function start symbol (.Lfunc_begin) in its section in file "
     "<ab.s> at line 2\n",
     2},
    {"procedure start, no .abort", ".code\nf:\n.cfi_startproc\nNOP\n.Lfunc_begin0:\n.cfi_endproc\n", "", 0},
    {"procedure start nowhere, no .abort", ".code\n.cfi_startproc\nNOP\n.cfi_endproc\n",
     "corvAsm: ERROR: Call-frame procedure 1 has no function start symbol (.Lfunc_begin) in its section in file "
     "<ab.s> at line 2\n"
     "corvAsm: INFO: File <ab.s> assembled with 1 error(s), 0 warning(s)\n",
     1},
    {"alias target after .abort", ".code\n.alias other, f\nNOP\n.abort\nf:\nNOP\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 4\n", 1},
    {"alias target nowhere, file aborted", ".code\n.alias other, f\nNOP\n.abort\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 4\n", 1},
    {"alias target, no .abort", ".code\n.alias other, f\nNOP\nf:\nNOP\n", "", 0},
    {"alias target nowhere, no .abort", ".code\n.alias other, f\nNOP\n",
     "corvAsm: WARNING 41: Unused \".alias other, f\" in file <ab.s> at line 2\n"
     "corvAsm: INFO: File <ab.s> assembled successfully with 1 warning(s)\n",
     0},
    {"sized local after .abort", ".code\n.size .Lx, 4\n.abort\n.Lx:\nNOP\n",
     "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 3\n", 1},
    {"sized local nowhere, no .abort", ".code\n.size .Lx, 4\nNOP\n",
     "corvAsm: ERROR: Local symbol .Lx not defined\n"
     "corvAsm: INFO: File <ab.s> assembled with 1 error(s), 0 warning(s)\n",
     1},
};

TEST(ChecksPastAbort, NoCheckReportsWhatTheAbortCut) { expectEachRun(CHECKS_PAST_ABORT); }

}  // namespace

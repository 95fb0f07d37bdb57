// Every object of a representative set of sources, assembled with and
// without -g, is read by "readelf -a -w" and "llvm-dwarfdump --verify"
// without any complaint but the relocation types these tools do not know
// for this machine number.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/sample_sources.h"
#include "support/tool_complaints.h"

namespace {

namespace fs = std::filesystem;

// Assembles sources into relocatable objects and has outside tools read each one, so that a
// malformed section, symbol or debug record shows up as a tool's complaint. One test writes
// built-in texts to a temporary folder, and the other takes the .s files of the examples folder.
// Both run the assembler without and with -g, require a relocatable object, and then expect
// complaintsAbout to return an empty list. That helper gathers what toolComplaints reports for
// three commands, so a failed comparison prints the complaints themselves.
struct Source {
    // Only labels a failure's trace; the text is written to in.s whatever the name.
    const char* name;
    std::string text;
};

// The shared sample sources, and sources that reach every kind of section,
// symbol, relocation and debug record the writer makes.
std::vector<Source> representativeSources() {
    return {
        {"good", GOOD_SOURCE},
        {"assembler_warning", ASSEMBLER_WARNING_SOURCE},
        {"analyzer_warning", ANALYZER_WARNING_SOURCE},
        {"sections_and_symbols",
         ".file \"first.c\"\n.code .text\nstart:\nLSU0.LDIL I1, value\nLSU0.LDIH I1, value\n.data\n.Iprivate:\n"
         ".word start\nvalue:\n.word 7\n.file \"second.c\"\n.code kernel\nentry:\nBRU.BRA start\nNOP 6\n"
         ".data .zeros\n.bss\nbuf:\n.fill 4, 4, 0\n.section n, \"a\"\n.fill 4, 1, 1\n"
         ".section .t2, \"ax\", @progbits\nNOP\n.weak w\n.type start, @function\n.size start, 8\n"},
        {"line_rows_and_frames",
         ".file 1 \"a.c\"\n.code\nNOP\nf:\n.Lfunc_begin0:\n.loc 1 3 0\n.cfi_startproc\n.align 16\n.loc 1 4 0\n"
         "IAU.ADD I1, I2, I3\n.cfi_def_cfa_offset 16\n.loc 1 5 0\nIAU.SUB I1, I2, I3\n.cfi_endproc\n"
         ".Lfunc_end0:\n.code second\nNOP\n.data\n.word .Lfunc_begin0\n"},
        {"undefined_local_symbol", ".code\ng:\nLSU0.LDIL I1, .Iext\nLSU0.LDIL I1, bar\n"},
        {"late_file_symbol", ".code\ng:\n.file \"x.c\"\nLSU0.LDIL I1, .Iext\n"},
        {"empty_code_sections", ".code\n.code second\nNOP\n.code third\n"},
        {"data_only", ".data\n.La:\n.byte 1\n.Lb:\n.short .Lb-.La\n.word sym\n"},
        {"computed_immediates", ".code\n.La:\nIAU.ADD I1, I2, I3\n.Lb:\nLSU0.LDIL I1, .Lb-.La\nLSU0.LDA.32 I1, 0, .Lb-.La\n"},
    };
}

// The object's name is pasted into each command as it stands, so it must be a single plain word.
// Callers pass a bare name such as in.o together with the folder that holds it.
std::vector<std::string> complaintsAbout(const std::string& object, const fs::path& folder) {
    std::vector<std::string> complaints;
    // The verifier does not read the address ranges; the full dump does.
    for (const std::string& command :
         {"readelf -a -w " + object, "llvm-dwarfdump --verify " + object, "llvm-dwarfdump --all " + object}) {
        // The command goes in front of its complaint because the results of all three share one
        // list.
        for (const std::string& complaint : toolComplaints(command, folder)) complaints.push_back(command + ": " + complaint);
    }
    return complaints;
}

TEST(ObjectToolCheck, EveryObjectIsReadWithoutComplaint) {
    // Both tools are needed for the check, so with either absent the test is skipped rather than
    // passed.
    if (!toolInstalled("readelf") || !toolInstalled("llvm-dwarfdump"))
        GTEST_SKIP() << "readelf or llvm-dwarfdump is not installed";
    static const std::vector<std::string> optionSets[] = {{}, {"-g"}};
    // Ten sources under two option sets make twenty objects.
    for (const Source& source : representativeSources()) {
        for (const std::vector<std::string>& options : optionSets) {
            SCOPED_TRACE(std::string(source.name) + (options.empty() ? "" : " -g"));
            // A new folder for each run keeps the object made without -g from being taken for the
            // one made with it.
            TempFolder folder;
            folder.write("in.s", source.text);
            std::vector<std::string> arguments = options;
            arguments.push_back("in.s");
            const RunResult run = runAssembler(arguments, folder.path());
            // Without an object the tools have nothing to read, so this ends the test, while a
            // complaint below lets the remaining runs go on.
            ASSERT_TRUE(isRelocatableObject(folder / "in.o")) << run.output;
            EXPECT_EQ(complaintsAbout("in.o", folder.path()), std::vector<std::string>{});
        }
    }
}

TEST(ObjectToolCheck, ExampleProgramIsReadWithoutComplaint) {
    if (!toolInstalled("readelf") || !toolInstalled("llvm-dwarfdump"))
        GTEST_SKIP() << "readelf or llvm-dwarfdump is not installed";
    const fs::path examples = fs::path(CORVASM_SOURCE_DIR) / "examples";
    static const std::vector<std::string> optionSets[] = {{}, {"-g"}};
    for (const fs::directory_entry& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".s") continue;
        for (const std::vector<std::string>& options : optionSets) {
            SCOPED_TRACE(entry.path().filename().string() + (options.empty() ? "" : " -g"));
            TempFolder folder;
            // The input comes last: a gen_b_ example with -g gets -g, -cv:cv6752, -o: with the
            // object's path, then the source's path.
            std::vector<std::string> arguments = options;
            // The generation-B examples are written for a cv6x5x chip.
            if (entry.path().filename().string().rfind("gen_b_", 0) == 0) arguments.push_back("-cv:cv6752");
            // The source is read from the examples folder, so the object is named explicitly to
            // land in the temporary one.
            arguments.push_back("-o:" + (folder / "out.o").string());
            arguments.push_back(entry.path().string());
            const RunResult run = runAssembler(arguments, folder.path());
            ASSERT_TRUE(isRelocatableObject(folder / "out.o")) << run.output;
            EXPECT_EQ(complaintsAbout("out.o", folder.path()), std::vector<std::string>{});
        }
    }
}

}  // namespace

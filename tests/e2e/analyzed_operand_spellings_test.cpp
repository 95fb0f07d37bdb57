// Whatever spelling the encoder takes for an operand, the code analyzer
// checks the register, lane, special register or count the instruction
// stores: a source written one way reports what the same source written
// plainly reports, conflicts and warnings alike, and assembles to the same
// object.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/in_process_run.h"
#include "support/run_binary.h"

namespace {

// One row of the table: two bodies that must be indistinguishable in messages, exit status and
// object bytes. The plain one is the reference, so a new row needs a plain body whose behaviour is
// already known.
struct SpellingPair {
    const char* what;
    const char* chip;
    const char* plain;    // the body as the tables spell it
    // Must come to the same stored value as the plain operand. For example 0x10+0x08 is 0x18,
    // which shares bit 3 with the 0x0F of the line before and so clashes, while 1*0xF0 is 0xF0,
    // shares no bit with it and stays quiet.
    const char* written;  // the same instruction in another spelling
    // Set by the two conflict phrases the test searches for; a plain body that draws some other
    // warning alone still counts as false.
    bool reports;         // whether the plain body reports a conflict or warning
};

// Each body follows a label and ends with NOP 6.
const SpellingPair PAIRS[] = {
    {"lane-enable byte computed", "cv6392",
     "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 0x18",
     "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 0x10+0x08", true},
    {"lane-enable byte computed, no clash", "cv6392",
     "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 0xF0",
     "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 1*0xF0", false},
    {"lane-enable byte computed, generation B", "cv6752",
     "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 0x18",
     "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 0x10+0x08", true},
    {"cleared registers counted", "cv6392", "VAU.ADD.I32 V4, V1, V2\nCMU.CPZV V1, 3",
     "VAU.ADD.I32 V4, V1, V2\nCMU.CPZV V1, 1+2", true},
    {"cleared registers counted, generation B", "cv6752", "IAU.ADD I4, I5, I6 || CMU.CPZI I1, 3",
     "IAU.ADD I4, I5, I6 || CMU.CPZI I1, 1+2", true},
    {"special register by a computed number", "cv6392", "CMU.CPIT 20, I1\nBRU.RPIM 2",
     "CMU.CPIT 19+1, I1\nBRU.RPIM 2", true},
    {"special register by its T name", "cv6392", "CMU.CPIT B_SREPS, I1\nBRU.RPIM 2", "CMU.CPIT T20, I1\nBRU.RPIM 2",
     true},
    {"special register by its T name, generation B", "cv6752", "CMU.CPIT B_SREPS, I1\nBRU.RPIM 2",
     "CMU.CPIT T20, I1\nBRU.RPIM 2", true},
    {"loop register by a computed number", "cv6392",
     "CMU.CPIT 1, I1\nNOP 6\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6",
     "CMU.CPIT 0+1, I1\nNOP 6\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6", false},
    {"register span from a computed start", "cv6392", "CMU.CPZT C_CMU1, 1\nBRU.RPIM 2",
     "CMU.CPZT 18+1, 1\nBRU.RPIM 2", true},
    {"register span of a computed count", "cv6392", "CMU.CPZT C_CMU1, 1\nBRU.RPIM 2",
     "CMU.CPZT C_CMU1, 0+1\nBRU.RPIM 2", true},
    {"register span from a T name", "cv6392", "CMU.CPZT C_CMU1, 1\nBRU.RPIM 2", "CMU.CPZT T19, 1\nBRU.RPIM 2",
     true},
    {"register with a leading zero", "cv6392", "IAU.ADD I4, I5, I6 || CMU.CPVI I4, V1.0",
     "IAU.ADD I4, I5, I6 || CMU.CPVI I04, V1.0", true},
    {"register with a sign", "cv6392", "IAU.ADD I4, I5, I6 || CMU.CPVI I4, V1.0",
     "IAU.ADD I4, I5, I6 || CMU.CPVI I+4, V1.0", true},
    {"vector register with a leading zero", "cv6392", "VAU.ADD.I32 V3, V1, V2 || CMU.MAX.I32 V3, V4, V5",
     "VAU.ADD.I32 V3, V1, V2 || CMU.MAX.I32 V03, V4, V5", true},
    {"element with a leading zero", "cv6392", "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV V3.2, I1",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV V3.02, I1", true},
    {"element in hex", "cv6392", "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV V3.2, I1",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV V3.0x2, I1", true},
    {"element in binary", "cv6392", "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV V3.2, I1",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV V3.0b10, I1", true},
    {"element with a leading zero, generation B", "cv6752", "VAU.ADD.I32 V3, V1, V2\nCMU.CP.32 V3.2, I1",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CP.32 V3.02, I1", true},
    {"element in hex, generation B", "cv6752", "VAU.ADD.I32 V3, V1, V2\nCMU.CP.32 V3.2, I1",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CP.32 V3.0x2, I1", true},
    {"16-bit element with a leading zero", "cv6392", "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV.X16 V3.5, I1.L",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV.X16 V3.05, I1.L", true},
    {"16-bit element in hex", "cv6392", "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV.X16 V3.5, I1.L",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CPIV.X16 V3.0x5, I1.L", true},
    {"vector half written 1", "cv6392", "VAU.ADD.I32 V3, V1, V2\nCMU.CPVCR.X16 V3.H, V5.2",
     "VAU.ADD.I32 V3, V1, V2\nCMU.CPVCR.X16 V3.1, V5.2", true},
    {"inverted element past 1", "cv6752", "LSU0.LDO.64 V3.1, I1, 0\nNOP 5\nLSU1.CP.8 V3.4, V6.0",
     "LSU0.LDO.64 V3.3, I1, 0\nNOP 5\nLSU1.CP.8 V3.4, V6.0", false},
};

// What one run left behind, copied out of the folder because the next run there overwrites the
// source and removes the object.
struct Seen {
    int status;
    std::string output;
    std::string object;
};

// The driver runs in the test's process, as the program does in the folder:
// the many runs of the tables cost no program start each.
Seen assembleBody(const TempFolder& folder, const std::string& chip, const std::string& body,
                  const std::string& extra = "") {
    folder.write("s.s", ".code .text\nstart:\n" + body + "\nNOP 6\n");
    // Without this, a run that writes no object would leave the one from the run before to be
    // read, and the comparison of objects could pass on old bytes. Nothing is there on the first
    // call, which remove accepts.
    std::filesystem::remove(folder / "s.o");
    std::vector<std::string> arguments{"-cv:" + chip, "-keepOutput", "s.s"};
    // An empty extra is left out, not passed on, since the driver takes an empty argument as an
    // input file that does not exist.
    if (!extra.empty()) arguments.insert(arguments.begin(), extra);
    const InProcessRun run = runInProcessIn(folder.path(), arguments);
    return {run.status, run.output, folder.read("s.o")};
}

// Runs both spellings of a row one after the other in a single folder. The checks are EXPECTs, so
// a row that fails does not hide the rows after it.
TEST(AnalyzedOperandSpellings, AnalyzerChecksWhatTheEncoderStored) {
    const TempFolder folder;
    for (const SpellingPair& pair : PAIRS) {
        const Seen plain = assembleBody(folder, pair.chip, pair.plain);
        const Seen written = assembleBody(folder, pair.chip, pair.written);
        // Pins the reference first: if the analyzer missed the conflict in both spellings, the
        // outputs would still agree and the comparisons below would prove nothing. The written
        // body needs no search of its own, as its output must equal this one.
        EXPECT_EQ(plain.output.find("may be conflicting") != std::string::npos ||
                      plain.output.find("is conflicting") != std::string::npos,
                  pair.reports)
            << pair.what << ": " << plain.output;
        // The whole text is compared, so a conflict message for I04 has to read exactly like the
        // one for I4, line numbers included.
        EXPECT_EQ(written.output, plain.output) << pair.what;
        EXPECT_EQ(written.status, plain.status) << pair.what;
        // Shows that the two spellings really encode alike: V3.0b10 and V3.2, for instance, must
        // give the same bytes throughout the file.
        EXPECT_EQ(written.object, plain.object) << pair.what;
    }
}

// Unlike the conflict messages above, this report quotes the operand as the source spells it, so
// each row carries its own expected text.
struct ReservedRow {
    const char* instruction;
    const char* reported;  // the reserved register as written, or null for none
};

// "-ccwarnings" reports a reserved register by the register the encoder
// read, whatever the spelling, once for each operand naming one.
TEST(AnalyzedOperandSpellings, ReservedRegisterByTheRegisterRead) {
    // The rows sit on both sides of the limits: I19 and V24 are reported, I18 and V23 are not. A
    // lane or half suffix stays in the quoted name, as in V24.1 and I19.L.
    const ReservedRow rows[] = {
        {"IAU.ADD I19, I5, I6", "I19"},   {"IAU.ADD i19, I5, I6", "I19"},       {"IAU.ADD I019, I5, I6", "I019"},
        {"IAU.ADD I+19, I5, I6", "I+19"}, {"CMU.CPIV V24.1, I1", "V24.1"},      {"CMU.CPIV V23.1, I1", nullptr},
        {"IAU.ADD I18, I5, I6", nullptr}, {"CMU.CPIV.X16 V3.5, I19.L", "I19.L"},
    };
    const TempFolder folder;
    for (const ReservedRow& row : rows) {
        const Seen seen = assembleBody(folder, "cv6392", row.instruction, "-ccwarnings");
        // A null row expects an empty string, meaning no message of any kind before the summary
        // line.
        const std::string expected =
            row.reported == nullptr
                ? std::string()
                : std::string("corvAsm: ERROR: Reserved ") + row.reported +
                      " is used inside a function in file <s.s> at line 3\n";
        // Cuts the output just before the summary, so a second report of the same operand or an
        // unrelated warning fails the row too. If there is no summary, find gives npos and substr
        // keeps the entire output.
        const size_t summary = seen.output.find("corvAsm: INFO: File <s.s>");
        EXPECT_EQ(seen.output.substr(0, summary), expected) << row.instruction;
    }
}

}  // namespace

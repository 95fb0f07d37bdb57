// The analysis run and its report: which clashes become errors, warnings or
// nothing, the exact texts and detail lines, once-only reporting within a
// file, each file on its own, and the cost of a long file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer_fixture.h"
#include "support/work_growth.h"

namespace {

std::string conflictError(const std::string& instruction, const std::string& details, uint32_t line,
                          const std::string& file = "a.s") {
    return "corvAsm: ERROR: Instruction " + instruction + " is conflicting: " + details + ". in file <" + file +
           "> at line " + std::to_string(line) + "\n";
}

std::string conflictWarning(const std::string& instruction, const std::string& details, uint32_t line) {
    return "corvAsm: WARNING 38: Instruction " + instruction + " may be conflicting: " + details + " in file <a.s> at line " +
           std::to_string(line) + "\n";
}

std::string detail(const std::string& subject, const std::string& verb, const std::string& earlier, uint32_t line) {
    return "\n " + subject + " is already " + verb + " at this cycle by " + earlier + " at line " + std::to_string(line);
}

class ConflictReport : public AnalyzerFixture {};

TEST_F(ConflictReport, AnAddAfterAMultiplyMeetsItOnThePortAndTheFlag) {
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.ADD I4, I5, I6"}, 2);
    EXPECT_EQ(analyse(), conflictError("IAU.ADD",
                                       detail("IRFwp0", "used", "IAU.MUL", 1) + detail("CCIAU0", "written", "IAU.MUL", 1),
                                       2));
    EXPECT_EQ(Logger::instance().errorCount(), 1);
}

TEST_F(ConflictReport, InTheOtherOrderNothingClashes) {
    pipe({"IAU.ADD I4, I5, I6"}, 1);
    pipe({"IAU.MUL I1, I2, I3"}, 2);
    pipe({"IAU.MUL I7, I8, I9"}, 3);
    EXPECT_EQ(analyse(), "");
}

TEST_F(ConflictReport, AClashOnConditionCodesAloneIsAWarning) {
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.CMPI I1, 5"}, 2);
    EXPECT_EQ(analyse(), conflictWarning("IAU.CMPI", detail("CCIAU0", "written", "IAU.MUL", 1), 2));
    EXPECT_EQ(Logger::instance().warningCount(), 1);
    EXPECT_EQ(Logger::instance().errorCount(), 0);
}

TEST_F(ConflictReport, TwoWritesOfOneVectorRegisterNameEveryLane) {
    pipe({"VAU.ADD.I32 V3, V1, V2", "CMU.MAX.I32 V3, V4, V5"}, 1);
    std::string details;
    for (const char* lane : {"V3.0", "V3.1", "V3.2", "V3.3"}) details += detail(lane, "written", "VAU.ADD.I32", 1);
    EXPECT_EQ(analyse(), conflictError("CMU.MAX.I32", details, 1));
}

TEST_F(ConflictReport, ALoadResultMeetsACopySixCyclesLater) {
    pipe({"LSU0.LD.32R V3, I1"}, 1);
    nops(5);
    pipe({"CMU.CPVV V3, V1"}, 7);
    std::string details;
    for (const char* lane : {"V3.0", "V3.1", "V3.2", "V3.3"}) details += detail(lane, "written", "LSU0.LD.32R", 1);
    EXPECT_EQ(analyse(), conflictError("CMU.CPVV", details, 7));
}

TEST_F(ConflictReport, ALongDivisionMeetsAnAddTwelveCyclesLater) {
    pipe({"SAU.DIV.I32 I1, I2, I3"}, 1);
    nops(11);
    pipe({"SAU.ADD.I32 I4, I5, I6"}, 13);
    EXPECT_EQ(analyse(), conflictError("SAU.ADD.I32",
                                       detail("IRFwp1", "used", "SAU.DIV.I32", 1) +
                                           detail("CCSAU0", "written", "SAU.DIV.I32", 1),
                                       13));
}

TEST_F(ConflictReport, TheSharedAdderIsNamedAsSuch) {
    pipe({"VAU.ADD.F32 V1, V2, V3"}, 1);
    pipe({"SAU.ADD.I32 I1, I2, I3"}, 2);
    EXPECT_EQ(analyse(), conflictError("SAU.ADD.I32", detail("A shared resource", "used", "VAU.ADD.F32", 1), 2));
}

TEST_F(ConflictReport, ClashesBetweenPredicatedPipesMayConflict) {
    pipe({"IAU.MUL I1, I2, I3", "PEU.PC1C 1"}, 1);
    pipe({"IAU.ADD I4, I5, I6", "PEU.PC1C 2"}, 2);
    EXPECT_EQ(analyse(), conflictWarning("IAU.ADD",
                                         detail("IRFwp0", "used", "IAU.MUL", 1) + detail("CCIAU0", "written", "IAU.MUL", 1),
                                         2));
}

TEST_F(ConflictReport, OnePredicatedPipeIsNotEnough) {
    pipe({"IAU.MUL I1, I2, I3", "PEU.PC1C 1"}, 1);
    pipe({"IAU.ADD I4, I5, I6"}, 2);
    EXPECT_EQ(analyse(), conflictError("IAU.ADD",
                                       detail("IRFwp0", "used", "IAU.MUL", 1) + detail("CCIAU0", "written", "IAU.MUL", 1),
                                       2));
}

TEST_F(ConflictReport, ADelaySlotBoundaryMakesItAWarning) {
    struct Case {
        uint8_t first;
        uint8_t second;
        bool warning;
    };
    for (const Case& c : {Case{0, 1, true}, Case{1, 0, true}, Case{1, 1, false}}) {
        analyzer().resetForNextFile();
        pipe({"IAU.MUL I1, I2, I3"}, 1, c.first);
        pipe({"IAU.ADD I4, I5, I6"}, 2, c.second);
        std::string details = detail("IRFwp0", "used", "IAU.MUL", 1) + detail("CCIAU0", "written", "IAU.MUL", 1);
        EXPECT_EQ(analyse(), c.warning ? conflictWarning("IAU.ADD", details, 2) : conflictError("IAU.ADD", details, 2));
    }
}

TEST_F(ConflictReport, DisjointLaneEnablesNeverConflict) {
    pipe({"VAU.MUL.F32 V1, V2, V3", "PEU.PVEN8 0x0F"}, 1);
    pipe({"VAU.ADD.I16 V4, V5, V6", "PEU.PVEN8 0xF0"}, 2);
    EXPECT_EQ(analyse(), "");
    pipe({"VAU.MUL.F32 V1, V2, V3", "PEU.PVEN8 0x0F"}, 1);
    pipe({"VAU.ADD.I16 V4, V5, V6", "PEU.PVEN8 0x18"}, 2);
    // Lane enables compute predicates: a possible conflict.
    EXPECT_EQ(analyse(), conflictWarning("VAU.ADD.I16", detail("VRFwp0", "used", "VAU.MUL.F32", 1), 2));
}

TEST_F(ConflictReport, RepeatedTextsWithinAFileAreReportedOnce) {
    for (int round = 0; round < 2; ++round) {
        pipe({"IAU.MUL I1, I2, I3"}, 1);
        pipe({"IAU.ADD I4, I5, I6"}, 2);
        nops(2);
    }
    std::string once =
        conflictError("IAU.ADD", detail("IRFwp0", "used", "IAU.MUL", 1) + detail("CCIAU0", "written", "IAU.MUL", 1), 2);
    EXPECT_EQ(analyse(), once);
    EXPECT_EQ(Logger::instance().errorCount(), 1);
}

// Each file is analysed on its own: the same conflict in a later file is
// that file's error too.
TEST_F(ConflictReport, ALaterFileReportsItsOwnConflictsInFull) {
    std::string expected =
        conflictError("IAU.ADD", detail("IRFwp0", "used", "IAU.MUL", 1) + detail("CCIAU0", "written", "IAU.MUL", 1), 2);
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.ADD I4, I5, I6"}, 2);
    EXPECT_EQ(analyse(), expected);
    Logger::instance().resetCounts();
    analyzer().resetForNextFile();
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.ADD I4, I5, I6"}, 2);
    EXPECT_EQ(analyse(), expected);
    EXPECT_EQ(Logger::instance().errorCount(), 1);
}

// A file whose pass failed is not analysed, and its instructions do not
// reach the next file's analysis.
TEST_F(ConflictReport, AFailedFileLeavesNothingForTheNextOne) {
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    analyzer().resetForNextFile();
    pipe({"IAU.ADD I4, I5, I6"}, 1);
    EXPECT_EQ(analyse(), "");
}

TEST_F(ConflictReport, ADisabledWarningIsNeitherPrintedNorCounted) {
    Logger::instance().disableWarningCmd(38);
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.CMPI I1, 5"}, 2);
    EXPECT_EQ(analyse(), "");
    EXPECT_EQ(Logger::instance().warningCount(), 0);
}

// Rows of the test's own, for clashes the generation-A table cannot stage.
ResourceRecords probeRows() {
    constexpr int32_t SHARED_ADDER = 169;
    constexpr int32_t I_STATE = 211;
    ResourceRecords rows;
    for (auto [mnemonic, unit] : {std::pair{"IAU.SET", 4}, std::pair{"SAU.SET", 3}, std::pair{"CMU.SET", 7}}) {
        rows.emplace_back(mnemonic, 0, "i",
                          std::vector<ResourceUsage>{ResourceUsage(-1, 0, WRITE, 0, 0), ResourceUsage(unit, unit, OCCUPY, 0, 0)});
    }
    rows.emplace_back("VAU.TWICE", 0, "",
                      std::vector<ResourceUsage>{ResourceUsage(2, 2, OCCUPY, 0, 0),
                                                 ResourceUsage(SHARED_ADDER, SHARED_ADDER, OCCUPY, 0, 0),
                                                 ResourceUsage(SHARED_ADDER, SHARED_ADDER, OCCUPY, 0, 0),
                                                 ResourceUsage(I_STATE, I_STATE, WRITE, 0, 0),
                                                 ResourceUsage(I_STATE, I_STATE, WRITE, 0, 0)});
    rows.emplace_back("SAU.USE", 0, "",
                      std::vector<ResourceUsage>{ResourceUsage(3, 3, OCCUPY, 0, 0),
                                                 ResourceUsage(SHARED_ADDER, SHARED_ADDER, OCCUPY, 0, 0),
                                                 ResourceUsage(I_STATE, I_STATE, WRITE, 0, 0)});
    rows.emplace_back("LSU0.WIDE", 0, "",
                      std::vector<ResourceUsage>{ResourceUsage(5, 5, OCCUPY, 0, 0), ResourceUsage(40, 167, WRITE, 0, 3)});
    rows.emplace_back("LSU1.WIDE", 0, "",
                      std::vector<ResourceUsage>{ResourceUsage(6, 6, OCCUPY, 0, 0), ResourceUsage(40, 167, WRITE, 0, 3)});
    return rows;
}

class ProbeReport : public AnalyzerFixture {
protected:
    CodeAnalyzer& analyzer() override {
        static CodeAnalyzer probe(InstrResourceTable(probeRows()), chipCV6392);
        return probe;
    }
};

// B and C both write R after A in one pipe: B is not recorded, yet C's line
// names B, the nearest earlier instruction that uses R in that cycle.
TEST_F(ProbeReport, TheNearestEarlierHolderIsNamed) {
    pipe({"IAU.SET I1", "SAU.SET I1", "CMU.SET I1"}, 5);
    EXPECT_EQ(analyse(), conflictError("SAU.SET", detail("I1", "written", "IAU.SET", 5), 5) +
                             conflictError("CMU.SET", detail("I1", "written", "SAU.SET", 5), 5));
}

// Repeated shared-resource lines stay; a repeated named line is dropped.
TEST_F(ProbeReport, SharedResourceLinesRepeatNamedOnesDoNot) {
    pipe({"VAU.TWICE", "SAU.USE"}, 1);
    std::string shared = detail("A shared resource", "used", "VAU.TWICE", 1);
    EXPECT_EQ(analyse(), conflictError("SAU.USE", shared + shared + detail("I_STATE", "written", "VAU.TWICE", 1), 1));
}

// Far more clashes than a report keeps: the report covers the first ones.
TEST_F(ProbeReport, AFloodOfClashesIsCutShort) {
    pipe({"LSU0.WIDE", "LSU1.WIDE"}, 1);
    std::string report = analyse();
    EXPECT_NE(report.find(detail("V0.0", "written", "LSU0.WIDE", 1)), std::string::npos);
    EXPECT_NE(report.find(detail("V19.3", "written", "LSU0.WIDE", 1)), std::string::npos);
    EXPECT_EQ(report.find(detail("V20.0", "written", "LSU0.WIDE", 1)), std::string::npos);
    EXPECT_EQ(Logger::instance().errorCount(), 1);
}

// Generation B models byte lanes; the report names the instruction's
// elements, so four clashing byte lanes of one element give one line.
ResourceRecords byteLaneRows() {
    ResourceRecords rows;
    for (auto [mnemonic, unit] : {std::pair{"VAU.SET.I32", 2}, std::pair{"CMU.SET.I32", 7}}) {
        rows.emplace_back(mnemonic, 0, "c",
                          std::vector<ResourceUsage>{ResourceUsage(-1, 3, WRITE, 0, 0), ResourceUsage(unit, unit, OCCUPY, 0, 0)});
    }
    return rows;
}

class ByteLaneReport : public AnalyzerFixture {
protected:
    CodeAnalyzer& analyzer() override {
        static CodeAnalyzer b(InstrResourceTable(byteLaneRows()), chipCV6752);
        return b;
    }
};

TEST_F(ByteLaneReport, ByteLanesAreReportedAsElements) {
    pipe({"VAU.SET.I32 V3.1", "CMU.SET.I32 V3.1"}, 1);
    EXPECT_EQ(analyse(), conflictError("CMU.SET.I32", detail("V3.1", "written", "VAU.SET.I32", 1), 1));
}

// The pipes of a loop body that keeps several units busy, classified once
// and handed over again and again, as the pass does for a long file. Sixteen
// times the instructions take about sixteen times the analyzer's steps over
// its objects, slots and reservations, and the analysis keeps only the
// latest of them: a window that grew with the file would hold every one.
TEST_F(ConflictReport, WorkGrowsInProportionToTheInstructions) {
    const std::vector<std::vector<std::string>> bodies = {
        {"IAU.ADD I1, I2, I3", "SAU.ADD.I32 I4, I5, I6", "VAU.ADD.F32 V1, V2, V3"},
        {"LSU0.LD.32 I7, I8", "LSU1.ST.32 I9, I10", "CMU.CPII I11, I12"},
        {"IAU.MUL I13, I14, I15", "VAU.MUL.F32 V4, V5, V6", "PEU.PC1C 1"},
        {"CMU.CPII I20, I21"},
    };
    std::vector<std::vector<FedInstruction>> pipes;
    std::vector<uint64_t> pipeFlags;
    for (const std::vector<std::string>& body : bodies) {
        pipes.emplace_back();
        pipeFlags.push_back(0);
        for (const std::string& text : body) {
            pipes.back().push_back(classifiedInstruction(analyzer(), text, 1, "a.s"));
            pipeFlags.back() |= pipes.back().back().categoryFlags();
        }
    }
    auto stepsFor = [&](uint32_t instructions) {
        const WorkTally tally{WorkKind::AnalyzerVisits};
        uint32_t fed = 0;
        uint32_t pipesFed = 0;
        for (uint32_t i = 0; fed < instructions; ++i, ++pipesFed) {
            std::vector<FedInstruction>& pipe = pipes[i % pipes.size()];
            for (size_t k = 0; k < pipe.size(); ++k) {
                analyzer().addInstruction(pipe[k].view(i + 1), 0, pipeFlags[i % pipes.size()], ALL_PORTS);
                ++fed;
                if (k + 1 < pipe.size()) analyzer().addSeparator("a.s", i + 1);
            }
        }
        const size_t count = instructionsOf(analyzer()).size();
        const uint32_t cycles = analyzer().cycleCounter();
        const std::string report = analyse();
        const uint64_t steps = tally.steps();
        // Every pipe took its cycle, while the list kept only its latest objects.
        EXPECT_EQ(cycles, pipesFed);
        EXPECT_GE(count, CodeAnalyzer::KEPT_OBJECTS / 2);
        EXPECT_LE(count, CodeAnalyzer::KEPT_OBJECTS);
        EXPECT_EQ(report, "");
        return steps;
    };
    EXPECT_TRUE(stepsGrowAtMost(32, 6250, 100000, stepsFor));
}

}  // namespace

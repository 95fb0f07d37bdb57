// The analyzer's feed: the object list that pipes, repetitions and NOP
// cycles build, the cycles they take, the lane masks and flags they carry,
// the switch that turns the analysis off, and the start of each file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer_fixture.h"

namespace {

// SetUp puts the process-wide analyzer back to an empty list at cycle 0 before each test, so the
// cycles expected below are absolute numbers and do not depend on the order in which tests run.
class AnalyzerFeed : public AnalyzerFixture {};

// Separators are listed too, as "||", so an expected list shows where one pipe ends and the next
// begins.
std::vector<std::string> textsOf(const CodeAnalyzer& analyzer) {
    std::vector<std::string> texts;
    for (const CAsmObject* object : objectsOf(analyzer)) texts.emplace_back(object->text());
    return texts;
}

// Separators are skipped here, so positions do not line up with those of textsOf: a pipe of three
// gives five texts but three cycles.
std::vector<uint32_t> cyclesOf(const CodeAnalyzer& analyzer) {
    std::vector<uint32_t> cycles;
    for (const CInstruction* instruction : instructionsOf(analyzer)) cycles.push_back(instruction->cycle());
    return cycles;
}

TEST_F(AnalyzerFeed, APipeOfThreeSharesOneCycle) {
    pipe({"IAU.ADD I1, I2, I3", "SAU.ADD.I32 I4, I5, I6", "VAU.ADD.F32 V1, V2, V3"}, 4);
    pipe({"IAU.SUB I7, I8, I9"}, 5);
    EXPECT_EQ(textsOf(analyzer()), (std::vector<std::string>{"IAU.ADD", "||", "SAU.ADD.I32", "||", "VAU.ADD.F32",
                                                             "IAU.SUB"}));
    // Each separator puts the following instruction back into the cycle of the one before it. No
    // separator precedes IAU.SUB, so it moves on to cycle 1, and the counter then stands one past
    // it, at 2.
    EXPECT_EQ(cyclesOf(analyzer()), (std::vector<uint32_t>{0, 0, 0, 1}));
    std::vector<const CAsmObject*> objects = objectsOf(analyzer());
    EXPECT_EQ(objects[1]->kind(), OBJECT_SEPARATOR);
    EXPECT_EQ(objects[1]->file(), "a.s");
    EXPECT_EQ(objects[1]->line(), 4u);
    EXPECT_EQ(objects[0]->kind(), OBJECT_INSTRUCTION);
    EXPECT_EQ(objects[5]->prev(), objects[4]);
    EXPECT_EQ(analyzer().tail(), objects[5]);
    EXPECT_EQ(analyzer().current(), objects[5]);
    EXPECT_EQ(analyzer().cycleCounter(), 2u);
}

TEST_F(AnalyzerFeed, ARepeatedPipeTakesOneCyclePerRepetition) {
    PipeFeed feed;
    feed.instructions = {"IAU.ADD I1, I2, I3", "SAU.ADD.I32 I4, I5, I6"};
    feed.repeatCount = 3;
    feedPipe(analyzer(), feed);
    // feedPipe puts a separator only between the instructions of one repetition, not after the
    // last one. That gap is what starts a new cycle: three repetitions give nine objects in cycles
    // 0, 1 and 2.
    EXPECT_EQ(textsOf(analyzer()), (std::vector<std::string>{"IAU.ADD", "||", "SAU.ADD.I32", "IAU.ADD", "||",
                                                             "SAU.ADD.I32", "IAU.ADD", "||", "SAU.ADD.I32"}));
    EXPECT_EQ(cyclesOf(analyzer()), (std::vector<uint32_t>{0, 0, 1, 1, 2, 2}));
}

TEST_F(AnalyzerFeed, EachNopCycleIsAnInstructionOfItsOwn) {
    // The last argument is the delay-slot count. Only this pipe carries it; feedNopCycles hands
    // its NOPs over with 0.
    pipe({"IAU.ADD I1, I2, I3"}, 1, 1);
    nops(5);
    std::vector<const CInstruction*> instructions = instructionsOf(analyzer());
    ASSERT_EQ(instructions.size(), 6u);
    EXPECT_EQ(cyclesOf(analyzer()), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(instructions[0]->inDelaySlots(), 1);
    for (size_t i = 1; i < instructions.size(); ++i) {
        EXPECT_EQ(instructions[i]->text(), "NOP");
        EXPECT_EQ(instructions[i]->inDelaySlots(), 0);
        EXPECT_EQ(instructions[i]->mask(), ALL_LANES);
    }
}

TEST_F(AnalyzerFeed, LaneEnableMasksOnlyTheVectorInstructions) {
    pipe({"VAU.ADD.I32 V1, V2, V3", "IAU.ADD I1, I2, I3", "PEU.PVEN8 0x05"}, 1);
    std::vector<const CInstruction*> instructions = instructionsOf(analyzer());
    ASSERT_EQ(instructions.size(), 3u);
    // The byte 0x05 has bits 0 and 2 set, and each covers two bits of the lane mask: 0x0003 |
    // 0x0030 = 0x0033. The enabling instruction stands last in the pipe and still reaches the
    // first, because feedPipe combines the port masks of the whole pipe before it hands anything
    // over.
    EXPECT_EQ(instructions[0]->mask(), 0x0033u);
    EXPECT_EQ(instructions[1]->mask(), 0xFFFFu);
    EXPECT_EQ(instructions[2]->mask(), 0xFFFFu);
}

TEST_F(AnalyzerFeed, ElementMasksApplyToTheWholePipe) {
    pipe({"CMU.VSZM.BYTE V1, V2, [DEED]", "IAU.ADD I1, I2, I3"}, 1);
    for (const CInstruction* instruction : instructionsOf(analyzer())) {
        // Each letter of [DEED] covers four bits, D clearing and E setting them, which gives
        // 0x0FF0. Unlike a lane-enable mask, it also reaches the scalar IAU.ADD.
        EXPECT_EQ(instruction->mask(), 0x0FF0u) << instruction->text();
    }
}

TEST_F(AnalyzerFeed, PredicatePipesMarkEveryInstruction) {
    pipe({"IAU.ADD I1, I2, I3", "PEU.PC1C 1"}, 1);
    pipe({"IAU.ADD I1, I2, I3"}, 2);
    std::vector<const CInstruction*> instructions = instructionsOf(analyzer());
    // IAU.ADD comes before the predicate instruction but is marked as well, since every
    // instruction receives the OR of the flags of its whole pipe. The second pipe starts that OR
    // from zero again.
    EXPECT_TRUE(instructions[0]->hasPredicatePipe());
    EXPECT_TRUE(instructions[1]->hasPredicatePipe());
    EXPECT_FALSE(instructions[2]->hasPredicatePipe());
}

TEST_F(AnalyzerFeed, AMnemonicWithoutRowsTurnsTheFileAnalysisOff) {
    pipe({"IAU.ADD I1, I2, I3"}, 1);
    pipe({"XYZ.FOO I1"}, 2);
    pipe({"IAU.ADD I1, I2, I3"}, 3);
    EXPECT_TRUE(analyzer().isOff());
    std::vector<const CInstruction*> instructions = instructionsOf(analyzer());
    // The unknown instruction itself is still stored, without a row, usages or operands; the pipe
    // fed after it is dropped.
    ASSERT_EQ(instructions.size(), 2u);
    EXPECT_EQ(instructions[1]->tableIndex(), -1);
    EXPECT_TRUE(instructions[1]->usages().empty());
    EXPECT_TRUE(instructions[1]->operands().empty());
    // This call also ends the file: the checks below find an empty list and the analysis on again,
    // with no resetForNextFile in between.
    EXPECT_FALSE(analyzer().runIfEnabled());
    EXPECT_EQ(output.str(), "");
    // The next file starts afresh, and is analysed.
    EXPECT_FALSE(analyzer().isOff());
    EXPECT_EQ(analyzer().head(), nullptr);
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.CMPI I1, 5"}, 2);
    EXPECT_NE(analyse(), "");
}

TEST_F(AnalyzerFeed, AnInstructionWithAStaleRowIndexHasNoRow) {
    FedInstruction stale = classifiedInstruction(analyzer(), "IAU.ADD I1, I2, I3", 1, "a.s");
    // An index past the end of the table must be treated like a missing row. It differs from
    // NO_ANALYZER_ROW, so a test for that value alone would let it through to a read outside the
    // table.
    stale.reclassify(stale.mnemonic(), static_cast<uint32_t>(analyzer().table().size()) + 5, stale.categoryFlags(),
                     stale.portMask());
    analyzer().addInstruction(stale.view(), 0, 0, ALL_PORTS);
    EXPECT_EQ(analyzer().current()->tableIndex(), -1);
    EXPECT_TRUE(analyzer().isOff());
}

TEST_F(AnalyzerFeed, DirectivesLeaveTheListAlone) {
    pipe({"IAU.ADD I1, I2, I3"}, 1);
    analyzer().addDirective(".data", "a.s", 2);
    {
        // The pass hands over views of texts that may be gone right after.
        std::string text = ".word 1";
        std::string file = "b.s";
        analyzer().addDirective(text, file, 3);
    }
    analyzer().addDirective("data", "a.s", 3);
    // Only IAU.ADD is in the list and only its cycle is counted: a directive takes neither an
    // object nor a cycle, with or without a leading dot.
    EXPECT_EQ(objectsOf(analyzer()).size(), 1u);
    EXPECT_EQ(analyzer().cycleCounter(), 1u);
    EXPECT_EQ(analyse(), "");
}

// A separator that follows no instruction, or another separator, must not
// move the cycles backwards.
TEST_F(AnalyzerFeed, StraySeparatorsKeepTheCyclesInOrder) {
    analyzer().addSeparator("a.s", 1);
    EXPECT_EQ(analyzer().cycleCounter(), 0u);
    pipe({"IAU.ADD I1, I2, I3"}, 2);
    analyzer().addSeparator("a.s", 2);
    // The first separator already took the counter from 1 back to 0. The second must not step back
    // again, so SAU.ADD.I32 shares cycle 0 and CMU.CPII gets cycle 1.
    analyzer().addSeparator("a.s", 2);
    pipe({"SAU.ADD.I32 I4, I5, I6"}, 3);
    pipe({"CMU.CPII I7, I8"}, 4);
    EXPECT_EQ(cyclesOf(analyzer()), (std::vector<uint32_t>{0, 0, 1}));
}

TEST_F(AnalyzerFeed, EachFileStartsAtCycleZeroWithAnEmptyList) {
    pipe({"IAU.ADD I1, I2, I3"}, 1);
    nops(3);
    analyzer().resetForNextFile();
    EXPECT_EQ(analyzer().head(), nullptr);
    EXPECT_EQ(analyzer().tail(), nullptr);
    EXPECT_EQ(analyzer().current(), nullptr);
    EXPECT_EQ(analyzer().cycleCounter(), 0u);
    pipe({"IAU.ADD I1, I2, I3"}, 1);
    EXPECT_EQ(cyclesOf(analyzer()), (std::vector<uint32_t>{0}));
}

TEST_F(AnalyzerFeed, TheSuggestionFlagIsKeptAndIgnored) {
    analyzer().setFlags(1);
    EXPECT_EQ(analyzer().flags() & 1u, 1u);
    EXPECT_FALSE(analyzer().isOff());
    analyzer().resetForNextFile();
    // The reset clears the list and the cycle counter but not these flags, which hold for the
    // whole run.
    EXPECT_EQ(analyzer().flags() & 1u, 1u);
}

// The files of a run read the one set of tables the run made.
TEST(CodeAnalyzerTables, FilesOfOneRunShareTheRunsTables) {
    // Declared before the analyzers, the tables are destroyed after them. The analyzers refer to
    // these very objects, as the address comparisons show, so the tables must outlive them.
    AnalyzerTables tables(asmOptions().chip, asmOptions().forceLoadDelay);
    CodeAnalyzer first(tables);
    CodeAnalyzer second(tables);
    EXPECT_EQ(&first.table(), &tables.instrTable);
    EXPECT_EQ(&first.table(), &second.table());
    EXPECT_EQ(&first.resources(), &second.resources());
}

}  // namespace

namespace {

class LongNopRuns : public AnalyzerFixture {};

// Cycles far into a run of one NOP statement can neither clash nor be named
// in a report: only the first ones are kept, the rest only count.
TEST_F(LongNopRuns, KeepTheirFirstCyclesAndCountTheRest) {
    const uint32_t kept = analyzer().keptNopCycles();
    ASSERT_GE(kept, 15u);  // longer than any row holds a resource
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    feedNopCycles(analyzer(), 1'000'000, 2);
    pipe({"IAU.MUL I1, I2, I3"}, 3);
    pipe({"IAU.ADD I4, I5, I6"}, 4);
    std::vector<const CInstruction*> instructions = instructionsOf(analyzer());
    ASSERT_EQ(instructions.size(), kept + 3);
    // The multiply holds index 0 and cycle 0, so the kept NOPs have equal index and cycle up to
    // `kept`. The next stored instruction jumps to 1 + 1,000,000.
    EXPECT_EQ(instructions[kept]->cycle(), kept);
    EXPECT_EQ(instructions[kept + 1]->cycle(), 1'000'001u);
    EXPECT_EQ(instructions[kept + 2]->cycle(), 1'000'002u);
    EXPECT_EQ(analyzer().cycleCounter(), 1'000'003u);
    EXPECT_EQ(analyse(),
              "corvAsm: ERROR: Instruction IAU.ADD is conflicting: \n"
              " IRFwp0 is already used at this cycle by IAU.MUL at line 3\n"
              " CCIAU0 is already written at this cycle by IAU.MUL at line 3. in file <a.s> at line 4\n");
}

// Each NOP statement starts a run of its own, and anything between two
// cycles ends the run.
TEST_F(LongNopRuns, AreRunsOfOneStatement) {
    const uint32_t kept = analyzer().keptNopCycles();
    feedNopCycles(analyzer(), kept + 10, 1);
    feedNopCycles(analyzer(), kept + 10, 2);
    pipe({"IAU.ADD I1, I2, I3"}, 3);
    feedNopCycles(analyzer(), 3, 4);
    // Both long runs are cut to `kept` although nothing stands between them: the differing line
    // separates them. Were `kept` 15, this would be 34 instructions, with the counter at 54 and
    // the last cycle at 53.
    EXPECT_EQ(instructionsOf(analyzer()).size(), 2 * kept + 1 + 3);
    EXPECT_EQ(analyzer().cycleCounter(), 2 * (kept + 10) + 1 + 3);
    EXPECT_EQ(analyzer().current()->cycle(), 2 * (kept + 10) + 3);
}

// A separator gives the next instruction the cycle of the last one handed
// over, kept or not.
TEST_F(LongNopRuns, ASeparatorAfterALongRunKeepsItsCycle) {
    const uint32_t kept = analyzer().keptNopCycles();
    feedNopCycles(analyzer(), kept + 10, 1);
    analyzer().addSeparator("a.s", 1);
    pipe({"IAU.ADD I1, I2, I3"}, 2);
    // The run fills cycles 0 to kept + 9, while its last stored NOP is at kept - 1. The separator
    // has to go by the counted cycle, not by the tail of the list.
    EXPECT_EQ(analyzer().current()->cycle(), kept + 9);
}

}  // namespace

namespace {

class NopCycleFeed : public AnalyzerFixture {
protected:
    struct Record {
        std::vector<uint32_t> cycles;
        uint32_t counter;
        std::string report;
    };

    // Feeds a multiply, `nopCycles` NOP cycles (one at a time or at once), an
    // add and a separator with another add, and answers what was kept.
    Record feed(uint32_t nopCycles, bool atOnce) {
        // One test calls feed several times, so SetUp's single reset is not enough.
        analyzer().resetForNextFile();
        pipe({"IAU.MUL I1, I2, I3"}, 1);
        const FedInstruction nop = classifiedInstruction(analyzer(), "NOP", 2, "a.s");
        if (atOnce) {
            analyzer().addNopCycles(nop.view(), nopCycles);
        } else {
            for (uint32_t i = 0; i < nopCycles; ++i) analyzer().addInstruction(nop.view(), 0, 0, ALL_PORTS);
        }
        // With five NOP cycles, the multiply is at 0, the NOPs at 1 to 5, this pipe at 6 and the
        // last addition at 7, which leaves the counter at 8. The addition right after a multiply
        // gives every count a conflict to report.
        pipe({"IAU.MUL I1, I2, I3", "IAU.ADD I4, I5, I6"}, 3);
        pipe({"IAU.ADD I4, I5, I6"}, 4);
        Record record;
        for (const CInstruction* instruction : instructionsOf(analyzer())) record.cycles.push_back(instruction->cycle());
        record.counter = analyzer().cycleCounter();
        // Cycles and counter are read before this, because running the analysis can empty the
        // list.
        record.report = analyse();
        return record;
    }
};

TEST_F(NopCycleFeed, AtOnceIsOneAtATime) {
    const uint32_t kept = analyzer().keptNopCycles();
    // The counts sit on both sides of the limit where NOPs stop being stored, with zero for a call
    // that must add nothing.
    for (uint32_t cycles : {0u, 1u, 5u, kept - 1, kept, kept + 1, 3 * kept + 7}) {
        Record single = feed(cycles, false);
        Record bulk = feed(cycles, true);
        EXPECT_EQ(bulk.cycles, single.cycles) << cycles;
        EXPECT_EQ(bulk.counter, single.counter) << cycles;
        EXPECT_EQ(bulk.report, single.report) << cycles;
        // Two empty reports would also compare equal, so the conflict must really show up.
        EXPECT_NE(bulk.report, "") << cycles;
    }
}

TEST_F(NopCycleFeed, BillionsOfCyclesAtOnce) {
    // The count is beyond the signed 32-bit range but leaves room for the other three cycles in an
    // unsigned one. The NOPs end at cycle 4,000,000,000, the pipe takes the next and the last
    // addition the one after.
    Record record = feed(4'000'000'000u, true);
    EXPECT_EQ(record.counter, 4'000'000'003u);
    EXPECT_EQ(record.cycles.back(), 4'000'000'002u);
    EXPECT_NE(record.report.find("Instruction IAU.ADD is conflicting"), std::string::npos);
}

}  // namespace

// A long file: the analyzer keeps only the latest objects of the list and
// reuses the dropped ones, yet every report comes out as if the whole file
// had been kept, naming instructions as far back as any usage reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer_fixture.h"

namespace kept_window_test {

// Feeds the analyzer files three times as long as the window of objects it keeps, and compares its
// reports with texts built by hand, so that an object dropped too early or reused with stale
// content shows as a different string. The text helpers here build those expected reports. One
// fixture pads a file with pipes that clash with nothing, the other swaps in a table whose single
// late write must still be met. Tests feed pipes in line order and read the collected reports from
// analyse() last.
std::string conflictError(const std::string& instruction, const std::string& details, uint32_t line,
                          const std::string& file = "a.s") {
    return "corvAsm: ERROR: Instruction " + instruction + " is conflicting: " + details + ". in file <" + file +
           "> at line " + std::to_string(line) + "\n";
}

// Starts with a line break because details are joined end to end inside conflictError, each on a
// line of its own.
std::string detail(const std::string& subject, const std::string& verb, const std::string& earlier, uint32_t line) {
    return "\n " + subject + " is already " + verb + " at this cycle by " + earlier + " at line " + std::to_string(line);
}

std::string addAfterMultiply(uint32_t line, const std::string& file = "a.s") {
    return conflictError("IAU.ADD", detail("IRFwp0", "used", "IAU.MUL", line) + detail("CCIAU0", "written", "IAU.MUL", line),
                         line + 1, file);
}

// Two instructions per filler pipe make this six times as many objects as are kept.
constexpr uint32_t MANY_PIPES = 3 * CodeAnalyzer::KEPT_OBJECTS;

class LongFile : public AnalyzerFixture {
protected:
    // Pipes of two instructions that clash with nothing, one per cycle.
    void filler(uint32_t firstLine, uint32_t pipes, const std::string& file = "a.s") {
        PipeFeed feed;
        feed.instructions = {"IAU.ADD I1, I2, I3", "SAU.ADD.I32 I4, I5, I6"};
        feed.file = file;
        for (uint32_t i = 0; i < pipes; ++i) {
            // filler(3, n) therefore ends on line n + 2, which leaves n + 3 as the next free line.
            feed.line = firstLine + i;
            feedPipe(analyzer(), feed);
        }
    }
};

TEST_F(LongFile, KeepsOnlyItsLatestObjects) {
    filler(1, MANY_PIPES);
    EXPECT_LE(objectsOf(analyzer()).size(), CodeAnalyzer::KEPT_OBJECTS);
    EXPECT_EQ(analyzer().tail()->line(), MANY_PIPES);
    // The oldest kept object must not link back to one already dropped for reuse.
    EXPECT_EQ(analyzer().head()->prev(), nullptr);
    EXPECT_EQ(analyzer().cycleCounter(), MANY_PIPES);
}

TEST_F(LongFile, AnEarlyConflictIsReportedAtTheEnd) {
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.ADD I4, I5, I6"}, 2);
    filler(3, MANY_PIPES);
    // The clashing pair left the window long before this call.
    EXPECT_EQ(analyse(), addAfterMultiply(1));
}

TEST_F(LongFile, ALateConflictNamesItsNeighbour) {
    filler(1, MANY_PIPES);
    pipe({"IAU.MUL I1, I2, I3"}, MANY_PIPES + 1);
    pipe({"IAU.ADD I4, I5, I6"}, MANY_PIPES + 2);
    EXPECT_EQ(analyse(), addAfterMultiply(MANY_PIPES + 1));
}

TEST_F(LongFile, ReusedObjectsTakeTheTextsOfTheNextFile) {
    filler(1, MANY_PIPES, "b.s");
    analyzer().resetForNextFile();
    pipe({"IAU.MUL I1, I2, I3"}, 7);
    pipe({"IAU.ADD I4, I5, I6"}, 8);
    std::vector<const CAsmObject*> objects = objectsOf(analyzer());
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->text(), "IAU.MUL");
    EXPECT_EQ(objects[0]->file(), "a.s");
    EXPECT_EQ(objects[1]->prev(), objects[0]);
    // Cycles restart with the file: the pipe before this one is at cycle 0.
    EXPECT_EQ(asInstruction(objects[1])->cycle(), 1u);
    EXPECT_EQ(asInstruction(objects[1])->operands(), (std::vector<std::string>{"I4", "I5", "I6"}));
    EXPECT_EQ(analyse(), addAfterMultiply(7));
}

TEST_F(LongFile, ALaterFileSwitchedOffReportsNothingOfTheFileBefore) {
    pipe({"IAU.MUL I1, I2, I3"}, 1);
    pipe({"IAU.ADD I4, I5, I6"}, 2);
    filler(3, MANY_PIPES);
    pipe({"XYZ.FOO I1"}, MANY_PIPES + 3);
    EXPECT_EQ(analyse(), "");
}

// Rows with one result far beyond every other usage.
ResourceRecords farReachRows() {
    constexpr int32_t I_STATE = 211;
    ResourceRecords rows;
    // Issued at cycle 0, this writes I_STATE at cycle MANY_PIPES. The three rows occupy different
    // ids (4, 3 and 7), so that write is the only possible clash.
    rows.emplace_back("IAU.LONG", 0, "",
                      std::vector<ResourceUsage>{ResourceUsage(4, 4, OCCUPY, 0, 0),
                                                 ResourceUsage(I_STATE, I_STATE, WRITE, MANY_PIPES, MANY_PIPES)});
    rows.emplace_back("SAU.SET", 0, "",
                      std::vector<ResourceUsage>{ResourceUsage(3, 3, OCCUPY, 0, 0), ResourceUsage(I_STATE, I_STATE, WRITE, 0, 0)});
    rows.emplace_back("CMU.FILL", 0, "", std::vector<ResourceUsage>{ResourceUsage(7, 7, OCCUPY, 0, 0)});
    return rows;
}

class FarReach : public AnalyzerFixture {
protected:
    CodeAnalyzer& analyzer() override {
        static CodeAnalyzer far(InstrResourceTable(farReachRows()), chipCV6392);
        return far;
    }
};

TEST_F(FarReach, AnInstructionIsKeptWhileItsUsagesReach) {
    pipe({"IAU.LONG"}, 1);
    // Fills cycles 1 to MANY_PIPES - 1, so SAU.SET lands exactly on cycle MANY_PIPES.
    for (uint32_t cycle = 1; cycle < MANY_PIPES; ++cycle) pipe({"CMU.FILL"}, cycle + 1);
    pipe({"SAU.SET"}, MANY_PIPES + 1);
    EXPECT_EQ(analyse(), conflictError("SAU.SET", detail("I_STATE", "written", "IAU.LONG", 1), MANY_PIPES + 1));
}

}  // namespace kept_window_test

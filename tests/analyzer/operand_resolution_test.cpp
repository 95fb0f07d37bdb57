// Operand resolution: row choice by operand signature, operand-relative
// usages turned into resource ids (with wrap-around), named registers, spans,
// the accumulator delay, the read-write split, and the lane helpers.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analyzer/element_lanes.h"
#include "common/register_token.h"
#include "common/text_span.h"
#include "analyzer_fixture.h"

namespace {

using Usage = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;

std::vector<Usage> usagesOf(const CInstruction& instruction) {
    std::vector<Usage> usages;
    for (const ResourceUsage& u : instruction.usages()) {
        usages.emplace_back(u.first, u.last, u.kind, u.fromCycle, u.toCycle);
    }
    return usages;
}

// Hands the instruction over as the assembly pass does when it keeps the
// operands in one text: the text (blanks, commas and tabs between the
// operands) and each operand's place in it. The text is overwritten once
// handed over, so what the analyzer keeps must be its own.
void feedAsOneText(CodeAnalyzer& analyzer, const std::string& mnemonic, const std::vector<std::string>& operands) {
    std::string text;
    std::vector<TextSpan> places;
    for (size_t position = 0; position < operands.size(); ++position) {
        if (position > 0) text += position % 2 != 0 ? ", " : " ,\t";
        places.push_back(TextSpan{static_cast<uint32_t>(text.size()), static_cast<uint32_t>(operands[position].size())});
        text += operands[position];
    }
    const FedInstruction classified = classifiedInstruction(analyzer, mnemonic + " " + text, 1, "a.s");
    AnalyzedInstruction view = classified.view();
    view.operandCount = operands.size();
    view.operandSource = text.data();
    view.operandSpans = places.data();
    analyzer.addInstruction(view, 0, 0, ALL_PORTS);
    text.assign(text.size(), '#');
}

class OperandResolution : public AnalyzerFixture {
protected:
    // Feeds one instruction alone in its pipe and answers its record.
    const CInstruction& resolve(const std::string& text) {
        pipe({text}, ++line);
        return *analyzer().current();
    }

    std::string rowSignatureOf(const CInstruction& instruction) {
        return analyzer().table().rows()[static_cast<size_t>(instruction.tableIndex())].signature;
    }

    uint32_t line = 0;
};

TEST_F(OperandResolution, VectorAddResolvesItsThreeRegisters) {
    nops(3);
    const CInstruction& add = resolve("VAU.ADD.F32 V1, V2, V3");
    EXPECT_EQ(add.cycle(), 3u);
    std::vector<Usage> expected = {
        {44, 47, WRITE, 2, 2}, {48, 51, READ, 0, 0},    {52, 55, READ, 0, 0},    {2, 2, OCCUPY, 0, 0},
        {194, 194, OCCUPY, 2, 2}, {188, 188, OCCUPY, 0, 0}, {189, 189, OCCUPY, 0, 0}, {169, 169, OCCUPY, 2, 2},
    };
    EXPECT_EQ(usagesOf(add), expected);
    EXPECT_EQ(rowSignatureOf(add), "vvv");
    // Operands beyond every row's signature are left alone.
    EXPECT_EQ(usagesOf(resolve("VAU.ADD.F32 V1, V2, V3, V4")), expected);
    // Lower-case operands resolve like upper-case ones and are kept upper-cased.
    const CInstruction& lower = resolve("VAU.ADD.F32 v1, v2, v3");
    EXPECT_EQ(usagesOf(lower), expected);
    EXPECT_EQ(lower.operands(), (std::vector<std::string>{"V1", "V2", "V3"}));
}

// Operands are kept upper-cased at every length: letters of both cases,
// the bytes on either side of the alphabet's ends, and bytes with the top
// bit set, which stay as they are.
// The pass hands over what it read each operand as, and the analyzer takes
// a register's id from that reading: the ids must be those the texts give,
// however the registers are written, and for the element operands whose id
// is that of the lane holding them (the halved operands of the X16 copies).
TEST_F(OperandResolution, ThePassReadingsGiveTheIdsOfTheTexts) {
    const char* const sources[] = {
        "IAU.ADD I5, i31, I05",      "VAU.ADD.I32 V7, v30, V09", "CMU.CPIV.X16 V7, I1",
        "CMU.CPVI.X16 I6, V7",       "CMU.CPVCR.X16 V7, V5",     "LSU0.LD.32 I5, I1",
        "SAU.ADD.I32 I0, I1, 5",     "IAU.ADD I5, I1, I2, I3, I4, I6, I7, I8, I9",
        "IAU.ADD I+5, I005, i05",    "CMU.CPIV.X16 V7.1, I1.H",  "CMU.CPVCR.X16 V07.1, V5.01",
    };
    for (const char* source : sources) {
        std::vector<std::vector<Usage>> resolved;
        for (const bool withReadings : {false, true}) {
            const FedInstruction classified = classifiedInstruction(analyzer(), source, ++line, "a.s");
            // Every operand's reading, also of those the pass hands over
            // as none: the analyzer takes only the plain registers it names.
            std::vector<RegisterToken> readings;
            for (const std::string& operand : classified.operandList()) {
                readings.push_back(parseRegisterToken(operand));
            }
            AnalyzedInstruction view = classified.view();
            if (withReadings) {
                view.plainRegisters = readings.data();
                view.plainRegisterCount = std::min(readings.size(), PLAIN_REGISTER_READINGS);
            }
            analyzer().addInstruction(view, 0, 0, ALL_PORTS);
            resolved.push_back(usagesOf(*analyzer().current()));
        }
        EXPECT_EQ(resolved[0], resolved[1]) << source;
    }
}

TEST_F(OperandResolution, OperandsOfEveryLengthAreKeptUpperCased) {
    const std::string bytes = "aZz{`@_9.\xE9\xC0qM";
    std::vector<std::string> written;
    std::vector<std::string> upper;
    for (size_t length = 1; length <= 20; ++length) {
        std::string operand;
        for (size_t at = 0; at < length; ++at) operand += bytes[(length + at) % bytes.size()];
        written.push_back(operand);
        for (char& c : operand) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        upper.push_back(operand);
    }
    for (size_t first = 0; first < written.size(); first += 4) {
        std::string text = "VAU.ADD.F32 V1";
        for (size_t at = first; at < first + 4; ++at) text += ", " + written[at];
        std::vector<std::string> expected = {"V1"};
        expected.insert(expected.end(), upper.begin() + static_cast<std::ptrdiff_t>(first),
                        upper.begin() + static_cast<std::ptrdiff_t>(first + 4));
        EXPECT_EQ(resolve(text).operands(), expected) << text;
        // The same operands handed over as one text with their places.
        feedAsOneText(analyzer(), "VAU.ADD.F32",
                      {"V1", written[first], written[first + 1], written[first + 2], written[first + 3]});
        EXPECT_EQ(analyzer().current()->operands(), expected) << text;
    }
}

TEST_F(OperandResolution, SignatureChoosesTheRow) {
    struct Case {
        const char* text;
        const char* signature;
    };
    const Case cases[] = {
        {"VAU.ADD.F32 V1, V2, V3", "vvv"}, {"VAU.ADD.F32 V1, V2, 5", "vvm"},  {"CMU.LUT.I32 I1, I2, 2", "ii2"},
        {"CMU.LUT.I32 I1, I2, 0", "ii0"},  {"CMU.CPZV V4, 2", "v2"},          {"CMU.CPZV V4, 0", "v0"},
        {"LSU0.CP V1, I2", "vi"},          {"LSU0.CP I1, V2", "iv"},          {"LSU0.CP I1, I2", "ii"},
        {"LSU0.CP V1, V2", "vv"},          {"CMU.CMZ.I32 V1", "v"},           {"CMU.CMZ.I32 C_CMU0", "m"},
        {"IAU.ADD I1, I2, 7", "iim"},      {"IAU.ADD I1, I2, I3", "iii"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowSignatureOf(resolve(c.text)), c.signature) << c.text;
    }
    // A digit without a row of its own falls back to the two leading letters.
    std::string fallback = rowSignatureOf(resolve("CMU.LUT.I32 I1, I2, 9"));
    EXPECT_EQ(fallback.substr(0, 2), "ii");
}

// Choices are remembered by operand shape: shapes that differ only in a digit
// or in one letter, met in any order, still get the row that an analyzer
// meeting each of them first would choose.
TEST_F(OperandResolution, RememberedChoicesMatchFreshOnes) {
    const char* const texts[] = {
        "CMU.LUT.I32 I1, I2, 2", "CMU.LUT.I32 I1, I2, 9", "CMU.LUT.I32 I1, I2, 0", "CMU.LUT.I32 I1, I2, I3",
        "LSU0.CP V1, I2",        "LSU0.CP I1, V2",        "LSU0.CP I1, I2",        "VAU.ADD.F32 V1, V2, 5",
        "VAU.ADD.F32 V1, V2, V3", "CMU.CMZ.I32 C_CMU0",   "CMU.CMZ.I32 V1",
    };
    std::vector<int32_t> freshRows;
    for (const char* text : texts) {
        CodeAnalyzer fresh(chipCV6392, ForceLoadDelay{});
        feedPipe(fresh, PipeFeed{{text}});
        freshRows.push_back(fresh.current()->tableIndex());
    }
    for (size_t round = 0; round < 2; ++round) {
        for (size_t i = std::size(texts); i-- > 0;) {
            EXPECT_EQ(resolve(texts[i]).tableIndex(), freshRows[i]) << texts[i];
        }
        for (size_t i = 0; i < std::size(texts); ++i) {
            EXPECT_EQ(resolve(texts[i]).tableIndex(), freshRows[i]) << texts[i];
        }
    }
}

TEST_F(OperandResolution, ExtentsWrapAroundTheRegisterGroup) {
    const CInstruction& zero = resolve("CMU.CPZV V31, 1");
    EXPECT_EQ(std::get<0>(usagesOf(zero)[0]), 164);
    EXPECT_EQ(std::get<1>(usagesOf(zero)[0]), 43);
    const CInstruction& three = resolve("CMU.CPZV V4, 2");
    EXPECT_EQ(usagesOf(three)[0], Usage(56, 67, WRITE, 0, 0));
    const CInstruction& pair = resolve("LSU0.LD.64 I31, I2");
    EXPECT_EQ(usagesOf(pair)[0], Usage(39, 8, WRITE, 6, 6));
}

TEST_F(OperandResolution, UpperHalfLoadsStartTwoLanesIn) {
    const CInstruction& load = resolve("LSU0.LD.64.H V1, I2");
    EXPECT_EQ(rowSignatureOf(load), "vi");
    EXPECT_EQ(usagesOf(load)[0], Usage(46, 47, WRITE, 6, 6));
    EXPECT_EQ(usagesOf(load)[1], Usage(10, 10, READ, 0, 0));
}

TEST_F(OperandResolution, ReadWriteSplitsIntoAReadAndALaterWrite) {
    const CInstruction& load = resolve("LSU0.LDI.32 I1, I2");
    std::vector<Usage> expected = {
        {9, 9, WRITE, 6, 6},       {10, 10, READ, 0, 0},      {10, 10, WRITE, 1, 1}, {5, 5, OCCUPY, 0, 0},
        {186, 186, OCCUPY, 6, 6}, {184, 184, OCCUPY, 1, 1}, {174, 174, OCCUPY, 0, 0},
    };
    EXPECT_EQ(usagesOf(load), expected);
}

TEST_F(OperandResolution, LoopRegistersTakeEffectOneCycleLater) {
    const CInstruction& copy = resolve("CMU.CPIT B_MREPS, I5");
    EXPECT_EQ(usagesOf(copy)[0], Usage(205, 205, WRITE, 1, 1));
    EXPECT_EQ(usagesOf(copy)[1], Usage(13, 13, READ, 0, 0));
    const CInstruction& notLoop = resolve("CMU.CPIT I_STATE, I5");
    EXPECT_EQ(usagesOf(notLoop)[0], Usage(211, 211, WRITE, 0, 0));
    const CInstruction& byPosition = resolve("CMU.CPIT 3, I5");
    EXPECT_EQ(usagesOf(byPosition)[0], Usage(205, 205, WRITE, 1, 1));
}

TEST_F(OperandResolution, WritingTheLoopBoundsSwitchesTheAnalysisOff) {
    const CInstruction& bound = resolve("CMU.CPIT B_LBEG, I5");
    EXPECT_EQ(usagesOf(bound)[0], Usage(203, 203, WRITE, 1, 1));
    EXPECT_EQ(usagesOf(bound)[1], Usage(-1, 0, READ, 0, 0));  // not resolved after the switch
    EXPECT_TRUE(analyzer().isOff());
    size_t recorded = objectsOf(analyzer()).size();
    pipe({"IAU.ADD I1, I2, I3"}, 99);
    EXPECT_EQ(objectsOf(analyzer()).size(), recorded);
    EXPECT_EQ(analyse(), "");
    // The next file is analysed again.
    EXPECT_FALSE(analyzer().isOff());
}

TEST_F(OperandResolution, RegisterSpansCountNamedRanges) {
    struct Case {
        const char* text;
        Usage usage0;
    };
    const Case cases[] = {
        {"CMU.CPZT C_CMU0, 1", {226, 241, WRITE, 0, 0}},
        {"CMU.CPZT C_CMU0, 0", {226, 233, WRITE, 0, 0}},
        {"CMU.CPZT C_CMU0, COUNT", {226, 233, WRITE, 0, 0}},
        {"CMU.CPZT B_LBEG, 0", {203, 203, WRITE, 1, 1}},
        {"CMU.CPZT B_IP_0, 1", {202, 203, WRITE, 1, 1}},
        // Counts beyond the table stop at its last or first entry.
        {"CMU.CPZT C_CMU0, 1000000", {226, 250, WRITE, 1, 1}},  // spans B_SREPS
        {"CMU.CPZT C_CMU0, -1000000", {226, 202, WRITE, 0, 0}},
        {"CMU.CPZT C_CMU0, 0xFFFFFFFF", {226, 225, WRITE, 0, 0}},
        // A position without a register names no resource.
        {"CMU.CPZT --, 1", {-1, 0, WRITE, 0, 0}},
        {"CMU.CPZT NOT_A_REGISTER, 1", {-1, 0, WRITE, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(usagesOf(resolve(c.text))[0], c.usage0) << c.text;
    }
    EXPECT_FALSE(analyzer().isOff());
}

TEST_F(OperandResolution, FloatAccumulateWritesAfterAnAccumulationAreDelayed) {
    pipe({"SAU.ACCP.F32 I3"}, 1);
    const CInstruction& delayed = resolve("SAU.ACCPW.F32 I1, I2");
    std::vector<Usage> usages = usagesOf(delayed);
    for (size_t position : {0u, 3u, 5u, 6u}) {
        EXPECT_EQ(std::get<3>(usages[position]), 7) << position;
        EXPECT_EQ(std::get<4>(usages[position]), 7) << position;
    }
    EXPECT_EQ(std::get<3>(usages[1]), 0);

    pipe({"VAU.MACP.F32 V4, V5"}, 3);
    const CInstruction& vector = resolve("VAU.MACPW.F32 V1, V2, V3");
    usages = usagesOf(vector);
    for (size_t position : {0u, 4u, 7u}) {
        EXPECT_EQ(std::get<3>(usages[position]), 9) << position;
    }
    EXPECT_EQ(std::get<3>(usages[5]), 0);
}

TEST_F(OperandResolution, OnlyTheDirectlyPrecedingAccumulationDelays) {
    pipe({"SAU.ACCP.F32 I3"}, 1);
    nops(1);
    EXPECT_EQ(std::get<3>(usagesOf(resolve("SAU.ACCPW.F32 I1, I2"))[0]), 2);
    // Same pipe: the accumulation is not before it.
    nops(1);
    pipe({"VAU.MACP.F32 V4, V5", "SAU.ACCPW.F32 I1, I2"}, 20);
    EXPECT_EQ(std::get<3>(usagesOf(*analyzer().current())[0]), 2);
    // An integer accumulate-write keeps its cycles.
    pipe({"SAU.MACP.I32 I3, I4"}, 21);
    EXPECT_EQ(std::get<3>(usagesOf(resolve("SAU.MACPW.I32 I1, I2, I3"))[0]), 3);
    // So does a float one after an add.
    pipe({"SAU.ADD.F32 I5, I6, I7"}, 23);
    EXPECT_EQ(std::get<3>(usagesOf(resolve("SAU.ACCPW.F32 I1, I2"))[0]), 2);
}

// A placement takes the reach and unit position of the instruction's row as
// they are once resolved, and reads them off the usages where resolution
// moved some in time or placed some by name.
TEST_F(OperandResolution, PlacementShapesAreThoseOfTheResolvedUsages) {
    const char* const texts[] = {
        "VAU.ADD.F32 V1, V2, V3", "LSU0.LDI.32 I1, I2", "CMU.CPIT B_MREPS, I5", "CMU.CPIT I_STATE, I5",
        "CMU.CPZT C_CMU0, 1",     "CMU.CPZT B_IP_0, 1", "SAU.ACCP.F32 I3",      "SAU.ACCPW.F32 I1, I2",
        "VAU.MACP.F32 V4, V5",    "VAU.MACPW.F32 V1, V2, V3", "IAU.ADD I1, I2, 5", "NOP",
    };
    for (const char* text : texts) {
        const CInstruction& instruction = resolve(text);
        const PlacementShape expected = placementShapeOf(instruction.usages());
        EXPECT_EQ(instruction.placementShape().reach, expected.reach) << text;
        EXPECT_EQ(instruction.placementShape().unitPosition, expected.unitPosition) << text;
    }
}

TEST(RowPlacementFacts, EveryRowOfBothGenerations) {
    CodeAnalyzer generationA(chipCV6392, ForceLoadDelay{});
    CodeAnalyzer generationB(chipCV6752, ForceLoadDelay{});
    CodeAnalyzer loadsDelayed(chipCV6752, ForceLoadDelay{true, 20});
    for (CodeAnalyzer* analyzer : {&generationA, &generationB, &loadsDelayed}) {
        size_t known = 0;
        for (size_t index = 0; index < analyzer->table().size(); ++index) {
            const ResourceRow& row = analyzer->table().rows()[index];
            const RowFacts& facts = analyzer->rowFactsOf(static_cast<int32_t>(index));
            std::vector<ResourceUsage> usages(row.usages.begin(), row.usages.end());
            if (facts.readWritePosition >= 0) {
                splitReadWriteUsage(usages, facts.readWritePosition);
            }
            const PlacementShape expected = placementShapeOf(usages);
            EXPECT_EQ(facts.reach, expected.reach) << row.mnemonic;
            if (facts.unitPositionKnown) {
                ++known;
                EXPECT_EQ(facts.unitPosition, expected.unitPosition) << row.mnemonic;
            }
        }
        EXPECT_GT(known, analyzer->table().size() * 9 / 10);
    }
}

TEST(ElementLanes, ElementWidthOfMnemonics) {
    struct Case {
        const char* mnemonic;
        uint32_t width;
    };
    const Case cases[] = {
        {"CMU.CPIV.X16", 16}, {"VAU.ADD.F32", 32}, {"SAU.ADD.I8", 8},  {"LSU0.LD.64.H", 32},
        {"LSU0.LD.128.U8.F16", 32}, {"IAU.ADD", 32}, {"NOP", 32},     {"LSU0.LD.64", 64},
        {"VAU.SHL.X8", 8},    {"CMU.CPVI.X99999999999", 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(elementWidthOf(c.mnemonic), c.width) << c.mnemonic;
    }
}

TEST(ElementLanes, ElementsAndByteLanes) {
    struct Case {
        uint32_t width;
        const char* element;
        const char* lane;
    };
    const Case toLane[] = {
        {32, "V3.2", "V3.8"}, {16, "V3.7", "V3.14"}, {64, "V3.1", "V3.8"}, {64, "V3.2", "V3.2"},
        {8, "V3.2", "V3.2"},  {32, "V3.0", "V3.0"},  {32, "V3.4", "V3.4"}, {16, "V3.2", "V3.4"},
        {32, "V3.3", "V3.12"}, {16, "V3.8", "V3.8"}, {128, "V3.1", "V3.1"}, {24, "V3.1", "V3.1"},
        {32, "V3.12", "V3.12"}, {32, "V3.L", "V3.L"}, {32, "V3.1.2", "V3.1.2"}, {16, "V31.5", "V31.10"},
    };
    // Renamed as operand resolution renames an operand: at its first dot,
    // in place; an operand left as it is gets no edit at all.
    for (const Case& c : toLane) {
        std::string operand = c.element;
        const size_t dot = operand.find('.');
        ASSERT_NE(dot, std::string::npos) << c.element;
        const LaneEdit edit = elementToLaneEditAt(c.width, operand, dot);
        EXPECT_EQ(edit.lane.empty(), std::string(c.lane) == c.element) << c.width << " " << c.element;
        if (!edit.lane.empty()) operand.replace(edit.from, std::string::npos, edit.lane);
        EXPECT_EQ(operand, c.lane) << c.width << " " << c.element;
    }
    const Case toElement[] = {
        {32, "V3.2", "V3.8"}, {32, "V3.3", "V3.13"}, {16, "V3.2", "V3.5"}, {64, "V3.1", "V3.15"},
        {32, "V3.0", "V3.0"}, {32, "V3.16", "V3.16"}, {8, "V3.13", "V3.13"}, {64, "V3.0", "V3.7"},
    };
    for (const Case& c : toElement) {
        EXPECT_EQ(laneToElement(c.width, c.lane), c.element) << c.width << " " << c.lane;
    }
    EXPECT_TRUE(isVectorLaneName("V3.2"));
    EXPECT_FALSE(isVectorLaneName("V3"));
    EXPECT_FALSE(isVectorLaneName("v3.2"));
}

// Generation B models byte lanes: an element operand is stored as the byte
// lane where the element starts.
class GenerationBResolution : public AnalyzerFixture {
protected:
    CodeAnalyzer& analyzer() override {
        static CodeAnalyzer b(InstrResourceTable(rows()), chipCV6752);
        return b;
    }

    static ResourceRecords rows() {
        ResourceRecords records;
        for (const char* mnemonic : {"CMU.CPVI.X32", "CMU.CPVI.X16", "CMU.CPVI.X8"}) {
            records.emplace_back(mnemonic, 0, "ic",
                                 std::vector<ResourceUsage>{ResourceUsage(-1, 0, WRITE, 0, 0),
                                                            ResourceUsage(-1, 0, READ, 0, 0),
                                                            ResourceUsage(7, 7, OCCUPY, 0, 0)});
            records.emplace_back(mnemonic, 0, "iv",
                                 std::vector<ResourceUsage>{ResourceUsage(-1, 0, WRITE, 0, 0),
                                                            ResourceUsage(-1, 15, READ, 0, 0),
                                                            ResourceUsage(7, 7, OCCUPY, 0, 0)});
        }
        records.emplace_back("SAU.ACCP.F32", INSTR_ACCUMULATE, "i",
                             std::vector<ResourceUsage>{ResourceUsage(-1, 0, READ, 0, 0), ResourceUsage(3, 3, OCCUPY, 0, 0)});
        records.emplace_back("SAU.ACCPW.F32", INSTR_ACC_WRITE_DELAY | INSTR_ACC_WRITE_FORM, "ii",
                             std::vector<ResourceUsage>{ResourceUsage(-1, 0, WRITE, 2, 2), ResourceUsage(-1, 0, READ, 0, 0),
                                                        ResourceUsage(3, 3, OCCUPY, 0, 0)});
        return records;
    }
};

TEST_F(GenerationBResolution, ElementOperandsBecomeByteLanes) {
    struct Case {
        const char* text;
        const char* operand;
        int32_t first;
    };
    const Case cases[] = {
        {"CMU.CPVI.X32 I1, V3.2", "V3.8", 40 + 48 + 8},
        {"CMU.CPVI.X16 I1, V3.2", "V3.4", 40 + 48 + 4},
        {"CMU.CPVI.X8 I1, V3.2", "V3.2", 40 + 48 + 2},
        {"CMU.CPVI.X32 I1, V3.0", "V3.0", 40 + 48},
    };
    uint32_t line = 0;
    for (const Case& c : cases) {
        pipe({c.text}, ++line);
        const CInstruction& copy = *analyzer().current();
        EXPECT_EQ(copy.operands()[1], c.operand) << c.text;
        EXPECT_EQ(analyzer().table().rows()[static_cast<size_t>(copy.tableIndex())].signature, std::string("ic"));
        EXPECT_EQ(copy.usages()[1].first, c.first) << c.text;
    }
    // A lane longer or shorter than its element moves the operands after it.
    pipe({"CMU.CPVI.X32 i1, v3.3, v4.1, V5.0"}, ++line);
    EXPECT_EQ(analyzer().current()->operands(), (std::vector<std::string>{"I1", "V3.12", "V4.4", "V5.0"}));
    // The same, handed over as one text: the operands after a renamed one
    // keep their places in it.
    feedAsOneText(analyzer(), "CMU.CPVI.X32", {"i1", "v3.3", "v4.1", "V5.0"});
    EXPECT_EQ(analyzer().current()->operands(), (std::vector<std::string>{"I1", "V3.12", "V4.4", "V5.0"}));
    feedAsOneText(analyzer(), "CMU.CPVI.X16", {"v3.2", "v4.1", "i1"});
    EXPECT_EQ(analyzer().current()->operands(), (std::vector<std::string>{"V3.4", "V4.2", "I1"}));
    pipe({"CMU.CPVI.X8 I1, V3.12, V4.10"}, ++line);
    EXPECT_EQ(analyzer().current()->operands(), (std::vector<std::string>{"I1", "V3.12", "V4.10"}));
    pipe({"CMU.CPVI.X32 I1, V3"}, ++line);
    EXPECT_EQ(analyzer().current()->usages()[1].first, 88);
    EXPECT_EQ(analyzer().current()->usages()[1].last, 103);
}

TEST_F(GenerationBResolution, NothingIsDelayed) {
    pipe({"SAU.ACCP.F32 I3"}, 1);
    pipe({"SAU.ACCPW.F32 I1, I2"}, 2);
    EXPECT_EQ(analyzer().current()->usages()[0].fromCycle, 2);
}

}  // namespace

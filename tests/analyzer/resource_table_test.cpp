// The resource-id model: name tables, named ranges, and the look-ups between
// names, operand texts and ids of both generations.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyzer/analyzer_tables.h"
#include "analyzer/code_analyzer.h"
#include "analyzer/resource_table.h"
#include "analyzer/tables/resource_name_builders.h"
#include "analyzer_fixture.h"
#include "common/asm_options.h"
#include "common/chip.h"

namespace {

// Checks how resource names, operand texts and numeric ids map to each other in both chip
// generations, largely against literal ids, so that a shifted table entry fails at once. A text
// goes through idOf to an id, and the id leads on to its group, class letter, access kind or
// printed name. Two tables, built on first use, are shared by many of the tests. Since idOf
// remembers texts, they may hold answers from earlier tests, and the test about look-up order
// builds fresh ones. The operand tests take the halved positions from an analyzer's row facts and
// hand them to idOfOperand.
ResourceTable& tableA() {
    static ResourceTable table(chipCV6392);
    return table;
}

// Vector registers take 16 ids each here against 4 in tableA(): V5 starts at 40 + 5 * 16 = 120
// here and at 40 + 5 * 4 = 60 there. Literal ids are therefore not interchangeable between the
// two.
ResourceTable& tableB() {
    static ResourceTable table(chipCV6752);
    return table;
}

TEST(ResourceNames, TablesHaveTheirSizesAndLandmarks) {
    // The size is also where the ids of plain numbers begin: in generation A the text 7 gives 251
    // + 7 = 258. Adding a name moves all of those ids, and the expectations further down with
    // them.
    EXPECT_EQ(resourceNamesGenA().size(), 251u);
    EXPECT_EQ(resourceNamesGenB().size(), 655u);
    EXPECT_EQ(namedRangesGenA().size(), 32u);
    EXPECT_EQ(namedRangesGenB().size(), 32u);

    struct Landmark {
        const ResourceNameTable& table;
        size_t id;
        const char* name;
        uint32_t kind;
    };
    // Many entries sit on the first or last id of a run, so that a name added or lost inside the
    // run displaces one of them. V0 at 40 and V31.3 at 167, for instance, enclose 32 * 4 = 128
    // lanes. In these cases kind is 0 for units and ports, 2 for mem and 1 for the rest.
    const Landmark landmarks[] = {
        {resourceNamesGenA(), 0, "PEU", 0},          {resourceNamesGenA(), 7, "CMU", 0},
        {resourceNamesGenA(), 8, "I0", 1},           {resourceNamesGenA(), 39, "I31", 1},
        {resourceNamesGenA(), 40, "V0", 1},          {resourceNamesGenA(), 63, "V5.3", 1},
        {resourceNamesGenA(), 167, "V31.3", 1},      {resourceNamesGenA(), 168, "NO_VAU", 0},
        {resourceNamesGenA(), 169, "SHARED_ADDER", 0}, {resourceNamesGenA(), 181, "IRFrp11", 0},
        {resourceNamesGenA(), 182, "IRFwp0", 0},     {resourceNamesGenA(), 199, "VRFwp5", 0},
        {resourceNamesGenA(), 200, "mem", 2},        {resourceNamesGenA(), 201, "dcu", 1},
        {resourceNamesGenA(), 202, "B_IP_0", 1},     {resourceNamesGenA(), 210, "B_RFB", 1},
        {resourceNamesGenA(), 215, "V_ACC0", 1},     {resourceNamesGenA(), 221, "CCSAU0", 1},
        {resourceNamesGenA(), 225, "CCIAU0", 1},     {resourceNamesGenA(), 226, "CCCMU0", 1},
        {resourceNamesGenA(), 241, "CCCMU15", 1},    {resourceNamesGenA(), 242, "B_SREPS", 1},
        {resourceNamesGenA(), 243, "GGALOIS", 1},    {resourceNamesGenA(), 250, "ISR_STAT", 1},
        {resourceNamesGenB(), 135, "V5.15", 1},      {resourceNamesGenB(), 551, "V31.15", 1},
        {resourceNamesGenB(), 552, "NO_VAU", 0},     {resourceNamesGenB(), 553, "SHARED_RESOURCE_0", 0},
        {resourceNamesGenB(), 557, "SHARED_RESOURCE_1_D", 0}, {resourceNamesGenB(), 563, "SHARED_RESOURCE_3_B", 0},
        {resourceNamesGenB(), 564, "IRFrp0", 0},     {resourceNamesGenB(), 593, "VRFwp5", 0},
        {resourceNamesGenB(), 594, "mem", 2},        {resourceNamesGenB(), 595, "dcu", 1},
        {resourceNamesGenB(), 600, "B_STATE.MLOOP", 1}, {resourceNamesGenB(), 606, "B_RFB.RMOD", 1},
        {resourceNamesGenB(), 607, "V_ACC00", 1},    {resourceNamesGenB(), 614, "V_ACC13", 1},
        {resourceNamesGenB(), 617, "CCR.IAU", 1},    {resourceNamesGenB(), 637, "CCR.CMU15", 1},
        {resourceNamesGenB(), 638, "B_SREPS", 1},    {resourceNamesGenB(), 640, "S_ACC1", 1},
        {resourceNamesGenB(), 646, "C_STATE.VCI_3", 1}, {resourceNamesGenB(), 652, "P_VERS", 1},
        {resourceNamesGenB(), 654, "P_GPR", 1},
    };
    for (const Landmark& landmark : landmarks) {
        // Compares the characters; plain equality on C strings would compare addresses.
        EXPECT_STREQ(landmark.table[landmark.id].name, landmark.name) << landmark.id;
        EXPECT_EQ(landmark.table[landmark.id].kind, landmark.kind) << landmark.name;
    }
}

// The name tables, their index and the ids the analyzer knows by name are
// constant data the build wrote; they hold the builders' names, in order.
TEST(ResourceNames, ConstantTablesAreTheBuildersNames) {
    // Owns the freshly built names but only refers to the vocabulary and the table, which outlive
    // the test.
    struct Generation {
        const ResourceVocabulary& vocabulary;
        std::vector<BuiltResourceName> built;
        ResourceTable& resources;
    };
    for (const Generation& generation : {Generation{resourceVocabularyGenA, makeResourceNamesGenA(), tableA()},
                                         Generation{resourceVocabularyGenB, makeResourceNamesGenB(), tableB()}}) {
        const ResourceVocabulary& vocabulary = generation.vocabulary;
        // These three sizes must stop the test when they differ, because the loops below use one
        // id as the index into all of the tables.
        ASSERT_EQ(vocabulary.names.size(), generation.built.size());
        ASSERT_EQ(vocabulary.namesInOrder.size(), generation.built.size());
        ASSERT_EQ(vocabulary.readPorts.size(), generation.built.size());
        // Marks the ids met in namesInOrder. With equal sizes and no id met twice, the order must
        // contain every id exactly once.
        std::vector<bool> indexed(generation.built.size(), false);
        for (size_t id = 0; id < generation.built.size(); ++id) {
            EXPECT_EQ(std::string(vocabulary.names[id].name), generation.built[id].name) << id;
            EXPECT_EQ(vocabulary.names[id].kind, generation.built[id].kind) << id;
            const std::string& name = generation.built[id].name;
            // A read port has RFrp right after a one-letter prefix: IRFrp0 and VRFrp0 count,
            // IRFwp0 does not.
            EXPECT_EQ(vocabulary.readPorts[id], name.find("RFrp") == 1) << name;
        }
        for (size_t position = 0; position < vocabulary.namesInOrder.size(); ++position) {
            const NamedResourceId& entry = vocabulary.namesInOrder[position];
            // Checked before the id is used as an index a few lines down.
            ASSERT_GE(entry.id, 0);
            ASSERT_LT(static_cast<size_t>(entry.id), generation.built.size());
            EXPECT_FALSE(indexed[static_cast<size_t>(entry.id)]) << entry.name;
            indexed[static_cast<size_t>(entry.id)] = true;
            EXPECT_EQ(entry.name, generation.built[static_cast<size_t>(entry.id)].name);
            if (position > 0) {
                const NamedResourceId& before = vocabulary.namesInOrder[position - 1];
                // Entries that share a name are ordered by rising id, so a search that stops at
                // the first of them finds the lowest id.
                EXPECT_TRUE(before.name < entry.name || (before.name == entry.name && before.id < entry.id))
                    << before.name << " before " << entry.name;
            }
        }
        EXPECT_FALSE(vocabulary.digitNamesExist);
        for (size_t number = 0; number < PLAIN_REGISTER_NAMES; ++number) {
            const std::string integerName = "I" + std::to_string(number);
            const std::string vectorName = "V" + std::to_string(number);
            EXPECT_EQ(generation.built[static_cast<size_t>(vocabulary.plainRegisterIds[0][number])].name, integerName);
            EXPECT_EQ(generation.built[static_cast<size_t>(vocabulary.plainRegisterIds[1][number])].name, vectorName);
            EXPECT_EQ(generation.resources.plainRegisterLetter({'I', static_cast<uint8_t>(number)}), 'i');
            EXPECT_EQ(generation.resources.plainRegisterLetter({'V', static_cast<uint8_t>(number)}), 'v');
        }
        // Going from the id back to the name lets one list serve both generations, although
        // B_SREPS, for example, is 242 in one and 638 in the other.
        for (const auto& [id, name] : {std::pair{vocabulary.memId, "mem"}, std::pair{vocabulary.loopBegin, "B_LBEG"},
                                       std::pair{vocabulary.loopEnd, "B_LEND"}, std::pair{vocabulary.loopLast, "B_RFB"},
                                       std::pair{vocabulary.shortRepeats, "B_SREPS"}}) {
            EXPECT_EQ(generation.built[static_cast<size_t>(id)].name, name);
        }
    }
}

TEST(ResourceNames, CmuConditionRangesSplitTheSixteenCodes) {
    struct Case {
        const NamedResourceRangeTable& ranges;
        uint32_t first;
    };
    for (const Case& c : {Case{namedRangesGenA(), 226}, Case{namedRangesGenB(), 622}}) {
        // The positions 18 and 19 hold in both generations; only the ids behind them differ.
        const NamedResourceRange& low = c.ranges[18];
        const NamedResourceRange& high = c.ranges[19];
        EXPECT_EQ(low.name, "C_CMU0");
        EXPECT_EQ(high.name, "C_CMU1");
        EXPECT_EQ(low.first, c.first);
        // Together with the check of the last id, this leaves neither a gap nor an overlap: the
        // two ranges cover 226 to 241 in generation A and 622 to 637 in generation B.
        EXPECT_EQ(low.last + 1, high.first);
        EXPECT_EQ(high.last, c.first + 15);
    }
    // Several positions share the name -- and can be told apart by number only, since a look-up by
    // that name stops at position 14.
    for (size_t position : {14u, 21u, 22u, 23u, 27u}) {
        EXPECT_EQ(namedRangesGenA()[position].name, "--") << position;
    }
    EXPECT_EQ(namedRangesGenB()[14].name, "--");
    EXPECT_EQ(namedRangesGenB()[5].first, 605u);  // B_RFB covers its two fields, not 604
    EXPECT_EQ(namedRangesGenB()[5].last, 606u);
}

struct IdCase {
    const char* text;
    int32_t id;
};

TEST(ResourceTableIdOf, GenerationATextsGiveTheirIds) {
    // V5.0 and V5.L give the first lane, 40 + 5 * 4 = 60, and V5.H lies two lanes on. Integer
    // registers have no lanes, so I12.1 is I12 itself, 8 + 12 = 20. A number loses its sign and is
    // added to the table size: -7 gives 258 and 0x10 gives 267. Unknown names give 251, the same
    // id as the number 0, so the id alone does not tell the two apart.
    const IdCase cases[] = {
        {"V5.0", 60},  {"V5.L", 60},  {"V5.H", 62},         {"I12.1", 20},   {"V5.2", 62},
        {"I5.H", 13},  {"V10.0", 80}, {".0", 0},            {".H", 0},       {"7", 258},
        {"-7", 258},   {"0x10", 267}, {"NOT_A_NAME", 251},  {"", 251},       {"0", 251},
        {"SHARED_RESOURCE_0", 251},   {"SHARED_ADDER", 169}, {"mem", 200},   {"B_SREPS", 242},
        {"V31", 164},  {"I31", 39},
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(tableA().idOf(c.text), c.id) << c.text;
        // Asked a second time because a remembered answer must equal the computed one.
        EXPECT_EQ(tableA().idOf(c.text), c.id) << c.text << " (from the memo)";
    }
}

TEST(ResourceTableIdOf, GenerationBTextsGiveTheirIds) {
    // SHARED_ADDER is a name of generation A only, so here it gives the table size, 655, just as
    // SHARED_RESOURCE_0 gives 251 there. The number 7 becomes 655 + 7 = 662.
    const IdCase cases[] = {
        {"V5.H", 122}, {"V5.15", 135}, {"V5", 120},      {"SHARED_ADDER", 655},
        {"SHARED_RESOURCE_0", 553},    {"7", 662},       {"S_ACC0", 639},
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(tableB().idOf(c.text), c.id) << c.text;
    }
}

TEST(ResourceTableIdOf, NumbersPastTheIdRangeGiveTheTableSize) {
    // N plus the magnitude must stay a valid id; the most negative number has
    // no magnitude that fits.
    EXPECT_EQ(tableA().idOf("-2147483648"), 251);
    // 251 + 2147483647 does not fit a signed 32-bit id. The next two cases sit on either side of
    // the limit: 2147483396 + 251 is exactly 2147483647, and one more is too much.
    EXPECT_EQ(tableA().idOf("0x7FFFFFFF"), 251);
    EXPECT_EQ(tableA().idOf("2147483396"), 2147483647);  // the largest number that fits
    EXPECT_EQ(tableA().idOf("2147483397"), 251);
    // Read as a 32-bit pattern and then stripped of its sign, which leaves 251 + 1.
    EXPECT_EQ(tableA().idOf("0xFFFFFFFF"), 252);  // -1
}

// Decimal texts of up to nine digits are answered without the memo of
// texts; every length and leading zeros must give what the full look-up gives.
TEST(ResourceTableIdOf, DecimalTextsGiveTheIdOfTheirValue) {
    struct DecimalCase {
        const char* text;
        uint32_t value;
    };
    // The cases lie on both sides of nine characters: 999999999 and 000000012 have nine,
    // 1000000000 and 0000000012 have ten. Leading zeros do not mean octal, so 000000012 is 12 and
    // not 10.
    const DecimalCase cases[] = {
        {"0", 0},           {"9", 9},           {"07", 7},           {"0000", 0},          {"123", 123},
        {"999999999", 999999999}, {"1000000000", 1000000000}, {"000000012", 12}, {"0000000012", 12},
    };
    for (ResourceTable* table : {&tableA(), &tableB()}) {
        const auto names = static_cast<uint32_t>(table->nameCount());
        for (const DecimalCase& c : cases) {
            EXPECT_EQ(table->idOf(c.text), static_cast<int32_t>(names + c.value)) << c.text;
        }
        // Either table size added to this number exceeds the largest id, so the answer falls back
        // to the size itself.
        EXPECT_EQ(table->idOf("2147483647"), static_cast<int32_t>(names)) << "past the ids";
    }
}

TEST(ResourceTableNameOf, NamesIdsWithAndWithoutLanes) {
    // The flag matters for a register's first lane, which the table stores without a suffix: id 60
    // prints as V5.0 or V5. Id 61 already carries its lane in its name, and I0 gets none. Ids past
    // the names turn back into numbers, 258 - 251 = 7, and a negative id prints as nothing.
    EXPECT_EQ(tableA().nameOf(60, true), "V5.0");
    EXPECT_EQ(tableA().nameOf(60, false), "V5");
    EXPECT_EQ(tableA().nameOf(164, true), "V31.0");
    EXPECT_EQ(tableA().nameOf(61, true), "V5.1");
    EXPECT_EQ(tableA().nameOf(8, true), "I0");
    EXPECT_EQ(tableA().nameOf(-1, true), "");
    EXPECT_EQ(tableA().nameOf(258, true), "7");
    EXPECT_EQ(tableA().nameOf(251, false), "0");
    EXPECT_EQ(tableB().nameOf(120, true), "V5.0");
    EXPECT_EQ(tableB().nameOf(135, true), "V5.15");
}

TEST(ResourceTableClassLetter, LettersFollowTheGeneration) {
    struct Case {
        int32_t id;
        bool hasDot;
        char a;
        char b;
    };
    // The letters make up row signatures, such as ic for a generation B copy that reads a single
    // lane. In these cases the dot matters only in generation B, where it turns i into r and v
    // into c. The same id can mean different things: 200 is mem in A but a vector lane in B, and
    // 551 is past the names in A but the last lane in B.
    const Case cases[] = {
        {9, true, 'i', 'r'},   {9, false, 'i', 'i'},  {45, true, 'v', 'c'},  {45, false, 'v', 'v'},
        {639, false, 'm', 's'}, {640, false, 'm', 't'}, {607, false, 'm', 'w'}, {611, false, 'm', 'z'},
        {200, false, 'm', 'v'}, {-1, false, 'm', 'm'}, {258, false, 'm', 'v'}, {594, false, 'm', 'm'}, {160, false, 'v', 'v'},
        {551, false, 'm', 'v'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tableA().classLetter(c.id, c.hasDot), c.a) << c.id;
        EXPECT_EQ(tableB().classLetter(c.id, c.hasDot), c.b) << c.id;
    }
}

TEST(ResourceTableAccessKind, RegistersAreWrittenTheRestUsed) {
    // Ids without a name are answered too: 251, the first one past the table, gives 2 like mem,
    // while -1 and 0x20000 give 1 like a register.
    EXPECT_EQ(tableA().accessKind(-1), 1u);
    EXPECT_EQ(tableA().accessKind(0), 0u);
    EXPECT_EQ(tableA().accessKind(9), 1u);
    EXPECT_EQ(tableA().accessKind(200), 2u);
    EXPECT_EQ(tableA().accessKind(251), 2u);
    EXPECT_EQ(tableA().accessKind(201), 1u);  // dcu
    EXPECT_EQ(tableA().accessKind(169), 0u);
    EXPECT_EQ(tableA().accessKind(0x20000), 1u);
    EXPECT_EQ(tableB().accessKind(594), 2u);
}

// The group of an id, by its bounds: the integer registers, the vector
// lanes, the SAU and the CMU condition codes.
std::pair<int32_t, int32_t> groupOf(const ResourceTable& table, int32_t id) {
    const ResourceRange* range = table.rangeOf(id);
    // An id without a group becomes the pair -1, -1, so a missing group fails the comparison
    // instead of dereferencing null.
    return range == nullptr ? std::pair<int32_t, int32_t>{-1, -1} : std::pair{range->first(), range->last()};
}

TEST(ResourceTableRangeOf, GroupsAreRegistersLanesAndConditionCodes) {
    using Bounds = std::pair<int32_t, int32_t>;
    // Id 225 lies between the SAU codes, which end at 224, and the CMU codes, which begin at 226,
    // and must join neither. In generation B, 617 likewise sits just before the SAU codes.
    EXPECT_EQ(tableA().rangeOf(225), nullptr);  // CCIAU0
    EXPECT_EQ(tableB().rangeOf(617), nullptr);  // CCR.IAU
    // 32 registers of 4 lanes end at 40 + 128 - 1 = 167; with 16 lanes, as in generation B, they
    // end at 40 + 512 - 1 = 551.
    EXPECT_EQ(groupOf(tableA(), 45), Bounds(40, 167));
    EXPECT_EQ(groupOf(tableA(), 8), Bounds(8, 39));
    EXPECT_EQ(groupOf(tableA(), 230), Bounds(226, 241));
    EXPECT_EQ(groupOf(tableA(), 224), Bounds(221, 224));
    EXPECT_EQ(groupOf(tableB(), 551), Bounds(40, 551));
    EXPECT_EQ(tableB().rangeOf(552), nullptr);
    EXPECT_EQ(groupOf(tableB(), 618), Bounds(618, 621));
}

// The register groups are those of the run's chip, read off the tables the
// run makes for its options, as the group of an id.
TEST(ResourceTableGroupBounds, FollowTheChipOfTheRun) {
    struct Group {
        int32_t first;
        int32_t last;
    };
    struct Case {
        const char* name;
        const ChipDescriptor* chip;
        Group integers, lanes, sauConditions, cmuConditions;
    };
    // The second chip is expected to have the same bounds as tableB(), which is built for
    // chipCV6752.
    const Case cases[] = {
        {"cv6392", &chipCV6392, {8, 39}, {40, 167}, {221, 224}, {226, 241}},
        {"cv6712", &chipCV6712, {8, 39}, {40, 551}, {618, 621}, {622, 637}},
    };
    // A copy, because the loop overwrites the chip in options shared by the whole process. Without
    // the assignment at the end, later tests would find the chip of the last case.
    const AsmOptions saved = asmOptions();
    for (const Case& c : cases) {
        asmOptions().chip = *c.chip;
        // Has to come after the chip is set, since the tables are laid out from the options passed
        // in here.
        const AnalyzerTables tables(asmOptions().chip, asmOptions().forceLoadDelay);
        const ResourceTable& resources = tables.resourceModel;
        for (const Group& group : {c.integers, c.lanes, c.sauConditions, c.cmuConditions}) {
            const ResourceRange* range = resources.rangeOf(group.first);
            ASSERT_NE(range, nullptr) << c.name << " " << group.first;
            EXPECT_EQ(range->first(), group.first) << c.name;
            EXPECT_EQ(range->last(), group.last) << c.name;
            // Compares addresses: both ends of a group must lead to the same range object, not
            // merely to equal bounds.
            EXPECT_EQ(resources.rangeOf(group.last), range) << c.name << " " << group.last;
        }
    }
    asmOptions() = saved;
}

TEST(ResourceTableFindNamedRange, ByNameOrPosition) {
    const NamedResourceRangeTable& ranges = tableA().namedRanges();
    // A text of digits is taken as a position in the range table, not as a resource id.
    EXPECT_EQ(tableA().findNamedRange("4"), ranges.begin + 4);
    EXPECT_EQ(tableA().findNamedRange("4")->name, "B_STATE");
    EXPECT_EQ(tableB().findNamedRange("4")->name, "B_STATE");
    EXPECT_EQ(tableA().findNamedRange("C_CMU1"), ranges.begin + 19);
    EXPECT_EQ(tableA().findNamedRange("--"), ranges.begin + 14);
    // The table has 32 ranges, so position 31 is the last and 32 is the first to fail. A failed
    // look-up gives the end pointer and not null, so callers must compare with end before they
    // dereference.
    for (const char* absent : {"32", "-1", "NOT_A_REGISTER", ""}) {
        EXPECT_EQ(tableA().findNamedRange(absent), ranges.end) << absent;
    }
}

TEST(ResourceTableLoopResources, AreTheLoopRegistersAndShortRepeats) {
    // The checks sit on the edges of the loop ids: 203 and 210 are in, their neighbours 202 and
    // 211 are out, and B_SREPS at 242 counts although it lies apart. The edge matters because
    // operand resolution moves a write to such an id one cycle later.
    EXPECT_TRUE(tableA().isLoopResource(203));
    EXPECT_TRUE(tableA().isLoopResource(210));
    EXPECT_FALSE(tableA().isLoopResource(211));
    EXPECT_FALSE(tableA().isLoopResource(202));
    EXPECT_TRUE(tableA().isLoopResource(242));
    EXPECT_TRUE(tableB().isLoopResource(597));
    EXPECT_TRUE(tableB().isLoopResource(604));
    EXPECT_FALSE(tableB().isLoopResource(605));
    // B_RFB is a loop register in generation A, at 210, but its two fields here, 605 and 606, are
    // not.
    EXPECT_FALSE(tableB().isLoopResource(606));
    EXPECT_TRUE(tableB().isLoopResource(638));
}

TEST(ResourceTableReadPorts, AreTheRegisterFileReadPorts) {
    EXPECT_TRUE(tableA().isReadPort(174));   // IRFrp4
    EXPECT_TRUE(tableA().isReadPort(188));   // VRFrp0
    EXPECT_FALSE(tableA().isReadPort(182));  // IRFwp0
    // Ids past the table or below zero must answer false and not be used as an index.
    EXPECT_FALSE(tableA().isReadPort(300));
    EXPECT_FALSE(tableA().isReadPort(-1));
}

// The plain register names are answered from tables filled at start; every
// other text, however close, takes the general look-up.
TEST(ResourceTableIdOf, PlainRegisterNamesAndTheirNearMisses) {
    for (ResourceTable* table : {&tableA(), &tableB()}) {
        for (int32_t number = 0; number < 32; ++number) {
            for (const char* letter : {"I", "V"}) {
                std::string name = letter + std::to_string(number);
                int32_t id = table->idOf(name);
                // An id below the name count proves that a name matched, and the next line needs
                // that before it indexes the names.
                ASSERT_LT(id, table->nameCount()) << name;
                EXPECT_EQ(std::string(table->names()[static_cast<size_t>(id)].name), name);
            }
        }
        EXPECT_EQ(table->rangeOf(table->idOf("I0"))->first(), table->idOf("I0"));
        EXPECT_EQ(table->rangeOf(table->idOf("I0"))->last(), table->idOf("I31"));
        EXPECT_EQ(table->rangeOf(table->idOf("V0"))->first(), table->idOf("V0"));
        // None of these matches a name, so each gives the table size. The look-up is
        // case-sensitive and does not strip leading zeros: v1, i1, I05 and V00 all miss, and I32
        // is one past the last register.
        for (const char* other : {"I32", "I05", "V00", "I", "V", "I1A", "X1", "I123", "v1", "i1"}) {
            EXPECT_EQ(table->idOf(other), table->nameCount()) << other;
        }
    }
}

// Register names with a lane, element or half, and texts that only look like
// them, asked of two fresh tables in opposite orders: any two texts kept in
// one place would answer for each other in one of the orders. The answers
// hold again once the memo of texts is forgotten.
TEST(ResourceTableIdOf, PointedRegisterNamesAnswerAlikeInAnyOrder) {
    // Two letters, nine numbers and thirteen selectors give 234 texts. They mix valid lanes with
    // lanes beyond either generation, leading zeros and an empty selector.
    std::vector<std::string> texts;
    for (const char* letter : {"I", "V"}) {
        for (const char* number : {"0", "5", "9", "10", "31", "32", "05", "00", "99"}) {
            for (const char* selector : {"0", "1", "7", "9", "10", "15", "16", "00", "01", "99", "L", "H", ""}) {
                texts.push_back(std::string(letter) + number + "." + selector);
            }
        }
    }
    // V5.15 is already among the combinations, so each pass also asks for one text twice.
    texts.insert(texts.end(), {"V5.0X", "V5..0", "V.50", "I1.2.3", "X5.1", "v5.1", "V5.15"});
    for (const ChipDescriptor* chip : {&chipCV6392, &chipCV6752}) {
        // Fresh tables are needed because the shared ones may already remember some of these
        // texts, which would hide an effect of the order.
        ResourceTable forward(*chip);
        ResourceTable backward(*chip);
        std::vector<int32_t> ids(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) ids[i] = forward.idOf(texts[i]);
        // Decrementing inside the condition visits the last index down to 0 without letting the
        // unsigned counter wrap in the body.
        for (size_t i = texts.size(); i-- > 0;) EXPECT_EQ(backward.idOf(texts[i]), ids[i]) << texts[i];
        forward.forgetTextIds();
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(forward.idOf(texts[i]), ids[i]) << texts[i];
    }
    // The loops above only show that the tables agree with themselves; these literal ids would
    // also catch an answer that is wrong in every order.
    EXPECT_EQ(tableB().idOf("V5.15"), 135);
    EXPECT_EQ(tableA().idOf("V10.0"), 80);
    EXPECT_EQ(tableA().idOf("I12.1"), 20);
}

// Operands of the generation-A X16 lane copies name 16-bit elements, looked
// up as the 32-bit lanes that hold them: which operands those are is a fact
// of the instruction's row, handed to the look-up as operand resolution
// hands it.
uint32_t halvedOperandsOfRow(CodeAnalyzer& analyzer, const char* mnemonic) {
    const uint32_t row = analyzer.table().indexOf(mnemonic);
    EXPECT_NE(row, NO_ANALYZER_ROW) << mnemonic;
    // An absent mnemonic has already failed the test above; returning 0, which halves no operand,
    // keeps the invalid row number away from rowFactsOf.
    return row == NO_ANALYZER_ROW ? 0 : analyzer.rowFactsOf(static_cast<int32_t>(row)).halvedOperands;
}

TEST(ResourceTableIdOfOperand, HalvesTheElementOfX16LaneCopies) {
    static CodeAnalyzer analyzer(chipCV6392, ForceLoadDelay{});
    ResourceTable& resources = analyzer.resources();
    const uint32_t copyIn = halvedOperandsOfRow(analyzer, "CMU.CPIV.X16");
    // Element 7 lies in 32-bit lane 7 / 2 = 3, so the id is 60 + 3 = 63.
    EXPECT_EQ(resources.idOfOperand("V5.7", 0, copyIn), 63);
    // The integer operand is not an element and keeps its own id, 8 + 3 = 11.
    EXPECT_EQ(resources.idOfOperand("I3", 1, copyIn), 11);
    // This row halves operand 0 only, so the same text at position 1 takes the ordinary look-up.
    EXPECT_EQ(resources.idOfOperand("V5.7", 1, copyIn), resources.idOf("V5.7"));
    // A row of whole lanes halves nothing.
    EXPECT_EQ(resources.idOfOperand("V5.7", 0, halvedOperandsOfRow(analyzer, "CMU.CPIV.X32")), resources.idOf("V5.7"));
    // An empty operand has no element to halve.
    EXPECT_EQ(resources.idOfOperand("", 0, copyIn), 251);

    const uint32_t copyOut = halvedOperandsOfRow(analyzer, "CMU.CPVI.X16");
    // The copy in the other direction has its vector element at position 1. Elements 6 and 7 share
    // lane 3, hence 63 again.
    EXPECT_EQ(resources.idOfOperand("V5.6", 1, copyOut), 63);
    EXPECT_EQ(resources.idOfOperand("V5.7", 0, copyOut), resources.idOf("V5.7"));
    // Each instruction is answered for its own row, in whatever order they come.
    EXPECT_EQ(resources.idOfOperand("V5.7", 0, copyIn), 63);
    EXPECT_EQ(resources.idOfOperand("V5.6", 1, copyIn), resources.idOf("V5.6"));
    EXPECT_EQ(resources.idOfOperand("V5.6", 1, copyOut), 63);

    // Generation B models byte lanes and looks every text up unchanged, its
    // X16 lane copies too.
    static CodeAnalyzer generationB(chipCV6752, ForceLoadDelay{});
    ResourceTable& resourcesB = generationB.resources();
    // Counts the X16 lane copies met, since the loop would prove nothing about them if the table
    // held none.
    size_t laneCopies = 0;
    for (size_t row = 0; row < generationB.table().size(); ++row) {
        const std::string_view mnemonic = generationB.table().rows()[row].mnemonic;
        const uint32_t halvedOperands = generationB.rowFactsOf(static_cast<int32_t>(row)).halvedOperands;
        EXPECT_EQ(resourcesB.idOfOperand("V5.7", 0, halvedOperands), resourcesB.idOf("V5.7")) << mnemonic;
        EXPECT_EQ(resourcesB.idOfOperand("V5.7", 1, halvedOperands), resourcesB.idOf("V5.7")) << mnemonic;
        if (mnemonic.ends_with("VRC.X16") || mnemonic.ends_with("VCR.X16")) ++laneCopies;
    }
    EXPECT_GT(laneCopies, 0u);
    EXPECT_EQ(resourcesB.idOfOperand("I3", 1, halvedOperandsOfRow(generationB, "CMU.CPVRC.X16")), 11);
}

// Every row is classified by its own mnemonic, however many rows come
// between two instructions of the same one.
TEST(ResourceTableIdOfOperand, EveryRowMnemonicKeepsItsOwnElementOperands) {
    static CodeAnalyzer analyzer(chipCV6392, ForceLoadDelay{});
    ResourceTable& resources = analyzer.resources();
    const int32_t halved = 63;  // V5.7 read as the lane that holds element 7
    // The second pass asks about each row again after all the others have been answered, so an
    // answer carried over from another row would show.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t row = 0; row < analyzer.table().size(); ++row) {
            std::string_view mnemonic = analyzer.table().rows()[row].mnemonic;
            const uint32_t halvedOperands = analyzer.rowFactsOf(static_cast<int32_t>(row)).halvedOperands;
            bool atOperand0 = mnemonic.ends_with("CPIV.X16") || mnemonic.ends_with("VRC.X16");
            bool atOperand1 = mnemonic.ends_with("CPVI.X16") || mnemonic.ends_with("VCR.X16");
            // Checks both directions: a row with one of these endings must halve the operand, and
            // a row without them must not.
            EXPECT_EQ(resources.idOfOperand("V5.7", 0, halvedOperands) == halved, atOperand0) << mnemonic;
            EXPECT_EQ(resources.idOfOperand("V5.7", 1, halvedOperands) == halved, atOperand1) << mnemonic;
        }
    }
}

// Register-like texts match the first name, from id 0 up, that equals them or
// begins with all but their last two characters (a lane ".H" text moves two
// lanes up); the look-up goes by name order, and must give that same id for
// every name of both tables and the texts made from them.
TEST(ResourceTable, LooseMatchesAreTheFirstNameFromIdZeroUp) {
    struct Generation {
        ResourceTable& resources;
        const ResourceNameTable& names;
    };
    for (const Generation& generation : {Generation{tableA(), resourceNamesGenA()},
                                         Generation{tableB(), resourceNamesGenB()}}) {
        // A plain scan that serves as the reference for the faster look-up. For V5.H the prefix is
        // V5, first met at id 60, and the half moves it to 62. I5.H stops at 13 and stays there,
        // because only ids in the group of V0 are moved.
        auto firstFromZero = [&](const std::string& text, bool highHalf) {
            const std::string_view prefix(text.data(), text.size() - 2);
            for (size_t id = 0; id < generation.names.size(); ++id) {
                const std::string_view candidate = generation.names[id].name;
                const int32_t found = static_cast<int32_t>(id);
                if (candidate == text) return found;
                if (candidate.starts_with(prefix)) {
                    return highHalf && generation.resources.rangeOf(found) == generation.resources.rangeOf(generation.resources.idOf("V0"))
                               ? found + 2
                               : found;
                }
            }
            return -1;
        };
        size_t checked = 0;
        for (size_t id = 0; id < generation.names.size(); ++id) {
            const std::string name = generation.names[id].name;
            // Subtracting 2 from the length of a shorter name would wrap around.
            if (name.size() < 2) continue;
            // For V5.3 the stem is V5, so the new endings name other lanes of the same register;
            // for a name without a lane the stem is just a shortened text that may match an
            // earlier name.
            const std::string stem = name.substr(0, name.size() - 2);
            for (const std::string& text : {stem + ".0", stem + ".L", stem + ".H", name + ".0", name + ".H"}) {
                // Of the endings used here, only .H is left once .0 and .L are ruled out.
                const bool highHalf = text.find(".0") == std::string::npos && text.find(".L") == std::string::npos;
                const int32_t expected = firstFromZero(text, highHalf);
                if (expected < 0) continue;
                EXPECT_EQ(generation.resources.idOf(text), expected) << text;
                ++checked;
            }
        }
        // Up to five texts come from each name, so a count no larger than the number of names
        // would mean that most of them were skipped.
        EXPECT_GT(checked, generation.names.size());
    }
}

}  // namespace


// The generation-B tables as wholes: how many builders feed them, the rows
// and mnemonics of the two halves of the instruction set, the NOP row in
// front, the one row in which the cv6x1x and cv6x5x tables differ, what the
// reduced "nn" table keeps, and the totals of the generation-B analyzer table
// that the tables are checked against at assembly time.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/instr_resource_table.h"
#include "analyzer/instr_resource_table.h"
#include "assembler/platforms.h"
#include "common/chip.h"
#include "isa/gen_b_builders.h"

namespace gen_b_table {

std::string fieldText(const auto& row) {
    std::string text(row.mnemonic);
    for (const auto& field : row.fields)
        text += ' ' + std::string(kindText(field)) + ':' + std::to_string(field.arg) + ':' + std::to_string(field.width);
    return text;
}

std::vector<std::string> rowTexts(const auto& table) {
    std::vector<std::string> texts;
    texts.reserve(table.size());
    for (const auto& row : table) texts.push_back(fieldText(row));
    return texts;
}

// The builders of the first half (BRU, CMU, IAU, LSU0) stand before the
// first LSU1 builder; the thirteenth is the cv6x1x CMU vector-shift family.
constexpr size_t FIRST_HALF_BUILDERS = 78;
constexpr size_t VECTOR_SHIFT_BUILDER = 12;

struct HalfTotals {
    size_t rows = 0;
    std::set<std::string> mnemonics;
};

void addRows(HalfTotals& totals, const EncodingTable& rows) {
    totals.rows += rows.size();
    for (const EncodingEntry& row : rows) totals.mnemonics.insert(row.mnemonic);
}

TEST(GenBTable, BuilderCountAndTheTwoHalves) {
    const auto builders = genBBuilderOrder();
    ASSERT_EQ(builders.size(), 161u);
    EXPECT_EQ(builders[VECTOR_SHIFT_BUILDER], &makeEncodingsCmuVecShiftCv6312);
    EXPECT_EQ(builders[FIRST_HALF_BUILDERS - 1], &makeEncodingsLsu0Swzm8);
    EXPECT_EQ(builders[FIRST_HALF_BUILDERS], &makeEncodingsLsu1Cp);
    EXPECT_EQ(builders.back(), &makeEncodingsVau);

    // The first half: 78 builders, 1,361 rows, 697 mnemonics. The second:
    // its 83 builders and the cv6x5x vector shifts, 84 builders, 1,213 rows,
    // 759 mnemonics. The two vector-shift builders share four mnemonics.
    HalfTotals first, second;
    for (size_t i = 0; i < builders.size(); ++i) addRows(i < FIRST_HALF_BUILDERS ? first : second, builders[i]());
    addRows(second, makeEncodingsCmuVecShiftCv6x5x());
    EXPECT_EQ(first.rows, 1361u);
    EXPECT_EQ(first.mnemonics.size(), 697u);
    EXPECT_EQ(second.rows, 1213u);
    EXPECT_EQ(second.mnemonics.size(), 759u);
    std::set<std::string> shared;
    for (const std::string& mnemonic : first.mnemonics)
        if (second.mnemonics.count(mnemonic)) shared.insert(mnemonic);
    EXPECT_EQ(shared, (std::set<std::string>{"CMU.ALIGNVEC", "CMU.ROTVEC", "CMU.SHLVEC", "CMU.SHRVEC"}));
    for (const EncodingEntry& row : makeEncodingsCmuVecShiftCv6x5x()) EXPECT_EQ(row.mnemonic.rfind("CMU.", 0), 0u);
}

// NOP first, then every builder's rows in the builders' order, nothing else:
// 2,567 rows and 1,453 mnemonics on both chip families.
TEST(GenBTable, PlatformTablesAreNopThenTheBuildersInOrder) {
    for (const bool cv6x5x : {false, true}) {
        SCOPED_TRACE(cv6x5x ? "cv6x5x" : "cv6x1x");
        EncodingTable expected{EncodingEntry("NOP", {{"D", 7, 8}})};
        const auto builders = genBBuilderOrder();
        for (size_t i = 0; i < builders.size(); ++i) {
            EncodingTable rows =
                cv6x5x && i == VECTOR_SHIFT_BUILDER ? makeEncodingsCmuVecShiftCv6x5x() : builders[i]();
            for (EncodingEntry& row : rows) expected.push_back(std::move(row));
        }
        const EncodingTable table = cv6x5x ? makeEncodingTableCv6x5x() : makeEncodingTableCv6312();
        ASSERT_EQ(table.size(), 2567u);
        EXPECT_EQ(rowTexts(table), rowTexts(expected));
        std::set<std::string> mnemonics;
        for (const EncodingEntry& row : table) mnemonics.insert(row.mnemonic);
        EXPECT_EQ(mnemonics.size(), 1453u);
        EXPECT_EQ(fieldText(table.front()), "NOP D:7:8");
        size_t nopRows = 0;
        for (const EncodingEntry& row : table) nopRows += row.mnemonic == "NOP";
        EXPECT_EQ(nopRows, 1u);
    }
}

// The constructed platforms carry the same tables.
TEST(GenBTable, PlatformObjectsCarryTheBuiltTables) {
    EXPECT_EQ(rowTexts(CV6312Platform().rowsAsBuilt()), rowTexts(makeEncodingTableCv6312()));
    EXPECT_EQ(rowTexts(CV6x5xPlatform().rowsAsBuilt()), rowTexts(makeEncodingTableCv6x5x()));
    EXPECT_EQ(rowTexts(CV6x5x_NNPlatform().rowsAsBuilt()), rowTexts(makeEncodingTableCv6x5xNN()));
}

// The two full tables differ in one field only: the 4-bit immediate of the
// first CMU.SHLVEC row, which refuses 0 on cv6x1x.
TEST(GenBTable, Cv6x1xAndCv6x5xDifferOnlyInTheFirstShiftImmediate) {
    const EncodingTable cv6312 = makeEncodingTableCv6312();
    const EncodingTable cv6x5x = makeEncodingTableCv6x5x();
    ASSERT_EQ(cv6312.size(), cv6x5x.size());
    std::vector<size_t> differing;
    for (size_t i = 0; i < cv6312.size(); ++i)
        if (fieldText(cv6312[i]) != fieldText(cv6x5x[i])) differing.push_back(i);
    ASSERT_EQ(differing.size(), 1u);
    const EncodingEntry& strict = cv6312[differing[0]];
    const EncodingEntry& loose = cv6x5x[differing[0]];
    EXPECT_EQ(strict.mnemonic, "CMU.SHLVEC");
    size_t firstShlvec = 0;
    while (cv6312[firstShlvec].mnemonic != "CMU.SHLVEC") ++firstShlvec;
    EXPECT_EQ(differing[0], firstShlvec);
    ASSERT_EQ(strict.fields.size(), loose.fields.size());
    int changedFields = 0;
    for (size_t f = 0; f < strict.fields.size(); ++f) {
        const EncodingField& a = strict.fields[f];
        const EncodingField& b = loose.fields[f];
        EXPECT_EQ(a.arg, b.arg);
        EXPECT_EQ(a.width, b.width);
        if (std::strcmp(a.kind, b.kind) == 0) continue;
        ++changedFields;
        EXPECT_STREQ(a.kind, "0xp");
        EXPECT_STREQ(b.kind, "0x");
        EXPECT_EQ(a.arg, 2);
        EXPECT_EQ(a.width, 4);
    }
    EXPECT_EQ(changedFields, 1);
}

bool namesWholeVectorRegister(const EncodingEntry& row) {
    for (const EncodingField& field : row.fields)
        for (const char* kind : {"VR", "VW", "VRR", "VRW"})
            if (std::strcmp(field.kind, kind) == 0) return true;
    return false;
}

// The "nn" table is the cv6x5x table less the 225 VAU rows and the 1,165
// rows of other units with a whole vector register field, in the same order.
TEST(GenBTable, NnTableKeepsExactlyTheRowsWithoutVectorRegisters) {
    const EncodingTable full = makeEncodingTableCv6x5x();
    const EncodingTable reduced = makeEncodingTableCv6x5xNN();
    EncodingTable expected;
    size_t vauRows = 0, vectorRows = 0;
    for (const EncodingEntry& row : full) {
        const bool vau = row.mnemonic.rfind("VAU", 0) == 0;
        vauRows += vau;
        vectorRows += !vau && namesWholeVectorRegister(row);
        if (!vau && !namesWholeVectorRegister(row)) expected.push_back(row);
    }
    EXPECT_EQ(vauRows, 225u);
    EXPECT_EQ(vectorRows, 1165u);
    EXPECT_EQ(rowTexts(reduced), rowTexts(expected));
    EXPECT_EQ(reduced.size(), full.size() - vauRows - vectorRows);
    EXPECT_EQ(reduced.size(), 1177u);
    EXPECT_EQ(fieldText(reduced.front()), "NOP D:7:8");

    std::set<std::string> mnemonics;
    for (const EncodingEntry& row : reduced) mnemonics.insert(row.mnemonic);
    EXPECT_EQ(mnemonics.size(), 908u);
}

// The generation-B analyzer table as a whole.
TEST(GenBTable, AnalyzerTableTotals) {
    const ResourceRecords rows = makeResourceRecordsGenB();
    ASSERT_EQ(rows.size(), 2675u);
    size_t usages = 0;
    std::set<std::string> mnemonics;
    for (const InstrResourceRecord& row : rows) {
        usages += row.usages.size();
        mnemonics.insert(row.mnemonic);
        EXPECT_FALSE(row.usages.empty()) << row.mnemonic << " \"" << row.signature << "\"";
    }
    EXPECT_EQ(usages, 18144u);
    EXPECT_EQ(mnemonics.size(), 1434u);
    EXPECT_STREQ(rows.front().mnemonic, "NOP");
    EXPECT_STREQ(rows.back().mnemonic, "VAU.XOR");

    for (const ChipDescriptor* chip : {&chipCV6712, &chipCV6752}) {
        const InstrResourceTable table(chip->value, ForceLoadDelay{});
        EXPECT_EQ(table.rows().size(), 2675u);
        EXPECT_EQ(table.maxLatency(), 14u);
    }
}

}  // namespace gen_b_table

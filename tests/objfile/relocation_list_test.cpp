/*
 * Exercises a list of relocation records together with what it derives from them. Appending leaves
 * the name index out of date and the next look-up rebuilds it, while the count of label fields and
 * a lower bound on their first position must hold after each append, erasure or removal. The tests
 * build small lists with a helper and check these facts step by step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "objfile/relocation_list.h"

namespace {

// Sets only the fields the tests look at. The default kind is not a label field, so a record
// counts as one only where a test says so.
RelocationRecord named(const std::string& symbol, uint32_t offset, uint32_t kind = RELOC_DATA_WORD) {
    RelocationRecord record;
    record.symbol = symbol;
    record.offset = offset;
    record.kind = kind;
    return record;
}

TEST(RelocationList, NameIndexIsRebuiltOnlyWhenALookUpNeedsIt) {
    RelocationList list;
    EXPECT_TRUE(list.isSorted());
    list.pushBack(named("b", 0));
    list.pushBack(named("a", 4));
    list.pushBack(named("b", 8));
    EXPECT_FALSE(list.isSorted());
    // The look-up itself brings the index up to date, which the change of isSorted() from false to
    // true shows.
    std::vector<RelocationRecord*> found = list.findByName("b");
    EXPECT_TRUE(list.isSorted());
    ASSERT_EQ(found.size(), 2u);
    // The sum of offsets 0 and 8 is checked because the order among records of one name is left
    // open.
    EXPECT_EQ(found[0]->offset + found[1]->offset, 8u);
    EXPECT_TRUE(list.findByName("c").empty());
    list.pushBack(named("c", 12));
    EXPECT_FALSE(list.isSorted());
    ASSERT_EQ(list.findByName("c").size(), 1u);
    EXPECT_EQ(list.findByName("c")[0]->offset, 12u);
}

TEST(RelocationList, EraseReturnsThePositionOfTheFollowingRecord) {
    RelocationList list;
    list.pushBack(named("a", 0));
    list.pushBack(named("b", 4));
    list.pushBack(named("c", 8));
    // The record after the erased one moves into its place, so the result is again 1. A loop that
    // erases while walking goes on at the returned position without stepping forward.
    EXPECT_EQ(list.erase(1), 1u);
    EXPECT_EQ(list.at(1).symbol, "c");
    EXPECT_EQ(list.size(), 2u);
    list.clear();
    EXPECT_TRUE(list.isSorted());
    EXPECT_EQ(list.size(), 0u);
}

TEST(RelocationList, RemoveNamedKeepsTheOrderOfTheOthers) {
    RelocationList list;
    for (const char* name : {"x", "a", "y", "b", "x", "c"}) list.pushBack(named(name, 0));
    list.removeNamed({"x", "y"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(0).symbol, "a");
    EXPECT_EQ(list.at(1).symbol, "b");
    EXPECT_EQ(list.at(2).symbol, "c");
    // A look-up after the removal must not bring back a removed record, so the index has to follow
    // removals as well as appends.
    EXPECT_TRUE(list.findByName("x").empty());
    list.removeNamed({});
    EXPECT_EQ(list.size(), 3u);
}

TEST(RelocationList, CountsTheLabelFieldsStillToPatch) {
    RelocationList list;
    list.pushBack(named("l", 0, RELOC_LABEL_FIELD));
    list.pushBack(named("m", 0, RELOC_LDIL));
    list.pushBack(named("n", 0, RELOC_LABEL_FIELD));
    EXPECT_EQ(list.pendingLabelFields(), 2u);
    // Erasing "l" lowers the count from 2 to 1 and removeIf takes "n", so the count has to follow
    // both ways of removing. The RELOC_LDIL record never counts and is the one left.
    list.erase(0);
    EXPECT_EQ(list.pendingLabelFields(), 1u);
    list.removeIf([](const RelocationRecord& r) { return r.kind == RELOC_LABEL_FIELD; });
    EXPECT_EQ(list.pendingLabelFields(), 0u);
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace

namespace {

// The floor must never pass the first label-field record, whatever mix of
// appends, erasures and removals came before; the count must stay exact.
void expectFloorAndCountHold(const RelocationList& list, const std::string& step) {
    // Without a label field the first position is taken as the list's size, so the floor may then
    // be anything up to the end.
    uint64_t first = list.size();
    uint64_t count = 0;
    for (uint64_t position = 0; position < list.size(); ++position) {
        if (list.at(position).kind != RELOC_LABEL_FIELD) continue;
        first = std::min(first, position);
        ++count;
    }
    // A floor that is too low only costs a longer scan; one that is too high would make a scan
    // from it miss records. Hence at most, not equal.
    EXPECT_LE(list.labelFieldFloor(), first) << step;
    EXPECT_EQ(list.pendingLabelFields(), count) << step;
}

TEST(RelocationList, LabelFieldFloorStaysAtOrBelowTheFirstLabelField) {
    RelocationList list;
    expectFloorAndCountHold(list, "empty");
    for (uint32_t offset = 0; offset < 6; ++offset) list.pushBack(named("data", offset));
    expectFloorAndCountHold(list, "no label field");
    list.pushBack(named("loop", 6, RELOC_LABEL_FIELD));
    list.pushBack(named("data", 7));
    list.pushBack(named("back", 8, RELOC_LABEL_FIELD));
    expectFloorAndCountHold(list, "two label fields");
    EXPECT_EQ(list.labelFieldFloor(), 6u);
    // Erasing below the label fields shifts them from positions 6 and 8 to 5 and 7, so a floor
    // left at 6 would pass the first of them.
    list.erase(2);
    expectFloorAndCountHold(list, "erased below");
    list.erase(5);
    expectFloorAndCountHold(list, "erased the first label field");
    // The records at offsets 0 and 7 go, one at the front and one just before "back", which moves
    // from position 6 to 4.
    list.removeIf([](const RelocationRecord& record) { return record.offset == 0 || record.offset == 7; });
    expectFloorAndCountHold(list, "removed around them");
    // No label field lies below the floor, so a removal given the floor must still take out every
    // one.
    list.removeIf([](const RelocationRecord& record) { return record.kind == RELOC_LABEL_FIELD; },
                  list.labelFieldFloor());
    expectFloorAndCountHold(list, "removed every label field");
    EXPECT_EQ(list.pendingLabelFields(), 0u);
    list.pushBack(named("next", 9, RELOC_LABEL_FIELD));
    expectFloorAndCountHold(list, "a later section's label field");
    // With no label field left, the floor has to rise again: the new record is at position 4,
    // behind four data records, and the floor is exactly there.
    EXPECT_EQ(list.labelFieldFloor(), list.size() - 1);
    list.clear();
    expectFloorAndCountHold(list, "cleared");
}

}  // namespace

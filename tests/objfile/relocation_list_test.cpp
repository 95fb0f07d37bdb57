#include <gtest/gtest.h>

#include "objfile/relocation_list.h"

namespace {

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
    std::vector<RelocationRecord*> found = list.findByName("b");
    EXPECT_TRUE(list.isSorted());
    ASSERT_EQ(found.size(), 2u);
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
    list.erase(0);
    EXPECT_EQ(list.pendingLabelFields(), 1u);
    list.removeIf([](const RelocationRecord& r) { return r.kind == RELOC_LABEL_FIELD; });
    EXPECT_EQ(list.pendingLabelFields(), 0u);
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace

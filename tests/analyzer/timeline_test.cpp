// The timeline: reservation order, the clash rules and their excuses, the
// wrap-around of register ranges, growth and the bound on reported clashes.

#include <gtest/gtest.h>

#include <vector>

#include "analyzer/resource_table.h"
#include "analyzer/timeline.h"
#include "common/chip.h"

namespace {

// Generation-A ids used below.
constexpr int32_t VAU_UNIT = 2;
constexpr int32_t LSU0_UNIT = 5;
constexpr int32_t LSU1_UNIT = 6;
constexpr int32_t CMU_UNIT = 7;
constexpr int32_t SHARED_ADDER = 169;
constexpr int32_t IRFRP4 = 174;
constexpr int32_t VRFRP0 = 188;
constexpr int32_t VRFRP1 = 189;
constexpr int32_t VRFWP0 = 194;
constexpr int32_t MEM = 200;

ResourceTable& resources() {
    static ResourceTable table(chipCV6392);
    return table;
}

using Usages = std::vector<ResourceUsage>;

std::vector<std::pair<int32_t, int32_t>> reservationsAt(const Timeline& timeline, int32_t cycle) {
    std::vector<std::pair<int32_t, int32_t>> held;
    const TimelineSlot* slot = timeline.slotAt(cycle);
    if (slot == nullptr) return held;
    for (const Reservation& reservation : slot->reservations) {
        for (int64_t id = reservation.first; id <= reservation.last; ++id) {
            held.emplace_back(static_cast<int32_t>(id), reservation.kind);
        }
    }
    return held;
}

std::vector<std::pair<int32_t, int32_t>> idsWithKind(int32_t first, int32_t last, int32_t kind) {
    std::vector<std::pair<int32_t, int32_t>> held;
    for (int64_t id = first; id <= last; ++id) held.emplace_back(static_cast<int32_t>(id), kind);
    return held;
}

// The ids below the set's capacity that a slot's clash candidates may hold.
std::vector<int32_t> heldIdsAt(const Timeline& timeline, int32_t cycle) {
    std::vector<int32_t> held;
    const TimelineSlot* slot = timeline.slotAt(cycle);
    if (slot == nullptr) return held;
    for (int32_t id = 0; id < HeldIdSet::CAPACITY; ++id) {
        if (slot->clashCandidates.mayHoldAnyOf(id, id)) held.push_back(id);
    }
    return held;
}

template <class... Parts>
std::vector<std::pair<int32_t, int32_t>> joined(Parts... parts) {
    std::vector<std::pair<int32_t, int32_t>> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// VAU.ADD.F32 V1, V2, V3 as operand resolution leaves it.
Usages vectorAdd() {
    return {
        {44, 47, WRITE, 2, 2}, {48, 51, READ, 0, 0},    {52, 55, READ, 0, 0},    {VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0},
        {VRFWP0, VRFWP0, OCCUPY, 2, 2}, {VRFRP0, VRFRP0, OCCUPY, 0, 0}, {VRFRP1, VRFRP1, OCCUPY, 0, 0},
        {SHARED_ADDER, SHARED_ADDER, OCCUPY, 2, 2},
    };
}

TEST(Timeline, OperandsAreReservedNextToTheirPorts) {
    Timeline timeline(resources());
    ClashList clashes;
    ASSERT_EQ(timeline.place(vectorAdd(), 3, clashes), PLACED);
    EXPECT_EQ(clashes.count, 0);
    EXPECT_EQ(reservationsAt(timeline, 3),
              joined(idsWithKind(48, 51, READ), idsWithKind(VRFRP0, VRFRP0, OCCUPY), idsWithKind(52, 55, READ),
                     idsWithKind(VRFRP1, VRFRP1, OCCUPY), idsWithKind(VAU_UNIT, VAU_UNIT, OCCUPY)));
    EXPECT_TRUE(reservationsAt(timeline, 4).empty());
    EXPECT_EQ(reservationsAt(timeline, 5),
              joined(idsWithKind(44, 47, WRITE), idsWithKind(VRFWP0, VRFWP0, OCCUPY),
                     idsWithKind(SHARED_ADDER, SHARED_ADDER, OCCUPY)));
    // Slots run from cycle 0 to the horizon, the earlier ones empty.
    EXPECT_NE(timeline.slotAt(0), nullptr);
    EXPECT_TRUE(reservationsAt(timeline, 0).empty());
    EXPECT_EQ(timeline.endCycle(), 6);
}

TEST(Timeline, PortsBeforeTheUnitAndUnitsAloneAreRecordedInPlace) {
    Timeline timeline(resources());
    ClashList clashes;
    // LSU0.CPFL1 I2, 3: operand, read port, unit.
    ASSERT_EQ(timeline.place(Usages{{10, 10, READ, 0, 0}, {IRFRP4, IRFRP4, OCCUPY, 0, 0}, {LSU0_UNIT, LSU0_UNIT, OCCUPY, 0, 0}},
                             0, clashes),
              PLACED);
    EXPECT_EQ(reservationsAt(timeline, 0),
              joined(idsWithKind(10, 10, READ), idsWithKind(IRFRP4, IRFRP4, OCCUPY),
                     idsWithKind(LSU0_UNIT, LSU0_UNIT, OCCUPY)));
    // CMU.CPZT C_CMU0, 0: operand, unit.
    ASSERT_EQ(timeline.place(Usages{{226, 233, WRITE, 0, 0}, {CMU_UNIT, CMU_UNIT, OCCUPY, 0, 0}}, 1, clashes), PLACED);
    EXPECT_EQ(reservationsAt(timeline, 1), joined(idsWithKind(226, 233, WRITE), idsWithKind(CMU_UNIT, CMU_UNIT, OCCUPY)));
}

// Steps worked out once for a row serve every instruction of its shape: a
// usage that an operand places is read from the usage list at each
// placement, so its register is the instruction's own.
TEST(Timeline, StepsLeftToTheirUsageTakeTheUsagesIdsOfTheirPlacement) {
    Timeline timeline(resources());
    ClashList clashes;
    // The row as kept: a register write left to its operand, then the unit.
    const Usages row{{-1, 0, WRITE, 0, 0}, {VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}};
    std::vector<PlacingStep> steps;
    timeline.planPlacement(row, 1, steps);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].offset, PlacingStep::BY_USAGE);
    EXPECT_EQ(steps[1].offset, 0);
    const Usages first{{44, 47, WRITE, 0, 0}, {VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}};
    const Usages second{{48, 51, WRITE, 0, 0}, {VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}};
    ASSERT_EQ(timeline.place(first, steps, 0, 0, clashes), PLACED);
    ASSERT_EQ(timeline.place(second, steps, 0, 1, clashes), PLACED);
    EXPECT_EQ(reservationsAt(timeline, 0), joined(idsWithKind(44, 47, WRITE), idsWithKind(VAU_UNIT, VAU_UNIT, OCCUPY)));
    EXPECT_EQ(reservationsAt(timeline, 1), joined(idsWithKind(48, 51, WRITE), idsWithKind(VAU_UNIT, VAU_UNIT, OCCUPY)));
    // The same steps with the first register again, in the first cycle:
    // the unit and each lane of the register clash.
    EXPECT_EQ(timeline.place(first, steps, 0, 0, clashes), CLASHED);
    EXPECT_EQ(clashes.count, 5);
}

std::vector<uint32_t> usageOrder(const std::vector<PlacingStep>& steps) {
    std::vector<uint32_t> order;
    for (const PlacingStep& step : steps) order.push_back(step.usage);
    return order;
}

// Steps regrouped so that each slot is visited once still give every slot
// its reservations in the placing order, and the same clashes.
TEST(Timeline, StepsGroupedBySlotReserveWhatThePlacingOrderReserves) {
    const Usages usages = vectorAdd();
    Timeline inOrder(resources());
    Timeline grouped(resources());
    std::vector<PlacingStep> planned;
    std::vector<PlacingStep> regrouped;
    inOrder.planPlacement(usages, 3, planned);
    grouped.planPlacement(usages, 3, regrouped);
    Timeline::groupStepsBySlot(usages, regrouped);
    // The write and its port (cycle 2) were visited among the reads of cycle 0.
    EXPECT_EQ(usageOrder(planned), (std::vector<uint32_t>{0, 4, 1, 5, 2, 6, 3, 7}));
    EXPECT_EQ(usageOrder(regrouped), (std::vector<uint32_t>{1, 5, 2, 6, 3, 0, 4, 7}));
    ClashList inOrderClashes;
    ClashList groupedClashes;
    for (int32_t round = 0; round < 2; ++round) {
        const int32_t expected = round == 0 ? PLACED : CLASHED;
        EXPECT_EQ(inOrder.place(usages, planned, 2, 3, inOrderClashes), expected);
        EXPECT_EQ(grouped.place(usages, regrouped, 2, 3, groupedClashes), expected);
        for (int32_t cycle = 0; cycle <= 6; ++cycle) {
            EXPECT_EQ(reservationsAt(grouped, cycle), reservationsAt(inOrder, cycle)) << cycle;
            EXPECT_EQ(heldIdsAt(grouped, cycle), heldIdsAt(inOrder, cycle)) << cycle;
        }
    }
    ASSERT_EQ(groupedClashes.count, inOrderClashes.count);
    EXPECT_GT(groupedClashes.count, 0);
    for (int32_t i = 0; i < groupedClashes.count; ++i) {
        EXPECT_EQ(groupedClashes.ids[static_cast<size_t>(i)], inOrderClashes.ids[static_cast<size_t>(i)]);
        EXPECT_EQ(groupedClashes.cycles[static_cast<size_t>(i)], inOrderClashes.cycles[static_cast<size_t>(i)]);
    }
}

// A usage held over several cycles reserves in each of them as it is met:
// such a row keeps the placing order.
TEST(Timeline, StepsOfAUsageOverSeveralCyclesKeepThePlacingOrder) {
    Usages usages = vectorAdd();
    usages[1].toCycle = 1;
    Timeline timeline(resources());
    std::vector<PlacingStep> steps;
    timeline.planPlacement(usages, 3, steps);
    const std::vector<uint32_t> planned = usageOrder(steps);
    Timeline::groupStepsBySlot(usages, steps);
    EXPECT_EQ(usageOrder(steps), planned);
}

struct ClashCase {
    const char* what;
    Usages earlier;
    Usages later;
    int32_t clashCount;
};

TEST(Timeline, ClashRules) {
    const ClashCase cases[] = {
        {"two writes of one register, one clash per lane", {{52, 55, WRITE, 0, 0}}, {{52, 55, WRITE, 0, 0}}, 4},
        {"a read of a register written in the cycle", {{52, 55, WRITE, 0, 0}}, {{52, 55, READ, 0, 0}}, 0},
        {"a write of a register read in the cycle", {{52, 55, READ, 0, 0}}, {{52, 55, WRITE, 0, 0}}, 0},
        {"low and high halves", {{9, 9, WRITE_LOW, 0, 0}}, {{9, 9, WRITE_HIGH, 0, 0}}, 0},
        {"high and low halves", {{9, 9, WRITE_HIGH, 0, 0}}, {{9, 9, WRITE_LOW, 0, 0}}, 0},
        {"a low half and a whole write", {{9, 9, WRITE_LOW, 0, 0}}, {{9, 9, WRITE, 0, 0}}, 1},
        {"memory", {{MEM, MEM, WRITE, 0, 0}}, {{MEM, MEM, WRITE, 0, 0}}, 0},
        {"a unit", {{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}}, {{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}}, 1},
        {"another cycle", {{VAU_UNIT, VAU_UNIT, OCCUPY, 1, 1}}, {{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}}, 0},
        {"a wrapped range holds its start", {{38, 9, WRITE, 0, 0}}, {{8, 8, WRITE, 0, 0}}, 1},
        {"a wrapped range holds its end", {{38, 9, WRITE, 0, 0}}, {{39, 39, WRITE, 0, 0}}, 1},
        {"a wrapped range skips its middle", {{38, 9, WRITE, 0, 0}}, {{20, 20, WRITE, 0, 0}}, 0},
        {"the later range wraps", {{9, 9, WRITE, 0, 0}}, {{38, 9, WRITE, 0, 0}}, 1},
        {"an unresolved operand holds nothing", {{-1, 3, WRITE, 0, 0}}, {{0, 3, WRITE, 0, 0}}, 0},
        {"a range below its start outside a group holds nothing", {{210, 202, WRITE, 0, 0}}, {{205, 205, WRITE, 0, 0}}, 0},
    };
    for (const ClashCase& c : cases) {
        Timeline timeline(resources());
        ClashList clashes;
        ASSERT_EQ(timeline.place(c.earlier, 0, clashes), PLACED) << c.what;
        int32_t result = timeline.place(c.later, 0, clashes);
        EXPECT_EQ(clashes.count, c.clashCount) << c.what;
        EXPECT_EQ(result, c.clashCount > 0 ? CLASHED : PLACED) << c.what;
    }
}

// A read through LSUx's port IRFrp4 of the given register range.
Usages portRead(int32_t first, int32_t last, int32_t unit) {
    return {{first, last, READ, 0, 0}, {unit, unit, OCCUPY, 0, 0}, {IRFRP4, IRFRP4, OCCUPY, 0, 0}};
}

TEST(Timeline, ReadPortsAreSharedByReadsOfTheSameRegisters) {
    struct Case {
        const char* what;
        int32_t earlierFirst, earlierLast, laterFirst, laterLast;
        int32_t clashCount;
    };
    const Case cases[] = {
        {"the same register", 10, 10, 10, 10, 0},
        {"different registers", 10, 10, 11, 11, 1},
        {"an earlier range that holds the later", 10, 11, 10, 10, 0},
        {"a later range that holds the earlier", 11, 11, 10, 12, 0},
        {"overlapping ranges", 10, 11, 11, 12, 1},
        // The wrapped range is held in two parts; the run before the port takes both.
        {"an earlier wrapped range that holds the later", 38, 9, 10, 12, 0},
    };
    for (const Case& c : cases) {
        Timeline timeline(resources());
        ClashList clashes;
        ASSERT_EQ(timeline.place(portRead(c.earlierFirst, c.earlierLast, LSU0_UNIT), 0, clashes), PLACED);
        timeline.place(portRead(c.laterFirst, c.laterLast, LSU1_UNIT), 0, clashes);
        EXPECT_EQ(clashes.count, c.clashCount) << c.what;
        if (clashes.count == 1) {
            EXPECT_EQ(clashes.ids[0], IRFRP4) << c.what;
        }
    }
}

std::vector<int32_t> clashIds(const ClashList& clashes) {
    return std::vector<int32_t>(clashes.ids.begin(), clashes.ids.begin() + clashes.count);
}

TEST(Timeline, ClashesComeInReservationOrderAndThenIdOrder) {
    struct Case {
        const char* what;
        Usages earlier;
        Usages later;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"a wrapped range against one range", {{8, 39, WRITE, 0, 0}}, {{38, 9, WRITE, 0, 0}}, {8, 9, 38, 39}},
        {"a wrapped range against two ranges",
         {{20, 39, WRITE, 0, 0}, {8, 19, WRITE, 0, 0}},
         {{38, 9, WRITE, 0, 0}},
         {38, 39, 8, 9}},
        {"a range against a wrapped range", {{38, 9, WRITE, 0, 0}}, {{9, 38, WRITE, 0, 0}}, {9, 38}},
        {"a read between two writes is passed over",
         {{10, 11, WRITE, 0, 0}, {12, 13, READ, 0, 0}, {14, 14, WRITE, 0, 0}},
         {{10, 14, WRITE, 0, 0}},
         {10, 11, 14}},
    };
    for (const Case& c : cases) {
        Timeline timeline(resources());
        ClashList clashes;
        ASSERT_EQ(timeline.place(c.earlier, 0, clashes), PLACED) << c.what;
        EXPECT_EQ(timeline.place(c.later, 0, clashes), CLASHED) << c.what;
        EXPECT_EQ(clashIds(clashes), c.ids) << c.what;
    }
}

TEST(Timeline, AWritePortIsNeverShared) {
    Timeline timeline(resources());
    ClashList clashes;
    Usages write = {{10, 10, WRITE, 0, 0}, {LSU0_UNIT, LSU0_UNIT, OCCUPY, 0, 0}, {182, 182, OCCUPY, 0, 0}};
    ASSERT_EQ(timeline.place(write, 0, clashes), PLACED);
    write[0].kind = READ;
    write[1] = {LSU1_UNIT, LSU1_UNIT, OCCUPY, 0, 0};
    EXPECT_EQ(timeline.place(write, 0, clashes), CLASHED);
    EXPECT_EQ(clashes.ids[0], 182);
}

TEST(Timeline, AClashingInstructionReservesNothing) {
    Timeline timeline(resources());
    ClashList clashes;
    ASSERT_EQ(timeline.place(vectorAdd(), 0, clashes), PLACED);
    auto before = reservationsAt(timeline, 0);
    int32_t endBefore = timeline.endCycle();
    Usages longer = vectorAdd();
    longer.push_back({201, 201, WRITE, 9, 9});  // reaches past the horizon
    EXPECT_EQ(timeline.place(longer, 0, clashes), CLASHED);
    EXPECT_EQ(reservationsAt(timeline, 0), before);
    EXPECT_EQ(timeline.endCycle(), endBefore);
    // Clashes come in usage order, then cycle, then reservation order.
    ASSERT_GE(clashes.count, 5);
    EXPECT_EQ(clashes.ids[0], 44);
    EXPECT_EQ(clashes.cycles[0], 2);
    EXPECT_EQ(clashes.ids[3], 47);
    EXPECT_EQ(clashes.ids[4], VAU_UNIT);
    EXPECT_EQ(clashes.cycles[4], 0);
}

TEST(Timeline, APlacementBeyondTheLastSlotExtendsTheTimeline) {
    Timeline timeline(resources());
    ClashList clashes;
    ASSERT_EQ(timeline.place(Usages{{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}}, 0, clashes), PLACED);
    ASSERT_EQ(timeline.place(vectorAdd(), 10, clashes), PLACED);
    EXPECT_EQ(timeline.endCycle(), 13);
    EXPECT_NE(timeline.slotAt(5), nullptr);
    EXPECT_TRUE(reservationsAt(timeline, 5).empty());
    EXPECT_EQ(timeline.slotAt(13), nullptr);
    timeline.extend(0);
    timeline.extend(-3);
    EXPECT_EQ(timeline.endCycle(), 13);
}

TEST(Timeline, ForgottenCyclesAreGoneAndLaterOnesKept) {
    Timeline timeline(resources());
    ClashList clashes;
    ASSERT_EQ(timeline.place(vectorAdd(), 0, clashes), PLACED);
    timeline.forgetBefore(1);
    EXPECT_EQ(timeline.slotAt(0), nullptr);
    ASSERT_NE(timeline.slotAt(2), nullptr);
    // The write of V1 at cycle 2 is still held.
    EXPECT_EQ(timeline.place(Usages{{44, 44, WRITE, 1, 1}}, 1, clashes), CLASHED);
    timeline.forgetBefore(50);
    EXPECT_EQ(timeline.slotAt(2), nullptr);
    EXPECT_EQ(timeline.place(vectorAdd(), 50, clashes), PLACED);
    EXPECT_EQ(timeline.endCycle(), 53);
}

// An instruction over wide register ranges clashes far more often than the
// clash list holds: the list stops at its capacity.
TEST(Timeline, ClashesBeyondTheListsCapacityAreDropped) {
    Timeline timeline(resources());
    ClashList clashes;
    Usages everyLane = {{40, 167, WRITE, 0, 3}};
    ASSERT_EQ(timeline.place(everyLane, 0, clashes), PLACED);
    EXPECT_EQ(timeline.place(everyLane, 0, clashes), CLASHED);
    EXPECT_EQ(clashes.count, ClashList::CAPACITY);
    EXPECT_EQ(clashes.ids[ClashList::CAPACITY - 1], 40 + ClashList::CAPACITY - 1);
    clashes.add(1, 1);
    EXPECT_EQ(clashes.count, ClashList::CAPACITY);
}

// Cycle numbers run past the 32-bit signed range, and a usage held for an
// absurd number of cycles (a forced load delay) is followed only so far.
TEST(Timeline, FarCyclesAndFarWindowsStayBounded) {
    Timeline timeline(resources());
    ClashList clashes;
    const Cycle far = 4'294'967'290;
    timeline.forgetBefore(far);
    Usages load = {{LSU0_UNIT, LSU0_UNIT, OCCUPY, 0, 0}, {44, 47, WRITE, 0x7FFFFFF0, 0x7FFFFFFF}};
    ASSERT_EQ(timeline.place(load, far, clashes), PLACED);
    EXPECT_EQ(timeline.endCycle(), far + LONGEST_FOLLOWED_REACH + 1);
    ASSERT_EQ(timeline.place(vectorAdd(), far + 3, clashes), PLACED);
    ASSERT_NE(timeline.slotAt(far + 5), nullptr);
    EXPECT_EQ(timeline.slotAt(far + 5)->cycle, far + 5);
    EXPECT_EQ(timeline.place(Usages{{44, 44, WRITE, 2, 2}}, far + 3, clashes), CLASHED);
    EXPECT_EQ(clashes.cycles[0], far + 5);
}

// A range that ends at the largest id must still end: the reservation loop
// cannot step past it.
TEST(Timeline, ARangeEndingAtTheLargestIdIsReservedAndEnds) {
    Timeline timeline(resources());
    ClashList clashes;
    const int32_t largest = 0x7FFFFFFF;
    Usages wide = {{largest - 1, largest, WRITE, 0, 0}};
    ASSERT_EQ(timeline.place(wide, 0, clashes), PLACED);
    EXPECT_EQ(reservationsAt(timeline, 0), idsWithKind(largest - 1, largest, WRITE));
    EXPECT_EQ(timeline.place(Usages{{largest, largest, WRITE, 0, 0}}, 0, clashes), CLASHED);
    EXPECT_EQ(clashes.ids[0], largest);
}

// Memory is reserved with the rest of a range but never makes a clash.
TEST(Timeline, MemoryInsideAWrittenRangeNeverClashes) {
    Timeline timeline(resources());
    ClashList clashes;
    ASSERT_EQ(timeline.place(Usages{{MEM - 1, MEM + 1, WRITE, 0, 0}}, 0, clashes), PLACED);
    EXPECT_EQ(reservationsAt(timeline, 0), idsWithKind(MEM - 1, MEM + 1, WRITE));
    EXPECT_EQ(timeline.place(Usages{{MEM, MEM, WRITE, 0, 0}}, 0, clashes), PLACED);
    EXPECT_EQ(timeline.place(Usages{{MEM + 1, MEM + 1, WRITE, 0, 0}}, 0, clashes), CLASHED);
    EXPECT_EQ(clashes.ids[0], MEM + 1);
}

// Usages of every shape meet one another: single ids and lanes for one
// cycle, windows of several cycles, windows starting before the issue, ranges
// across a word of the held-id sets and ids beyond them.
TEST(Timeline, UsagesOfEveryShapeMeet) {
    struct Case {
        const char* what;
        Usages earlier;
        Cycle earlierCycle;
        Usages later;
        Cycle laterCycle;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"a window over the later cycle", {{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 3}}, 0, {{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}}, 2,
         {VAU_UNIT}},
        {"a later window over the earlier cycle", {{VAU_UNIT, VAU_UNIT, OCCUPY, 3, 3}}, 0,
         {{VAU_UNIT, VAU_UNIT, OCCUPY, 1, 4}}, 0, {VAU_UNIT}},
        {"a window before the issue holds from the issue on", {{9, 9, WRITE, -2, 0}}, 5, {{9, 9, WRITE, 0, 0}}, 5, {9}},
        {"a window wholly before the issue holds nothing", {{9, 9, WRITE, -2, -1}}, 5, {{9, 9, WRITE, 0, 0}}, 5, {}},
        {"a range across a word", {{60, 70, WRITE, 0, 0}}, 0, {{64, 64, WRITE, 0, 0}}, 0, {64}},
        {"a single id against a range across a word", {{63, 63, WRITE, 0, 0}}, 0, {{60, 70, WRITE, 0, 0}}, 0, {63}},
        {"ids beside a range across a word", {{60, 70, WRITE, 0, 0}}, 0, {{59, 59, WRITE, 0, 0}, {71, 71, WRITE, 0, 0}}, 0,
         {}},
        {"two ranges across one word", {{120, 135, WRITE, 0, 0}}, 0, {{127, 129, WRITE, 0, 0}}, 0, {127, 128, 129}},
        {"a range across a word holds both words", {{120, 135, WRITE, 0, 0}}, 0,
         {{121, 121, WRITE, 0, 0}, {130, 130, WRITE, 0, 0}}, 0, {121, 130}},
        {"a range across a word meets ids in either word", {{121, 121, WRITE, 0, 0}}, 0, {{120, 135, WRITE, 0, 0}},
         0, {121}},
        {"a range across a word meets ids in its second word", {{130, 130, WRITE, 0, 0}}, 0,
         {{120, 135, WRITE, 0, 0}}, 0, {130}},
        {"a read across a word holds nothing a write meets", {{120, 135, READ, 0, 0}}, 0, {{120, 135, WRITE, 0, 0}},
         0, {}},
        {"memory inside a range across a word", {{MEM - 10, MEM + 1, WRITE, 0, 0}}, 0,
         {{MEM, MEM, WRITE, 0, 0}, {MEM - 10, MEM - 10, WRITE, 0, 0}}, 0, {MEM - 10}},
        {"a range across the last two words", {{950, 1023, WRITE, 0, 0}}, 0, {{1023, 1023, WRITE, 0, 0}}, 0, {1023}},
        {"an id beyond the sets", {{2000, 2000, WRITE, 0, 0}}, 0, {{2000, 2000, WRITE, 0, 0}}, 0, {2000}},
        {"an id beyond the sets and another id", {{2000, 2000, WRITE, 0, 0}}, 0, {{5, 5, OCCUPY, 0, 0}}, 0, {}},
        {"one word, another bit", {{44, 47, WRITE, 0, 0}}, 0, {{48, 51, WRITE, 0, 0}}, 0, {}},
        {"a wrapped range across two words", {{38, 9, WRITE, 0, 1}}, 0, {{39, 39, WRITE, 1, 1}, {8, 8, WRITE, 1, 1}}, 0,
         {39, 8}},
    };
    for (const Case& c : cases) {
        Timeline timeline(resources());
        ClashList clashes;
        ASSERT_EQ(timeline.place(c.earlier, c.earlierCycle, clashes), PLACED) << c.what;
        timeline.forgetBefore(c.laterCycle);
        EXPECT_EQ(timeline.place(c.later, c.laterCycle, clashes), c.ids.empty() ? PLACED : CLASHED) << c.what;
        EXPECT_EQ(clashIds(clashes), c.ids) << c.what;
    }
}

// An instruction never clashes with itself, even where its own usages hold
// one id twice; the next instruction meets both.
TEST(Timeline, AnInstructionsOwnUsagesDoNotClash) {
    Timeline timeline(resources());
    ClashList clashes;
    Usages twice = {{9, 9, WRITE, 0, 0}, {9, 9, WRITE, 0, 0}};
    ASSERT_EQ(timeline.place(twice, 0, clashes), PLACED);
    EXPECT_EQ(timeline.place(Usages{{9, 9, WRITE, 0, 0}}, 0, clashes), CLASHED);
    EXPECT_EQ(clashIds(clashes), (std::vector<int32_t>{9, 9}));
}

// A placement before the first kept cycle is not tested, and reserves only
// in the cycles that are kept.
TEST(Timeline, APlacementBeforeTheKeptCyclesReservesOnlyInThem) {
    Timeline timeline(resources());
    ClashList clashes;
    timeline.forgetBefore(10);
    ASSERT_EQ(timeline.place(Usages{{VAU_UNIT, VAU_UNIT, OCCUPY, 10, 10}}, 0, clashes), PLACED);
    ASSERT_EQ(timeline.place(Usages{{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 4}, {9, 9, WRITE, 1, 1}}, 8, clashes), PLACED);
    EXPECT_EQ(clashes.count, 0);
    EXPECT_EQ(timeline.slotAt(9), nullptr);
    EXPECT_EQ(reservationsAt(timeline, 10), joined(idsWithKind(VAU_UNIT, VAU_UNIT, OCCUPY), idsWithKind(VAU_UNIT, VAU_UNIT, OCCUPY)));
    EXPECT_EQ(reservationsAt(timeline, 12), idsWithKind(VAU_UNIT, VAU_UNIT, OCCUPY));
    EXPECT_EQ(timeline.endCycle(), 13);
    // Operands are still followed by their ports there.
    ASSERT_EQ(timeline.place(Usages{{20, 20, READ, 3, 3}, {21, 21, READ, 3, 3}, {LSU0_UNIT, LSU0_UNIT, OCCUPY, 3, 3},
                                    {IRFRP4, IRFRP4, OCCUPY, 3, 3}},
                             8, clashes),
              PLACED);
    EXPECT_EQ(reservationsAt(timeline, 11),
              joined(idsWithKind(VAU_UNIT, VAU_UNIT, OCCUPY), idsWithKind(20, 20, READ), idsWithKind(IRFRP4, IRFRP4, OCCUPY),
                     idsWithKind(21, 21, READ), idsWithKind(LSU0_UNIT, LSU0_UNIT, OCCUPY)));
}

// A clashing placement that would have grown the timeline far leaves it as
// it was: the same cycles, the same reservations, the same clashes after.
TEST(Timeline, AClashingPlacementThatReachesFarLeavesTheTimelineAsItWas) {
    Timeline timeline(resources());
    ClashList clashes;
    ASSERT_EQ(timeline.place(vectorAdd(), 0, clashes), PLACED);
    auto before = reservationsAt(timeline, 2);
    Usages far = {{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}, {201, 201, WRITE, 300, 300}};
    EXPECT_EQ(timeline.place(far, 0, clashes), CLASHED);
    EXPECT_EQ(timeline.endCycle(), 3);
    EXPECT_EQ(timeline.slotAt(3), nullptr);
    EXPECT_EQ(reservationsAt(timeline, 2), before);
    clashes.count = 0;
    EXPECT_EQ(timeline.place(Usages{{44, 44, WRITE, 2, 2}, {201, 201, WRITE, 300, 300}}, 0, clashes), CLASHED);
    EXPECT_EQ(clashIds(clashes), std::vector<int32_t>{44});
    EXPECT_EQ(timeline.endCycle(), 3);
    ASSERT_EQ(timeline.place(Usages{{201, 201, WRITE, 300, 300}}, 0, clashes), PLACED);
    EXPECT_EQ(timeline.endCycle(), 301);
    EXPECT_TRUE(reservationsAt(timeline, 3).empty());
    EXPECT_EQ(reservationsAt(timeline, 300), idsWithKind(201, 201, WRITE));
}

// What a clashing placement reserved before its clash was found is taken
// back, reservations and held ids alike; what was held before stays held,
// memory and reads included.
TEST(Timeline, AClashingPlacementTakesBackWhatItReserved) {
    for (bool beyondTheSets : {false, true}) {
        Timeline timeline(resources());
        ClashList clashes;
        Usages earlier = {{MEM - 1, MEM + 1, WRITE, 0, 0}, {52, 55, READ, 0, 0}};
        if (beyondTheSets) earlier.push_back({2000, 2000, WRITE, 0, 0});
        ASSERT_EQ(timeline.place(earlier, 0, clashes), PLACED);
        auto before = reservationsAt(timeline, 0);
        auto heldBefore = heldIdsAt(timeline, 0);
        // The clash comes after the write of 60 and the unit were reserved.
        Usages clashing = {{60, 60, WRITE, 0, 0}, {VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}, {MEM + 1, MEM + 1, WRITE, 0, 0}};
        EXPECT_EQ(timeline.place(clashing, 0, clashes), CLASHED);
        EXPECT_EQ(clashIds(clashes), std::vector<int32_t>{MEM + 1});
        EXPECT_EQ(reservationsAt(timeline, 0), before);
        // A stale candidate changes no answer, only the time a test takes, so
        // the set itself is what shows it taken back.
        EXPECT_EQ(heldIdsAt(timeline, 0), heldBefore) << beyondTheSets;
        if (!beyondTheSets) {
            EXPECT_FALSE(timeline.slotAt(0)->clashCandidates.mayHoldAnyOf(60, 60));
            EXPECT_FALSE(timeline.slotAt(0)->clashCandidates.mayHoldAnyOf(VAU_UNIT, VAU_UNIT));
            EXPECT_TRUE(timeline.slotAt(0)->clashCandidates.mayHoldAnyOf(MEM - 1, MEM - 1));
        }
        const std::pair<Usages, std::vector<int32_t>> later[] = {
            {{{60, 60, WRITE, 0, 0}}, {}},
            {{{VAU_UNIT, VAU_UNIT, OCCUPY, 0, 0}}, {}},
            {{{MEM, MEM, WRITE, 0, 0}}, {}},
            {{{52, 55, WRITE, 0, 0}}, {}},
            {{{MEM - 1, MEM - 1, WRITE, 0, 0}}, {MEM - 1}},
        };
        for (const auto& [usages, ids] : later) {
            Timeline again(resources());
            clashes.count = 0;
            ASSERT_EQ(again.place(earlier, 0, clashes), PLACED);
            EXPECT_EQ(again.place(clashing, 0, clashes), CLASHED);
            clashes.count = 0;
            EXPECT_EQ(again.place(usages, 0, clashes), ids.empty() ? PLACED : CLASHED) << beyondTheSets;
            EXPECT_EQ(clashIds(clashes), ids) << beyondTheSets;
        }
    }
}

}  // namespace

#pragma once
// The record, cycle by cycle, of the resources that the instructions placed
// so far hold. Placing an instruction first tests its usages against the
// reservations already there; an instruction without clashes reserves every
// id of every usage in every cycle of the usage's window, one with clashes
// reserves nothing and hands the clashes back.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "analyzer/held_id_set.h"
#include "common/instr_resource_record.h"

class CInstruction;
class ResourceTable;

// The ids first to last (never an empty range) held with one access: one
// entry per usage per cycle rather than one per id. Read in order, id by id,
// the entries of a slot give the ids in the order they were reserved.
struct Reservation {
    int32_t first;
    int32_t last;
    int32_t kind;
};

// Cycles are counted in 64 bits: a file's cycle numbers run up to 2^32, and
// a usage window reaches beyond its instruction's cycle.
using Cycle = int64_t;

struct TimelineSlot {
    std::vector<Reservation> reservations;
    Cycle cycle;
    // The ids of the reservations that a clash test cannot pass over at once.
    HeldIdSet clashCandidates;
    // The placement that last reserved here, and how many reservations the
    // slot held before it: a placement is tested against those only.
    uint64_t placement = 0;
    size_t heldBefore = 0;
};

// The clashes of one placement, kept up to a fixed number: an instruction
// with wide register ranges can clash far more often than a report can use.
struct ClashList {
    static constexpr int32_t CAPACITY = 80;

    std::array<int32_t, CAPACITY> ids{};
    std::array<Cycle, CAPACITY> cycles{};
    int32_t count = 0;

    bool full() const { return count >= CAPACITY; }
    void add(int32_t id, Cycle cycle) {
        if (!full()) {
            ids[static_cast<size_t>(count)] = id;
            cycles[static_cast<size_t>(count)] = cycle;
            ++count;
        }
    }
};

// Results of Timeline::place and Timeline::findClashes.
inline constexpr int32_t PLACED = 0;
inline constexpr int32_t CLASHED = 4;

// The ids a resolved usage holds: first to last, or, when last lies below
// first inside a register group, first to the group's end and then the
// group's start to last. A usage that resolution left operand-relative (a
// negative first id) holds none.
struct UsageIds {
    int32_t lowFirst = 0;  // the wrapped part at the group's start, if any
    int32_t lowLast = -1;
    int32_t highFirst = 0;
    int32_t highLast = -1;

    bool contains(int32_t id) const {
        return (lowFirst <= id && id <= lowLast) || (highFirst <= id && id <= highLast);
    }
    bool empty() const { return lowLast < lowFirst && highLast < highFirst; }
};

// The ids of a usage whose last id lies below its first.
UsageIds wrappedUsageIds(const ResourceUsage& usage, const ResourceTable& resources);

inline UsageIds usageIds(const ResourceUsage& usage, const ResourceTable& resources) {
    if (usage.first < 0) {
        return UsageIds{};
    }
    if (usage.last >= usage.first) {
        return UsageIds{0, -1, usage.first, usage.last};
    }
    return wrappedUsageIds(usage, resources);
}

// How far past its issue an instruction's usages are followed. Real rows end
// within 15 cycles; only a forced load delay of absurd length reaches beyond,
// and the timeline must not grow a slot for every cycle of it.
inline constexpr int32_t LONGEST_FOLLOWED_REACH = 1 << 16;

// The largest toCycle of the usages, 0 when none is positive, at most
// LONGEST_FOLLOWED_REACH.
// Inline: the table generator, which links no placement code, works it out
// for every row it writes.
inline int32_t usageReach(std::span<const ResourceUsage> usages) {
    int32_t reach = 0;
    for (const ResourceUsage& usage : usages) {
        reach = std::max(reach, usage.toCycle);
    }
    return std::min(reach, LONGEST_FOLLOWED_REACH);
}

// A unit usage: one of the ids 0 to 7. A placement visits the usages in
// pairs around the first of them.
inline bool occupiesUnit(const ResourceUsage& usage) { return usage.first >= 0 && usage.first <= 7; }

// What a placement reads off its usages before it visits them, when the
// caller knows it already: their usageReach, and the position of the first
// unit usage (their count when there is none).
struct PlacementShape {
    int32_t reach = 0;
    size_t unitPosition = 0;
};
PlacementShape placementShapeOf(std::span<const ResourceUsage> usages);

// One usage as a placement visits it, worked out ahead of the placement. A
// usage that holds the ids of one set word for one cycle is the slot offset
// (its fromCycle), the word and the candidate bits it adds (none for a read)
// and its reservation; any other usage is read from the usage list when
// placed (offset BY_USAGE), as is one whose ids an operand decides.
struct PlacingStep {
    static constexpr int32_t BY_USAGE = -1;

    uint64_t bits = 0;
    Reservation reservation{};
    uint32_t word = 0;
    uint32_t usage = 0;  // the usage's position in the list
    int32_t offset = BY_USAGE;
};

class Timeline {
public:
    explicit Timeline(const ResourceTable& resources);

    // PLACED: recorded without clash. CLASHED: clashes appended, nothing recorded.
    int32_t place(const CInstruction& instruction, Cycle cycle, ClashList& clashes);
    int32_t place(const std::vector<ResourceUsage>& usages, Cycle cycle, ClashList& clashes);
    int32_t place(std::span<const ResourceUsage> usages, Cycle cycle, ClashList& clashes);
    int32_t place(std::span<const ResourceUsage> usages, const PlacementShape& shape, Cycle cycle,
                  ClashList& clashes);
    // The same, with the usages' steps in placing order and their reach
    // worked out before (planPlacement).
    int32_t place(std::span<const ResourceUsage> usages, std::span<const PlacingStep> steps, int32_t reach,
                  Cycle cycle, ClashList& clashes);
    // The steps of the usages in placing order, for the first unit usage
    // at unitPosition (their count when there is none).
    void planPlacement(std::span<const ResourceUsage> usages, size_t unitPosition,
                       std::vector<PlacingStep>& steps) const;
    // Reorders planned steps so that those of one slot follow each other,
    // when every usage holds for one cycle: each slot still meets its
    // reservations in the placing order, so nothing placed changes, and a
    // placement finds each slot once. Steps of usages over several cycles
    // are left in the placing order.
    static void groupStepsBySlot(std::span<const ResourceUsage> usages, std::vector<PlacingStep>& steps);
    // The largest toCycle of the last placement's usages, clashed or not: 0
    // when none is positive, at most LONGEST_FOLLOWED_REACH.
    int32_t lastReach() const { return placedReach; }
    // A read-port clash is excused when the register range paired with the
    // current usage and the one reserved just before the earlier port
    // reservation contain one another: both read the same registers. The
    // port is the id heldId of the slot's entry reservationIndex.
    bool isSharedReadPort(const TimelineSlot& slot, size_t reservationIndex, int32_t heldId,
                          std::span<const ResourceUsage> usages, size_t usageIndex) const;
    // Appends n empty slots with the next cycles.
    void extend(Cycle n);
    // Drops the slots before the cycle: placements come in cycle order, and
    // nothing placed at or after it can reach back, so the timeline stays as
    // long as the largest latency.
    void forgetBefore(Cycle cycle);
    // Forgets every slot and starts again at cycle 0.
    void clear();

    // The slot of a cycle, or null when there is none.
    const TimelineSlot* slotAt(Cycle cycle) const;
    // The cycle that the next new slot takes.
    Cycle endCycle() const { return firstCycle + static_cast<Cycle>(slotCount); }

private:
    // What the walk over a placement's usages carries from usage to usage.
    struct PlacementWalk {
        Cycle cycle;
        size_t base;  // the ring position of the cycle
        uint64_t suspectBits = 0;
        bool suspect = false;
        // The slot the last step reserved in, already claimed, and its
        // offset: the usages of a row mostly share their cycles, so the next
        // step nearly always finds its slot here.
        TimelineSlot* slot = nullptr;
        int32_t slotOffset = -1;
    };

    size_t ringPosition(Cycle cycle) const { return (firstSlot + static_cast<size_t>(cycle - firstCycle)) & ringMask; }
    // Tests a usage against the held ids and reserves it.
    void placeStep(const PlacingStep& step, std::span<const ResourceUsage> usages, PlacementWalk& walk);
    // Reserves in the slot offset cycles after the walk's cycle, whose held
    // ids are those of one word.
    void reserveStep(int32_t offset, HeldIdWord ids, const Reservation& reservation, PlacementWalk& walk);
    // Notes the first reservation of the placement under way in the slot.
    void claim(TimelineSlot& slot);
    // The reservations that the slot held before the placement under way.
    size_t heldBeforePlacement(const TimelineSlot& slot) const;
    // Undoes the reservations of the placement under way.
    void takeBackPlacement();
    // The held-id test of a usage of any shape.
    bool mayClash(const ResourceUsage& usage, Cycle cycle) const;
    int32_t findClashes(std::span<const ResourceUsage> usages, Cycle cycle, ClashList& clashes) const;
    // Adds the clashes of the usage at usageIndex with the ids first .. last
    // of the slot's entry reservationIndex; true once the list is full.
    bool addClashes(const TimelineSlot& slot, size_t reservationIndex, int64_t first, int64_t last,
                    std::span<const ResourceUsage> usages, size_t usageIndex, ClashList& clashes) const;
    // The reservation of a usage of any shape.
    void reserveWindow(const ResourceUsage& usage, Cycle cycle);

    const ResourceTable& resources;
    // Doubles the ring, keeping the slots in cycle order.
    void grow();

    // A ring of slots whose size is a power of two (or 0): forgotten slots
    // are taken again, with the capacity of their reservation lists, by the
    // cycles that follow.
    std::vector<TimelineSlot> ring;
    size_t ringMask = 0;  // ring.size() - 1, kept so that finding a slot needs no division
    size_t firstSlot = 0;
    // Counts the placements, so that a slot knows whether the placement
    // under way reserved in it.
    uint64_t placementStamp = 0;
    // The slots the placement under way reserved in; reused by every placement.
    std::vector<TimelineSlot*> claimedSlots;
    // The steps of a placement whose caller had none worked out.
    std::vector<PlacingStep> plannedSteps;
    // The bit of the memory resource, which never becomes a clash candidate.
    size_t memoryWord = 0;
    uint64_t memoryBits = 0;
    size_t slotCount = 0;
    Cycle firstCycle = 0;
    int32_t placedReach = 0;
};

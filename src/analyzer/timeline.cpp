#include "analyzer/timeline.h"

#include <algorithm>

#include "analyzer/analyzer_objects.h"
#include "analyzer/resource_table.h"
#include "common/work_count.h"

UsageIds wrappedUsageIds(const ResourceUsage& usage, const ResourceTable& resources) {
    UsageIds ids;
    const ResourceRange* group = resources.rangeOf(usage.first);
    if (group == nullptr) {
        return ids;
    }
    ids.lowFirst = group->first();
    ids.lowLast = usage.last;
    ids.highFirst = usage.first;
    ids.highLast = group->last();
    return ids;
}

PlacementShape placementShapeOf(std::span<const ResourceUsage> usages) {
    return PlacementShape{usageReach(usages),
                          static_cast<size_t>(std::find_if(usages.begin(), usages.end(), occupiesUnit) - usages.begin())};
}

static bool halvesOfOneWrite(int32_t a, int32_t b) {
    return (a == WRITE_LOW && b == WRITE_HIGH) || (a == WRITE_HIGH && b == WRITE_LOW);
}

Timeline::Timeline(const ResourceTable& resourceTable) : resources(resourceTable) {
    HeldIdWord memory = HeldIdSet::wordOf(resources.memoryId(), resources.memoryId());
    memoryWord = memory.word;
    memoryBits = memory.bits;
}

const TimelineSlot* Timeline::slotAt(Cycle cycle) const {
    if (cycle < firstCycle || cycle >= endCycle()) {
        return nullptr;
    }
    return &ring[(firstSlot + static_cast<size_t>(cycle - firstCycle)) & ringMask];
}

static constexpr size_t FIRST_RING_SIZE = 32;

void Timeline::grow() {
    std::vector<TimelineSlot> larger(ring.empty() ? FIRST_RING_SIZE : 2 * ring.size());
    countWork(WorkKind::AnalyzerVisits, slotCount);
    for (size_t position = 0; position < slotCount; ++position) {
        larger[position] = std::move(ring[(firstSlot + position) & (ring.size() - 1)]);
    }
    ring = std::move(larger);
    ringMask = ring.size() - 1;
    firstSlot = 0;
}

void Timeline::extend(Cycle n) {
    for (Cycle added = 0; added < n; ++added) {
        if (slotCount == ring.size()) {
            grow();
        }
        TimelineSlot& slot = ring[(firstSlot + slotCount) & ringMask];
        slot.reservations.clear();
        slot.clashCandidates.clear();
        slot.cycle = endCycle();
        ++slotCount;
    }
}

void Timeline::forgetBefore(Cycle cycle) {
    if (firstCycle >= cycle) {
        return;
    }
    const size_t dropped = static_cast<size_t>(std::min<Cycle>(cycle - firstCycle, static_cast<Cycle>(slotCount)));
    firstSlot = (firstSlot + dropped) & ringMask;
    slotCount -= dropped;
    // With no slot left the next one starts at the cycle itself.
    firstCycle = slotCount == 0 ? cycle : firstCycle + static_cast<Cycle>(dropped);
}

void Timeline::clear() {
    forgetBefore(endCycle());
    firstCycle = 0;
}

int32_t Timeline::place(const CInstruction& instruction, Cycle cycle, ClashList& clashes) {
    return place(std::span<const ResourceUsage>(instruction.usages()), instruction.placementShape(), cycle, clashes);
}

int32_t Timeline::place(const std::vector<ResourceUsage>& usages, Cycle cycle, ClashList& clashes) {
    return place(std::span<const ResourceUsage>(usages), cycle, clashes);
}

// Usage j, then its partner afterUnit + j, as long as both exist; then the
// usages up to the unit that have no partner; then the rest.
template <class Visit>
[[gnu::always_inline]] static inline void visitInPlacingOrder(size_t count, size_t unitPosition, Visit&& visit) {
    size_t afterUnit = unitPosition + 1;
    size_t paired = afterUnit < count ? std::min(afterUnit, count - afterUnit) : 0;
    for (size_t j = 0; j < paired; ++j) {
        visit(j);
        visit(afterUnit + j);
    }
    for (size_t j = paired; j < std::min(afterUnit, count); ++j) {
        visit(j);
    }
    for (size_t position = 2 * afterUnit; position < count; ++position) {
        visit(position);
    }
}

// Each usage is reserved as it is tested, in the visiting order, so that
// its slot is found once; the slots up to the horizon are made first. The
// held-id test only says where to look: when it says yes, the exact test runs
// against the reservations held before the placement, and a placement with
// clashes takes back its reservations and its new slots.
int32_t Timeline::place(std::span<const ResourceUsage> usages, Cycle cycle, ClashList& clashes) {
    return place(usages, placementShapeOf(usages), cycle, clashes);
}

int32_t Timeline::place(std::span<const ResourceUsage> usages, const PlacementShape& shape, Cycle cycle,
                        ClashList& clashes) {
    planPlacement(usages, shape.unitPosition, plannedSteps);
    return place(usages, plannedSteps, shape.reach, cycle, clashes);
}

int32_t Timeline::place(std::span<const ResourceUsage> usages, std::span<const PlacingStep> steps, int32_t reach,
                        Cycle cycle, ClashList& clashes) {
    placedReach = reach;
    size_t slotsBefore = slotCount;
    Cycle missingSlots = cycle + placedReach - endCycle() + 1;
    if (missingSlots > 0) {
        extend(missingSlots);
    }
    ++placementStamp;
    claimedSlots.clear();
    // A placement before the first slot kept is not tested, and reserves
    // only in the slots kept.
    if (cycle < firstCycle) {
        for (const PlacingStep& step : steps) {
            reserveWindow(usages[step.usage], cycle);
        }
        return PLACED;
    }
    PlacementWalk walk{cycle, firstSlot + static_cast<size_t>(cycle - firstCycle)};
    for (const PlacingStep& step : steps) {
        placeStep(step, usages, walk);
    }
    if ((walk.suspect || walk.suspectBits != 0) && findClashes(usages, cycle, clashes) != PLACED) {
        takeBackPlacement();
        slotCount = slotsBefore;
        return CLASHED;
    }
    return PLACED;
}

// Nearly every usage holds one id, or one register's lanes, for one cycle.
// Negative ids read as unsigned lie beyond the set.
static_assert(HeldIdSet::CAPACITY == 1 << 10, "the one-word test shifts out the ids below the capacity");

[[gnu::always_inline]] static inline bool isOneWordForOneCycle(uint32_t first, uint32_t last,
                                                               const ResourceUsage& usage) {
    bool oneWord = ((((first ^ last) >> 6) | (last >> 10)) == 0) & (first <= last);
    bool oneCycle = (usage.fromCycle == usage.toCycle) &
                    (static_cast<uint32_t>(usage.fromCycle) <= static_cast<uint32_t>(LONGEST_FOLLOWED_REACH));
    return oneWord & oneCycle;
}

// The held-id test asks with the bits the reservation adds: memory never
// clashes, and a read asks nothing. memoryWord, memoryBits: where the memory
// resource's bit lies. False for a usage of more than one word or cycle.
[[gnu::always_inline]] static inline bool oneWordIdsOf(const ResourceUsage& usage, size_t memoryWord,
                                                       uint64_t memoryBits, HeldIdWord& ids) {
    auto first = static_cast<uint32_t>(usage.first);
    auto last = static_cast<uint32_t>(usage.last);
    if (!isOneWordForOneCycle(first, last, usage)) {
        return false;
    }
    ids = HeldIdSet::wordOfOneWordRange(first, last);
    ids.bits = usage.kind == READ ? 0 : ids.bits & ~(ids.word == memoryWord ? memoryBits : 0);
    return true;
}

[[gnu::always_inline]] static inline PlacingStep workedOutStep(const ResourceUsage& usage, size_t position,
                                                               size_t memoryWord, uint64_t memoryBits) {
    PlacingStep step;
    step.usage = static_cast<uint32_t>(position);
    HeldIdWord ids;
    if (!oneWordIdsOf(usage, memoryWord, memoryBits, ids)) {
        return step;
    }
    step.word = static_cast<uint32_t>(ids.word);
    step.bits = ids.bits;
    step.reservation = Reservation{usage.first, usage.last, usage.kind};
    step.offset = usage.fromCycle;
    return step;
}

void Timeline::planPlacement(std::span<const ResourceUsage> usages, size_t unitPosition,
                             std::vector<PlacingStep>& steps) const {
    steps.resize(usages.size());
    size_t next = 0;
    visitInPlacingOrder(usages.size(), unitPosition, [&](size_t position) __attribute__((always_inline)) {
        steps[next++] = workedOutStep(usages[position], position, memoryWord, memoryBits);
    });
}

void Timeline::groupStepsBySlot(std::span<const ResourceUsage> usages, std::vector<PlacingStep>& steps) {
    const bool oneCycleEach = std::all_of(usages.begin(), usages.end(), [](const ResourceUsage& usage) {
        return usage.fromCycle == usage.toCycle;
    });
    if (!oneCycleEach) {
        return;
    }
    std::stable_sort(steps.begin(), steps.end(), [&](const PlacingStep& a, const PlacingStep& b) {
        return usages[a.usage].fromCycle < usages[b.usage].fromCycle;
    });
}

// The window of a usage placed at the cycle, from the cycle on and at most
// up to the horizon.
static Cycle windowStart(const ResourceUsage& usage, Cycle cycle) { return cycle + std::max(0, usage.fromCycle); }
static Cycle windowEnd(const ResourceUsage& usage, Cycle cycle) {
    return cycle + std::min(usage.toCycle, LONGEST_FOLLOWED_REACH);
}

// Memory is shared by every access and never a clash candidate; the bounds
// are 64 bits wide so that a range ending at the largest id still ends.
static void addClashCandidates(HeldIdSet& held, int64_t first, int64_t last, int32_t memId) {
    if (first == last) {
        if (first != memId) held.add(static_cast<int32_t>(first));
        return;
    }
    if (first <= memId && memId <= last) {
        held.addRange(first, int64_t{memId} - 1);
        held.addRange(int64_t{memId} + 1, last);
    } else {
        held.addRange(first, last);
    }
}

// A step worked out before reserves at once, read where it lies: a copy of
// it would be stored whole and read back a field at a time. One left to its
// usage is worked out here, since an operand decided its ids.
[[gnu::always_inline]] inline void Timeline::placeStep(const PlacingStep& planned,
                                                       std::span<const ResourceUsage> usages, PlacementWalk& walk) {
    if (planned.offset >= 0) {
        reserveStep(planned.offset, HeldIdWord{planned.word, planned.bits}, planned.reservation, walk);
        return;
    }
    const ResourceUsage& usage = usages[planned.usage];
    HeldIdWord ids;
    if (oneWordIdsOf(usage, memoryWord, memoryBits, ids)) {
        reserveStep(usage.fromCycle, ids, Reservation{usage.first, usage.last, usage.kind}, walk);
        return;
    }
    if (!walk.suspect && usage.kind != READ) {
        walk.suspect = mayClash(usage, walk.cycle);
    }
    reserveWindow(usage, walk.cycle);
}

[[gnu::always_inline]] inline void Timeline::reserveStep(int32_t offset, HeldIdWord ids, const Reservation& reservation,
                                                         PlacementWalk& walk) {
    if (offset != walk.slotOffset) [[unlikely]] {
        walk.slot = &ring[(walk.base + static_cast<size_t>(offset)) & ringMask];
        walk.slotOffset = offset;
        claim(*walk.slot);
    }
    TimelineSlot& slot = *walk.slot;
    walk.suspectBits |= slot.clashCandidates.heldOf(ids);
    slot.reservations.push_back(reservation);
    slot.clashCandidates.add(ids);
}

[[gnu::always_inline]] inline void Timeline::claim(TimelineSlot& slot) {
    if (slot.placement != placementStamp) {
        slot.placement = placementStamp;
        slot.heldBefore = slot.reservations.size();
        claimedSlots.push_back(&slot);
    }
}

size_t Timeline::heldBeforePlacement(const TimelineSlot& slot) const {
    return slot.placement == placementStamp ? slot.heldBefore : slot.reservations.size();
}

// The held ids of a slot are those of its reservations: rebuilt from the
// reservations kept, they are what they were before the placement.
void Timeline::takeBackPlacement() {
    int32_t memId = resources.memoryId();
    for (TimelineSlot* slot : claimedSlots) {
        slot->reservations.erase(slot->reservations.begin() + static_cast<std::ptrdiff_t>(slot->heldBefore),
                                 slot->reservations.end());
        slot->clashCandidates.clear();
        countWork(WorkKind::AnalyzerVisits, slot->reservations.size());
        for (const Reservation& held : slot->reservations) {
            if (held.kind != READ) {
                addClashCandidates(slot->clashCandidates, held.first, held.last, memId);
            }
        }
    }
    claimedSlots.clear();
}

bool Timeline::mayClash(const ResourceUsage& usage, Cycle cycle) const {
    UsageIds ids = usageIds(usage, resources);
    if (ids.empty()) {
        return false;
    }
    Cycle to = windowEnd(usage, cycle);
    for (Cycle at = windowStart(usage, cycle); at <= to; ++at) {
        const TimelineSlot* slot = slotAt(at);
        if (slot == nullptr) {
            return false;
        }
        if (slot->clashCandidates.mayHoldAnyOf(ids.lowFirst, ids.lowLast) ||
            slot->clashCandidates.mayHoldAnyOf(ids.highFirst, ids.highLast)) {
            return true;
        }
    }
    return false;
}

// Appends first .. last; an empty range appends nothing.
static void reserveIds(TimelineSlot& slot, int64_t first, int64_t last, int32_t kind, bool candidate,
                       int32_t memId) {
    if (last < first) {
        return;
    }
    slot.reservations.push_back({static_cast<int32_t>(first), static_cast<int32_t>(last), kind});
    if (candidate) {
        addClashCandidates(slot.clashCandidates, first, last, memId);
    }
}

// Every cycle of the window up to the horizon has a slot by now.
void Timeline::reserveWindow(const ResourceUsage& usage, Cycle cycle) {
    UsageIds ids = usageIds(usage, resources);
    if (ids.empty()) {
        return;
    }
    bool candidate = usage.kind != READ;
    int32_t memId = resources.memoryId();
    Cycle to = windowEnd(usage, cycle);
    for (Cycle at = std::max(windowStart(usage, cycle), firstCycle); at <= to; ++at) {
        TimelineSlot& slot = ring[ringPosition(at)];
        claim(slot);
        reserveIds(slot, ids.lowFirst, ids.lowLast, usage.kind, candidate, memId);
        reserveIds(slot, ids.highFirst, ids.highLast, usage.kind, candidate, memId);
    }
}

int32_t Timeline::findClashes(std::span<const ResourceUsage> usages, Cycle cycle, ClashList& clashes) const {
    bool clashed = false;
    for (size_t position = 0; position < usages.size(); ++position) {
        const ResourceUsage& usage = usages[position];
        UsageIds ids = usageIds(usage, resources);
        if (usage.kind == READ || ids.empty()) {
            continue;
        }
        for (Cycle at = windowStart(usage, cycle); at <= windowEnd(usage, cycle); ++at) {
            const TimelineSlot* slot = slotAt(at);
            if (slot == nullptr) {
                break;
            }
            if (!slot->clashCandidates.mayHoldAnyOf(ids.lowFirst, ids.lowLast) &&
                !slot->clashCandidates.mayHoldAnyOf(ids.highFirst, ids.highLast)) {
                continue;
            }
            int32_t countBefore = clashes.count;
            size_t heldBefore = heldBeforePlacement(*slot);
            countWork(WorkKind::AnalyzerVisits, heldBefore);
            for (size_t index = 0; index < heldBefore; ++index) {
                const Reservation& held = slot->reservations[index];
                if (held.kind == READ || halvesOfOneWrite(held.kind, usage.kind)) {
                    continue;
                }
                // The wrapped part's ids all lie below the rest, so the held
                // ids are met in ascending order.
                if (addClashes(*slot, index, std::max<int64_t>(held.first, ids.lowFirst),
                               std::min<int64_t>(held.last, ids.lowLast), usages, position, clashes) ||
                    addClashes(*slot, index, std::max<int64_t>(held.first, ids.highFirst),
                               std::min<int64_t>(held.last, ids.highLast), usages, position, clashes)) {
                    return CLASHED;
                }
            }
            clashed = clashed || clashes.count != countBefore;
        }
    }
    return clashed ? CLASHED : PLACED;
}

bool Timeline::addClashes(const TimelineSlot& slot, size_t reservationIndex, int64_t first, int64_t last,
                          std::span<const ResourceUsage> usages, size_t usageIndex, ClashList& clashes) const {
    int32_t memId = resources.memoryId();
    for (int64_t id = first; id <= last; ++id) {
        int32_t heldId = static_cast<int32_t>(id);
        if (heldId == memId || isSharedReadPort(slot, reservationIndex, heldId, usages, usageIndex)) {
            continue;
        }
        clashes.add(heldId, slot.cycle);
        if (clashes.full()) {
            return true;
        }
    }
    return false;
}

bool Timeline::isSharedReadPort(const TimelineSlot& slot, size_t reservationIndex, int32_t heldId,
                                std::span<const ResourceUsage> usages, size_t usageIndex) const {
    const Reservation& held = slot.reservations[reservationIndex];
    if (held.kind != OCCUPY || !resources.isReadPort(heldId)) {
        return false;
    }
    int64_t currentFirst = -1;
    int64_t currentLast = -1;
    for (size_t position = usageIndex; position-- > 0;) {
        if (occupiesUnit(usages[position])) {
            const ResourceUsage& paired = usages[usageIndex - position - 1];
            currentFirst = paired.first;
            currentLast = paired.last;
            break;
        }
    }
    // The ids reserved before the port, one by one, from the nearest back:
    // entry `entry`, id `id`.
    size_t entry = reservationIndex;
    int64_t id = heldId;
    auto stepBack = [&]() -> bool {
        if (id > slot.reservations[entry].first) {
            --id;
            return true;
        }
        if (entry == 0) {
            return false;
        }
        --entry;
        id = slot.reservations[entry].last;
        return true;
    };
    if (!stepBack()) {
        return false;
    }
    int64_t high = id;
    int64_t low = id;
    while (stepBack() && resources.rangeOf(static_cast<int32_t>(id)) != nullptr) {
        low = id;
    }
    return (currentFirst <= low && high <= currentLast) || (low <= currentFirst && currentLast <= high);
}

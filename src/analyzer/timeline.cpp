#include "analyzer/timeline.h"

#include <algorithm>

#include "analyzer/analyzer_objects.h"
#include "analyzer/resource_table.h"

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

int32_t reachOf(const std::vector<ResourceUsage>& usages) {
    int32_t reach = 0;
    for (const ResourceUsage& usage : usages) {
        reach = std::max(reach, usage.toCycle);
    }
    return std::min(reach, LONGEST_FOLLOWED_REACH);
}

static bool halvesOfOneWrite(int32_t a, int32_t b) {
    return (a == WRITE_LOW && b == WRITE_HIGH) || (a == WRITE_HIGH && b == WRITE_LOW);
}

Timeline::Timeline(const ResourceTable& resourceTable) : resources(resourceTable) {}

const TimelineSlot* Timeline::slotAt(Cycle cycle) const {
    if (cycle < firstCycle || cycle >= endCycle()) {
        return nullptr;
    }
    return &ring[(firstSlot + static_cast<size_t>(cycle - firstCycle)) & ringMask];
}

TimelineSlot* Timeline::mutableSlotAt(Cycle cycle) {
    return const_cast<TimelineSlot*>(static_cast<const Timeline*>(this)->slotAt(cycle));
}

static constexpr size_t FIRST_RING_SIZE = 32;

void Timeline::grow() {
    std::vector<TimelineSlot> larger(ring.empty() ? FIRST_RING_SIZE : 2 * ring.size());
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
    while (slotCount > 0 && firstCycle < cycle) {
        firstSlot = (firstSlot + 1) & ringMask;
        --slotCount;
        ++firstCycle;
    }
    if (slotCount == 0 && firstCycle < cycle) {
        firstCycle = cycle;
    }
}

void Timeline::clear() {
    forgetBefore(endCycle());
    firstCycle = 0;
}

int32_t Timeline::place(const CInstruction& instruction, Cycle cycle, ClashList& clashes) {
    return place(instruction.usages(), cycle, clashes);
}

// Appends first .. last (an empty range appends nothing); the bounds are 64
// bits wide so that a range ending at the largest id still ends. Memory is
// shared by every access and never a clash candidate.
[[gnu::always_inline]] static inline void reserveIds(TimelineSlot& slot, int64_t first, int64_t last, int32_t kind,
                                                     bool candidate, int32_t memId) {
    if (last < first) {
        return;
    }
    slot.reservations.push_back({static_cast<int32_t>(first), static_cast<int32_t>(last), kind});
    if (!candidate) {
        return;
    }
    if (first == last) {
        if (first != memId) slot.clashCandidates.add(static_cast<int32_t>(first));
        return;
    }
    if (first <= memId && memId <= last) {
        slot.clashCandidates.addRange(first, int64_t{memId} - 1);
        slot.clashCandidates.addRange(int64_t{memId} + 1, last);
    } else {
        slot.clashCandidates.addRange(first, last);
    }
}

// Inline: it runs for every usage of every placement.
[[gnu::always_inline]] inline void Timeline::reserve(const UsageSpan& span) {
    if (span.ids.empty()) {
        return;
    }
    bool candidate = span.kind != READ;
    int32_t memId = resources.memoryId();
    // Only the cycles that have a slot.
    Cycle from = std::max(span.from, firstCycle);
    Cycle to = std::min(span.to, endCycle() - 1);
    if (from > to) {
        return;
    }
    size_t position = (firstSlot + static_cast<size_t>(from - firstCycle)) & ringMask;
    for (Cycle at = from; at <= to; ++at, position = (position + 1) & ringMask) {
        TimelineSlot& slot = ring[position];
        reserveIds(slot, span.ids.lowFirst, span.ids.lowLast, span.kind, candidate, memId);
        reserveIds(slot, span.ids.highFirst, span.ids.highLast, span.kind, candidate, memId);
    }
}

static bool isUnitUsage(const ResourceUsage& usage) { return usage.first >= 0 && usage.first <= 7; }

int32_t Timeline::place(const std::vector<ResourceUsage>& usages, Cycle cycle, ClashList& clashes) {
    placedReach = reachOf(usages);
    Cycle horizon = cycle + placedReach;
    spanUsages(usages, cycle, horizon);
    if (slotAt(cycle) != nullptr && findClashes(usages, clashes) != PLACED) {
        return CLASHED;
    }
    extend(horizon - endCycle() + 1);
    // Usage j goes with usage k + 1 + j (k the position of the unit usage):
    // an operand is followed by its port, which the read-port excuse reads.
    size_t count = usages.size();
    size_t unitPosition = std::find_if(usages.begin(), usages.end(), isUnitUsage) - usages.begin();
    for (size_t j = 0; j <= unitPosition; ++j) {
        if (j < count) {
            reserve(spans[j]);
        }
        if (unitPosition + 1 + j < count) {
            reserve(spans[unitPosition + 1 + j]);
        }
    }
    for (size_t position = 2 * unitPosition + 2; position < count; ++position) {
        reserve(spans[position]);
    }
    return PLACED;
}

void Timeline::spanUsages(const std::vector<ResourceUsage>& usages, Cycle cycle, Cycle horizon) {
    if (spans.size() < usages.size()) {
        spans.resize(usages.size());
    }
    for (size_t position = 0; position < usages.size(); ++position) {
        const ResourceUsage& usage = usages[position];
        UsageSpan& span = spans[position];
        span.ids = usageIds(usage, resources);
        span.from = std::max(cycle, cycle + usage.fromCycle);
        span.to = std::min(horizon, cycle + usage.toCycle);
        span.kind = usage.kind;
    }
}

int32_t Timeline::findClashes(const std::vector<ResourceUsage>& usages, ClashList& clashes) const {
    bool clashed = false;
    for (size_t position = 0; position < usages.size(); ++position) {
        const UsageSpan& span = spans[position];
        const UsageIds& ids = span.ids;
        if (span.kind == READ || ids.empty()) {
            continue;
        }
        for (Cycle at = span.from; at <= span.to; ++at) {
            const TimelineSlot* slot = slotAt(at);
            if (slot == nullptr) {
                break;
            }
            if (!slot->clashCandidates.mayHoldAnyOf(ids.lowFirst, ids.lowLast) &&
                !slot->clashCandidates.mayHoldAnyOf(ids.highFirst, ids.highLast)) {
                continue;
            }
            int32_t countBefore = clashes.count;
            for (size_t index = 0; index < slot->reservations.size(); ++index) {
                const Reservation& held = slot->reservations[index];
                if (held.kind == READ || halvesOfOneWrite(held.kind, span.kind)) {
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
                          const std::vector<ResourceUsage>& usages, size_t usageIndex, ClashList& clashes) const {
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
                                const std::vector<ResourceUsage>& usages, size_t usageIndex) const {
    const Reservation& held = slot.reservations[reservationIndex];
    if (held.kind != OCCUPY || !resources.isReadPort(heldId)) {
        return false;
    }
    int64_t currentFirst = -1;
    int64_t currentLast = -1;
    for (size_t position = usageIndex; position-- > 0;) {
        if (isUnitUsage(usages[position])) {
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

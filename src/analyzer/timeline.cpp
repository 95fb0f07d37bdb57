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
    return place(std::span<const ResourceUsage>(instruction.usages()), cycle, clashes);
}

int32_t Timeline::place(const std::vector<ResourceUsage>& usages, Cycle cycle, ClashList& clashes) {
    return place(std::span<const ResourceUsage>(usages), cycle, clashes);
}

int32_t Timeline::place(std::span<const ResourceUsage> usages, Cycle cycle, ClashList& clashes) {
    SpannedUsages spanned = spanUsages(usages, cycle);
    if (spanned.suspect && findClashes(usages, cycle, clashes) != PLACED) {
        return CLASHED;
    }
    extend(cycle + placedReach - endCycle() + 1);
    reserveInVisitingOrder(cycle, usages.size(), spanned.unitPosition);
    return PLACED;
}

static bool isUnitUsage(const ResourceUsage& usage) { return usage.first >= 0 && usage.first <= 7; }

// A cycle distance as a window offset: no window reaches beyond
// LONGEST_FOLLOWED_REACH, so anything beyond counts as just past it.
static int32_t boundedOffset(Cycle distance) {
    return static_cast<int32_t>(std::clamp<Cycle>(distance, -1, Cycle{LONGEST_FOLLOWED_REACH} + 1));
}

// Nearly every usage holds one id, or one register's lanes, for one cycle.
static bool isOneWordForOneCycle(const ResourceUsage& usage) {
    auto first = static_cast<uint32_t>(usage.first);
    auto last = static_cast<uint32_t>(usage.last);
    return first <= last && last < HeldIdSet::CAPACITY && (first ^ last) < 64 && usage.fromCycle == usage.toCycle &&
           static_cast<uint32_t>(usage.fromCycle) <= LONGEST_FOLLOWED_REACH;
}

Timeline::SpannedUsages Timeline::spanUsages(std::span<const ResourceUsage> usages, Cycle cycle) {
    size_t count = usages.size();
    if (spans.size() < count) {
        spans.resize(count);
    }
    int32_t memId = resources.memoryId();
    HeldIdWord memory = HeldIdSet::wordOf(memId, memId);
    // Only a placement whose own cycle has a slot can meet a reservation,
    // and only in the slots that exist.
    bool probing = slotAt(cycle) != nullptr;
    int32_t lastOffset = probing ? boundedOffset(endCycle() - 1 - cycle) : -1;
    size_t base = probing ? ringPosition(cycle) : 0;
    int32_t reach = 0;
    SpannedUsages spanned{false, count};
    for (size_t position = 0; position < count; ++position) {
        const ResourceUsage& usage = usages[position];
        UsageSpan& span = spans[position];
        reach = std::max(reach, usage.toCycle);
        if (spanned.unitPosition == count && isUnitUsage(usage)) {
            spanned.unitPosition = position;
        }
        if (isOneWordForOneCycle(usage)) {
            describeOneWord(usage, memory, span);
            if (span.from <= lastOffset && span.kind != READ) {
                spanned.suspect =
                    spanned.suspect ||
                    ring[(base + static_cast<size_t>(span.from)) & ringMask].clashCandidates.mayHoldAnyOf(span.probe);
            }
            continue;
        }
        describe(usage, memory, span);
        if (probing && !spanned.suspect && span.kind != READ && span.shape != IdShape::NONE) {
            spanned.suspect = mayClash(span, base, lastOffset);
        }
    }
    placedReach = std::min(reach, LONGEST_FOLLOWED_REACH);
    return spanned;
}

[[gnu::always_inline]] inline void Timeline::describeOneWord(const ResourceUsage& usage, const HeldIdWord& memory,
                                                             UsageSpan& span) {
    span.kind = usage.kind;
    span.from = usage.fromCycle;
    span.to = usage.fromCycle;
    span.ids = UsageIds{0, -1, usage.first, usage.last};
    span.shape = IdShape::ONE_WORD;
    span.probe = HeldIdSet::wordOf(usage.first, usage.last);
    span.reservedBits = usage.kind == READ ? 0 : span.probe.bits & ~(memory.word == span.probe.word ? memory.bits : 0);
}

// A window never reaches past the horizon, the cycle plus the reach: toCycle
// is at most the reach unless it lies beyond LONGEST_FOLLOWED_REACH.
void Timeline::describe(const ResourceUsage& usage, const HeldIdWord& memory, UsageSpan& span) const {
    span.kind = usage.kind;
    span.from = std::max(0, usage.fromCycle);
    span.to = std::min(usage.toCycle, LONGEST_FOLLOWED_REACH);
    if (usage.first < 0) {
        span.ids = UsageIds{};
        span.shape = IdShape::NONE;
        return;
    }
    if (usage.last < usage.first) {
        span.ids = wrappedUsageIds(usage, resources);
        span.shape = span.ids.empty() ? IdShape::NONE : IdShape::GENERAL;
        return;
    }
    span.ids = UsageIds{0, -1, usage.first, usage.last};
    span.probe = HeldIdSet::wordOf(usage.first, usage.last);
    if (span.probe.bits == 0) {
        span.shape = IdShape::GENERAL;
        return;
    }
    span.shape = IdShape::ONE_WORD;
    span.reservedBits = usage.kind == READ ? 0 : span.probe.bits & ~(memory.word == span.probe.word ? memory.bits : 0);
}

[[gnu::always_inline]] inline bool Timeline::mayClash(const UsageSpan& span, size_t base, int32_t lastOffset) const {
    int32_t to = std::min(span.to, lastOffset);
    for (int32_t offset = span.from; offset <= to; ++offset) {
        const HeldIdSet& held = ring[(base + static_cast<size_t>(offset)) & ringMask].clashCandidates;
        bool hit = span.shape == IdShape::ONE_WORD
                       ? held.mayHoldAnyOf(span.probe)
                       : held.mayHoldAnyOf(span.ids.lowFirst, span.ids.lowLast) ||
                             held.mayHoldAnyOf(span.ids.highFirst, span.ids.highLast);
        if (hit) {
            return true;
        }
    }
    return false;
}

void Timeline::reserveInVisitingOrder(Cycle cycle, size_t count, size_t unitPosition) {
    // The slots before the first one kept are not reserved in.
    int32_t firstOffset = boundedOffset(std::max<Cycle>(0, firstCycle - cycle));
    size_t base = firstSlot + static_cast<size_t>(cycle - firstCycle);
    size_t afterUnit = unitPosition + 1;
    // Usage j and its partner afterUnit + j, as long as both exist; then the
    // usages up to the unit that have no partner; then the rest.
    size_t paired = afterUnit < count ? std::min(afterUnit, count - afterUnit) : 0;
    for (size_t j = 0; j < paired; ++j) {
        reserve(spans[j], base, firstOffset);
        reserve(spans[afterUnit + j], base, firstOffset);
    }
    for (size_t j = paired; j < std::min(afterUnit, count); ++j) {
        reserve(spans[j], base, firstOffset);
    }
    for (size_t position = 2 * afterUnit; position < count; ++position) {
        reserve(spans[position], base, firstOffset);
    }
}

// Appends first .. last (an empty range appends nothing); the bounds are 64
// bits wide so that a range ending at the largest id still ends. Memory is
// shared by every access and never a clash candidate.
static void reserveIds(TimelineSlot& slot, int64_t first, int64_t last, int32_t kind, bool candidate,
                       int32_t memId) {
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

// Every cycle of the window has a slot by now: the timeline reaches the horizon.
[[gnu::always_inline]] inline void Timeline::reserve(const UsageSpan& span, size_t base, int32_t firstOffset) {
    if (span.shape == IdShape::NONE) {
        return;
    }
    int32_t from = std::max(span.from, firstOffset);
    if (span.shape == IdShape::ONE_WORD) {
        Reservation entry{span.ids.highFirst, span.ids.highLast, span.kind};
        HeldIdWord added{span.probe.word, span.reservedBits};
        for (int32_t offset = from; offset <= span.to; ++offset) {
            TimelineSlot& slot = ring[(base + static_cast<size_t>(offset)) & ringMask];
            slot.reservations.push_back(entry);
            slot.clashCandidates.add(added);
        }
        return;
    }
    bool candidate = span.kind != READ;
    int32_t memId = resources.memoryId();
    for (int32_t offset = from; offset <= span.to; ++offset) {
        TimelineSlot& slot = ring[(base + static_cast<size_t>(offset)) & ringMask];
        reserveIds(slot, span.ids.lowFirst, span.ids.lowLast, span.kind, candidate, memId);
        reserveIds(slot, span.ids.highFirst, span.ids.highLast, span.kind, candidate, memId);
    }
}

int32_t Timeline::findClashes(std::span<const ResourceUsage> usages, Cycle cycle, ClashList& clashes) const {
    bool clashed = false;
    for (size_t position = 0; position < usages.size(); ++position) {
        const UsageSpan& span = spans[position];
        const UsageIds& ids = span.ids;
        if (span.kind == READ || ids.empty()) {
            continue;
        }
        for (Cycle at = cycle + span.from; at <= cycle + span.to; ++at) {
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

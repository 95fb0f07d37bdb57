// The analysis run: replays the file's instructions on a timeline and reports
// each one that clashes with earlier ones, as an error, or as a warning where
// the clash depends on predicates or branch delay slots.

#include <algorithm>
#include <string>

#include "analyzer/code_analyzer.h"
#include "analyzer/element_lanes.h"
#include "analyzer/timeline.h"
#include "common/work_count.h"
#include "diag/logger.h"
#include "diag/messages.h"

// Shared arithmetic resources; each generation's name table holds some of them.
static const char* const SHARED_RESOURCE_NAMES[] = {
    "SHARED_ADDER",        "SHARED_RESOURCE_0",   "SHARED_RESOURCE_1_A", "SHARED_RESOURCE_1_B",
    "SHARED_RESOURCE_1_C", "SHARED_RESOURCE_1_D", "SHARED_RESOURCE_2_A", "SHARED_RESOURCE_2_B",
    "SHARED_RESOURCE_2_C", "SHARED_RESOURCE_2_D", "SHARED_RESOURCE_3_A", "SHARED_RESOURCE_3_B",
};

void CodeAnalyzer::collectSharedResources() {
    for (const char* name : SHARED_RESOURCE_NAMES) {
        int32_t id = resourceModel.idOf(name);
        // An id at or past nameCount belongs to a name the chip's own table lacks, so that name is
        // skipped.
        if (id < resourceModel.nameCount()) {
            sharedResourceIds.push_back(id);
        }
    }
}

bool CodeAnalyzer::isSharedResource(int32_t id) const {
    return std::find(sharedResourceIds.begin(), sharedResourceIds.end(), id) != sharedResourceIds.end();
}

// Without steps the timeline works the placing out itself. Any result but PLACED leaves the
// clashing ids and cycles in clashes, from which reportClashes queues a report.
void CodeAnalyzer::place(const CInstruction& instruction, std::span<const PlacingStep> steps) {
    Cycle cycle = instruction.cycle();
    timeline.forgetBefore(cycle);
    // The list is a member reused by each placement, so the count of the instruction before must
    // go first.
    clashes.count = 0;
    const int32_t placed =
        steps.empty() ? timeline.place(instruction, cycle, clashes)
                      : timeline.place(instruction.usages(), steps, instruction.placementShape().reach, cycle, clashes);
    if (placed != PLACED) {
        reportClashes(instruction, clashes, earlierReach);
    }
    // Raised only after reporting, so the backward search for a holder is bounded by the earlier
    // instructions and not by this one's own reach.
    earlierReach = std::max(earlierReach, timeline.lastReach());
}

bool CodeAnalyzer::run() {
    bool quiet = true;
    for (const PendingReport& report : pendingReports) {
        // A report the logger declines, or whose text was already logged for the file, leaves
        // quiet true.
        if (logReport(report)) {
            quiet = false;
        }
    }
    pendingReports.clear();
    return quiet;
}

static bool holdsAt(const CInstruction& instruction, int32_t id, Cycle cycle, const ResourceTable& resources) {
    Cycle issue = instruction.cycle();
    for (const ResourceUsage& usage : instruction.usages()) {
        // Both ends count: issued in cycle 10 with fromCycle 1 and toCycle 3, a usage holds cycles
        // 11, 12 and 13.
        if (issue + usage.fromCycle <= cycle && cycle <= issue + usage.toCycle &&
            usageIds(usage, resources).contains(id)) {
            return true;
        }
    }
    return false;
}

// The nearest earlier instruction that uses the id in the cycle, whatever its
// access; the walk ends where no earlier instruction can reach the cycle.
const CInstruction* CodeAnalyzer::earlierHolder(const CInstruction& instruction, int32_t id, Cycle cycle,
                                                int32_t earlierReach) const {
    // Instructions of the same pipe share the issue cycle and are searched too; the separators
    // between them are skipped.
    for (const CAsmObject* object = instruction.prev(); object != nullptr; object = object->prev()) {
        countWork(WorkKind::AnalyzerVisits);
        const CInstruction* earlier = asInstruction(object);
        if (earlier == nullptr) {
            continue;
        }
        // Issue cycles do not fall along the list, so one miss settles all older objects: with a
        // reach of 4, an instruction issued in cycle 10 cannot hold cycle 15.
        if (static_cast<Cycle>(earlier->cycle()) + earlierReach < cycle) {
            return nullptr;
        }
        if (holdsAt(*earlier, id, cycle, resourceModel)) {
            return earlier;
        }
    }
    return nullptr;
}

static std::string detailLine(const std::string& subject, const char* verb, const CInstruction& earlier) {
    return "\n " + subject + " is already " + verb + " at this cycle by " + std::string(earlier.text()) +
           " at line " + std::to_string(earlier.line());
}

// Pairs each clash with its nearest earlier holder; a clash without a holder, or with no lane in
// common, adds no detail. Without details nothing is queued.
bool CodeAnalyzer::reportClashes(const CInstruction& instruction, const ClashList& clashes, int32_t earlierReach) {
    std::string details;
    std::string previousLine;
    bool counts = false;
    bool may = false;
    uint32_t pairMask = 0;
    for (int32_t i = 0; i < clashes.count; ++i) {
        int32_t id = clashes.ids[static_cast<size_t>(i)];
        const CInstruction* earlier = earlierHolder(instruction, id, clashes.cycles[static_cast<size_t>(i)], earlierReach);
        if (earlier == nullptr) {
            continue;
        }
        // Masks 0x00FF and 0xFF00 give 0, so instructions on separate lanes do not clash; the
        // default ALL_LANES overlaps any mask with a lane bit set.
        pairMask = instruction.mask() & earlier->mask();
        may = (instruction.hasPredicatePipe() && earlier->hasPredicatePipe()) ||
              instruction.inDelaySlots() != earlier->inDelaySlots();
        if (pairMask == 0) {
            continue;  // the two work on different lanes
        }
        // Clashes on condition codes alone leave counts false, which makes the report a warning.
        if (!resourceModel.isConditionCode(id)) {
            counts = true;
        }
        std::string line;
        if (isSharedResource(id)) {
            line = detailLine("A shared resource", "used", *earlier);
            details += line;
        } else {
            std::string subject = resourceModel.nameOf(id, true);
            if (resourceModel.isGenerationB() && isVectorLaneName(subject)) {
                subject = instruction.laneToElement(subject);
            }
            const char* verb = resourceModel.accessKind(id) == RESOURCE_KIND_REGISTER ? "written" : "used";
            line = detailLine(subject, verb, *earlier);
            // The line names no cycle, so a resource clashing with the same holder in several
            // cycles in a row is listed once.
            if (line != previousLine) {
                details += line;
            }
        }
        previousLine = std::move(line);
    }
    if (details.empty()) {
        return false;
    }
    if (!(counts && !may) && pairMask == 0) {
        return false;
    }
    // File and text are copied because the instruction object may be recycled for a later one
    // before run logs the report.
    pendingReports.push_back({counts && !may, instruction.file(), instruction.line(), std::string(instruction.text()),
                              std::move(details)});
    return true;
}

bool CodeAnalyzer::logReport(const PendingReport& report) {
    if (report.isError) {
        return logOncePerFile(
            Log::MSG_ASM_ERR_INSTRUCTION_IS_CONFLICTING(report.file, report.line, report.text, report.details));
    }
    return logOncePerFile(
        Log::MSG_ASM_WARN_INSTRUCTION_MAY_BE_CONFLICTING(report.file, report.line, report.text, report.details));
}

bool CodeAnalyzer::logOncePerFile(const Log::LogMessage& message) {
    Logger& logger = Logger::instance();
    // The logger is asked first, so a message it declines is not remembered; insert then fails for
    // a text already logged since the set was last cleared.
    if (!logger.shouldPrint(message) || !reportedTexts.insert(message.text()).second) {
        return false;
    }
    logger.print(message);
    return true;
}

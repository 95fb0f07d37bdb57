#pragma once
// The code analyzer: while the assembly pass emits a file's bundles it hands
// over every encoded unit instruction and pipe separator, which are kept with
// their issue cycles and placed cycle by cycle against the resource model as
// they come; after an error-free pass every instruction whose resource usage
// clashed with an earlier one is reported. Each input file is analysed on its
// own, by an analyzer made for it and gone with it, over the run's tables.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analyzer/analyzer_feed.h"
#include "analyzer/analyzer_objects.h"
#include "analyzer/analyzer_tables.h"
#include "analyzer/instr_resource_table.h"
#include "analyzer/resource_table.h"
#include "analyzer/row_choice_memo.h"
#include "analyzer/row_facts.h"
#include "analyzer/timeline.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "diag/log_message.h"

class CodeAnalyzer {
public:
    // Flag-word bit that turns the analysis off.
    static constexpr uint32_t ANALYSIS_OFF = 4;

    // The flag word the options give a file's analyzer.
    static uint32_t flagsOf(const AsmOptions& options);

    // A file's analyzer over the tables of the run (which outlive it).
    explicit CodeAnalyzer(AnalyzerTables& tables);
    // An analyzer with tables of its own, of the chip and load delay.
    CodeAnalyzer(const ChipDescriptor& chip, const ForceLoadDelay& loadDelay);
    // An analyzer over the given rows, for the resource model of the chip.
    CodeAnalyzer(InstrResourceTable rows, const ChipDescriptor& chip);
    ~CodeAnalyzer();

    CodeAnalyzer(const CodeAnalyzer&) = delete;
    CodeAnalyzer& operator=(const CodeAnalyzer&) = delete;

    InstrResourceTable& table() { return instrTable; }
    const InstrResourceTable& table() const { return instrTable; }
    ResourceTable& resources() { return resourceModel; }
    const ResourceTable& resources() const { return resourceModel; }

    // The feed of the assembly pass. An instruction takes the cycle counter's
    // value; a separator gives the next instruction the cycle of the one
    // before it, so that a pipe's instructions share one cycle. Of a long
    // run of NOP cycles of one statement only the first ones are kept: the
    // later ones can neither clash nor be named in a report, and a file may
    // ask for billions of them.
    void addInstruction(const AnalyzedInstruction& instruction, uint8_t inDelaySlots, uint64_t pipeFlags,
                        uint32_t pipePortMask);
    void addSeparator(const PooledString& file, uint32_t line);
    // The same as `cycles` calls of addInstruction(nop, 0, 0, ALL_LANES), in
    // time independent of the count once the run is long.
    void addNopCycles(const AnalyzedInstruction& nop, uint32_t cycles);
    // Directives take no part in the analysis: what is handed over of one
    // (its line's text or its word) is neither looked at nor kept, so the
    // views need live only for the call.
    void addDirective(std::string_view directive, std::string_view file, uint32_t line);

    void setFlags(uint32_t bits) { flagWord |= bits; }
    uint32_t flags() const { return flagWord; }
    bool isOff() const { return (flagWord & ANALYSIS_OFF) != 0; }

    // Reports the file's conflicts unless the analysis is off, then forgets
    // what it kept of the file (resetForNextFile). True when nothing was
    // reported.
    bool runIfEnabled();
    // Each instruction is placed on the timeline as it comes, so that only
    // the instructions its reports may name have to be kept; the reports wait
    // here until the pass ends without errors.
    bool run();
    // Forgets the objects (kept for reuse), cycles and reports of the file
    // fed so far and clears ANALYSIS_OFF. The memo of the file's texts goes
    // too: it lives in the run's tables, which outlive this analyzer.
    void resetForNextFile();

    bool isSharedResource(int32_t id) const;

    // What operand resolution keeps of a row of this analyzer's table; the
    // index must be one of its rows.
    // The tables the build writes carry them; a table of given rows has them
    // worked out when a row is first used.
    [[gnu::always_inline]] const RowFacts& rowFactsOf(int32_t index) {
        const ResourceRow& row = instrTable.rows()[static_cast<size_t>(index)];
        if (row.facts.known) [[likely]] return row.facts;
        if (rowFacts.empty()) rowFacts.resize(instrTable.size());
        RowFacts& facts = rowFacts[static_cast<size_t>(index)];
        if (!facts.known) facts = ::rowFactsOf(row, resourceModel);
        return facts;
    }
    RowChoiceMemo& rowChoices() { return rowChoiceMemo; }
    const Timeline& placementTimeline() const { return timeline; }

    void append(CAsmObject* object);
    const CAsmObject* head() const { return firstObject; }
    const CAsmObject* tail() const { return lastObject; }
    const CInstruction* current() const { return currentInstruction; }
    uint32_t cycleCounter() const { return nextCycle; }

    // The number of consecutive cycles of one NOP statement kept as objects.
    uint32_t keptNopCycles() const { return nopCyclesKept; }

    // However long a file, the list keeps at least this many of its latest
    // objects; older instructions are dropped once no report can name them.
    // Enough for two NOP runs' kept cycles and their neighbours; each object
    // dropped is the next one reused, so a short list keeps it in the caches.
    static constexpr size_t KEPT_OBJECTS = 160;

private:
    // A conflict found while placing, logged (or not) when the run ends.
    struct PendingReport {
        bool isError;
        std::string file;
        uint32_t line;
        std::string text;
        std::string details;
    };

    void clearObjects();
    CInstruction* newInstruction(const AnalyzedInstruction& source);
    // steps: the usages' placing steps, or none when the timeline works
    // them out.
    void place(const CInstruction& instruction, std::span<const PlacingStep> steps);
    // Drops the oldest objects while the list is long and they are out of
    // every later instruction's reach.
    void dropUnreachableObjects(uint32_t currentCycle);
    void recycle(CAsmObject* object);
    // Whether the instruction is one more cycle of the NOP statement whose
    // cycle was handed over last.
    bool continuesNopRun(const AnalyzedInstruction& instruction, uint8_t inDelaySlots, uint64_t pipeFlags) const;
    void collectSharedResources();
    // Builds the report of an instruction that could not be placed and keeps
    // it for the end of the run; true when there was one to keep.
    bool reportClashes(const CInstruction& instruction, const ClashList& clashes, int32_t earlierReach);
    bool logReport(const PendingReport& report);
    const CInstruction* earlierHolder(const CInstruction& instruction, int32_t id, int64_t cycle,
                                      int32_t earlierReach) const;
    bool logOncePerFile(const Log::LogMessage& message);

    // An analyzer that owns its tables.
    explicit CodeAnalyzer(std::unique_ptr<AnalyzerTables> owned);
    CodeAnalyzer(AnalyzerTables& tables, std::unique_ptr<AnalyzerTables>&& owned);

    // The tables, when the analyzer has its own, and the tables it reads.
    std::unique_ptr<AnalyzerTables> ownTables;
    AnalyzerTables& tables;
    InstrResourceTable& instrTable;
    ResourceTable& resourceModel;
    CAsmObject* firstObject = nullptr;
    CAsmObject* lastObject = nullptr;
    CInstruction* currentInstruction = nullptr;
    uint32_t flagWord = 0;
    uint32_t nextCycle = 0;
    // The cycle of the instruction handed over last, kept or not.
    uint32_t lastIssueCycle = 0;
    bool anyIssued = false;
    // Cycles of the current NOP run kept so far, and how many are kept.
    uint32_t nopRunLength = 0;
    uint32_t nopCyclesKept = 0;
    std::vector<int32_t> sharedResourceIds;
    // The report texts logged for the current file: a repeat within the file
    // is dropped, while a later file reports its own conflicts in full.
    std::unordered_set<std::string> reportedTexts;

    Timeline timeline{resourceModel};
    ClashList clashes;
    // The largest toCycle of the instructions placed so far: no earlier
    // instruction holds anything beyond its cycle plus this.
    int32_t earlierReach = 0;
    std::vector<PendingReport> pendingReports;
    size_t objectCount = 0;
    // The objects dropped from the list, for reuse: instructions, then
    // separators, picked by kind without a branch on it.
    std::array<std::vector<CAsmObject*>, 2> spareObjects;
    std::vector<CAsmObject*>& sparesOf(uint32_t kind) { return spareObjects[kind == OBJECT_SEPARATOR ? 1 : 0]; }
    std::vector<int32_t> operandIds;
    std::vector<RowFacts>& rowFacts;
    RowChoiceMemo rowChoiceMemo;
};

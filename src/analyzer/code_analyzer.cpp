#include "analyzer/code_analyzer.h"

#include <algorithm>
#include <memory>

#include "common/chip.h"
#include "common/work_count.h"

// Pipe flags under which every instruction of the pipe takes the pipe's port
// mask as its lane mask: repeat loops, lane pairs and element masks.
static constexpr uint64_t PIPE_LANE_MASK_FLAGS =
    INSTR_REPEAT_LOOP | INSTR_LANE_PAIR_MASK | INSTR_ELEMENT_MASK_VSZM | INSTR_ELEMENT_MASK_CMB;

// Enough NOP cycles of one statement to outlast the reach of every unit
// reservation made before the run.
static constexpr uint32_t FEWEST_KEPT_NOP_CYCLES = 64;

static uint32_t nopCyclesToKeep(const InstrResourceTable& table) {
    return std::max(FEWEST_KEPT_NOP_CYCLES, static_cast<uint32_t>(table.longestUnitHold()) + 1);
}

// The suggestion flag of the analyzer's flag word; nothing printed depends on it.
static constexpr uint32_t SUGGESTIONS_FLAG = 1;

uint32_t CodeAnalyzer::flagsOf(const AsmOptions& options) {
    return options.analyzerSuggestions ? SUGGESTIONS_FLAG : 0;
}

CodeAnalyzer::CodeAnalyzer(AnalyzerTables& runTables) : CodeAnalyzer(runTables, std::unique_ptr<AnalyzerTables>{}) {}

CodeAnalyzer::CodeAnalyzer(const ChipDescriptor& chip, const ForceLoadDelay& loadDelay)
    : CodeAnalyzer(std::make_unique<AnalyzerTables>(chip, loadDelay)) {}

CodeAnalyzer::CodeAnalyzer(InstrResourceTable rows, const ChipDescriptor& chip)
    : CodeAnalyzer(std::make_unique<AnalyzerTables>(std::move(rows), chip)) {}

// The tables are taken by reference before the pointer moves into the
// analyzer: the object they are stays where it is.
CodeAnalyzer::CodeAnalyzer(std::unique_ptr<AnalyzerTables> owned) : CodeAnalyzer(*owned, std::move(owned)) {}

CodeAnalyzer::CodeAnalyzer(AnalyzerTables& runTables, std::unique_ptr<AnalyzerTables>&& owned)
    : ownTables(std::move(owned)),
      tables(runTables),
      instrTable(tables.instrTable),
      resourceModel(tables.resourceModel),
      nopCyclesKept(nopCyclesToKeep(instrTable)),
      rowFacts(tables.rowFacts) {
    collectSharedResources();
}

CodeAnalyzer::~CodeAnalyzer() {
    // The ids of this file's texts are of no use to the next file.
    resourceModel.forgetTextIds();
    clearObjects();
    for (std::vector<CAsmObject*>& spares : spareObjects) {
        for (CAsmObject* object : spares) delete object;
    }
}

void CodeAnalyzer::addInstruction(const AnalyzedInstruction& source, uint8_t inDelaySlots, uint64_t pipeFlags,
                                  uint32_t pipePortMask) {
    if (isOff()) {
        return;
    }
    // Outside a NOP run there is no run to end.
    if (nopRunLength > 0 && !continuesNopRun(source, inDelaySlots, pipeFlags)) {
        nopRunLength = 0;
    }
    lastIssueCycle = nextCycle++;
    anyIssued = true;
    if (nopRunLength >= nopCyclesKept) {
        return;  // a NOP cycle far into the run: only its cycle counts
    }
    CInstruction* instruction = newInstruction(source);
    if (instruction->tableIndex() < 0) {
        // A mnemonic the rows do not describe: its resources are unknown, so
        // nothing after it can be judged either.
        setFlags(ANALYSIS_OFF);
    }
    append(instruction);
    currentInstruction = instruction;
    instruction->setCycle(lastIssueCycle);
    instruction->orFlags(pipeFlags & INSTR_PREDICATE_COMPUTE);
    instruction->setInDelaySlots(inDelaySlots);
    bool enabledVectorLanes = (pipeFlags & INSTR_LANE_ENABLE_MASK) != 0 && source.unit == UNIT_VAU;
    if ((pipeFlags & PIPE_LANE_MASK_FLAGS) != 0 || enabledVectorLanes) {
        instruction->andMask(pipePortMask);
    }
    const std::span<const PlacingStep> steps = instruction->resolveUsages(
        *this, operandIds, {source.plainRegisters, source.plainRegisters != nullptr ? source.plainRegisterCount : 0});
    if ((instruction->rowFlags() & INSTR_NOP) != 0 && pipeFlags == 0) {
        ++nopRunLength;
    }
    if (!isOff()) {
        place(*instruction, steps);
        dropUnreachableObjects(instruction->cycle());
    }
}

CInstruction* CodeAnalyzer::newInstruction(const AnalyzedInstruction& source) {
    std::vector<CAsmObject*>& spares = sparesOf(OBJECT_INSTRUCTION);
    if (spares.empty()) {
        return new CInstruction(source, instrTable);
    }
    auto* instruction = static_cast<CInstruction*>(spares.back());
    spares.pop_back();
    instruction->assign(source, instrTable);
    return instruction;
}

void CodeAnalyzer::addNopCycles(const AnalyzedInstruction& nop, uint32_t cycles) {
    for (; cycles > 0 && !isOff(); --cycles) {
        if (nopRunLength >= nopCyclesKept && continuesNopRun(nop, 0, 0)) {
            nextCycle += cycles;
            lastIssueCycle = nextCycle - 1;
            return;
        }
        addInstruction(nop, 0, 0, ALL_LANES);
    }
}

// The same statement (file, line, row) handed over again right after itself,
// with no separator between, outside any pipe.
bool CodeAnalyzer::continuesNopRun(const AnalyzedInstruction& source, uint8_t inDelaySlots, uint64_t pipeFlags) const {
    const CInstruction* last = currentInstruction;
    return nopRunLength > 0 && last != nullptr && last == lastObject && pipeFlags == 0 &&
           last->inDelaySlots() == inDelaySlots && last->line() == source.line &&
           static_cast<uint32_t>(last->tableIndex()) == source.row &&
           last->text() == source.mnemonic && last->file() == source.file;
}

// The next instruction shares the cycle of the instruction before the
// separator. Taking that cycle, rather than stepping the counter back, keeps
// the cycles in order when a separator follows no instruction.
void CodeAnalyzer::addSeparator(const PooledString& file, uint32_t line) {
    if (isOff()) {
        return;
    }
    CSeparator* separator = nullptr;
    std::vector<CAsmObject*>& spares = sparesOf(OBJECT_SEPARATOR);
    if (spares.empty()) {
        separator = new CSeparator(file, line);
    } else {
        separator = static_cast<CSeparator*>(spares.back());
        spares.pop_back();
        separator->assign(file, line);
    }
    append(separator);
    if (anyIssued) {
        nextCycle = lastIssueCycle;
        // The next instruction takes that cycle. Each object added drops at
        // most one: how many an instruction would drop otherwise depends on
        // the pipes far back, which follow no pattern.
        dropUnreachableObjects(lastIssueCycle);
    }
}

void CodeAnalyzer::addDirective(std::string_view, std::string_view, uint32_t) {}

void CodeAnalyzer::append(CAsmObject* object) {
    if (lastObject == nullptr) {
        firstObject = object;
    } else {
        lastObject->setNext(object);
        object->setPrev(lastObject);
    }
    lastObject = object;
    ++objectCount;
}

void CodeAnalyzer::dropUnreachableObjects(uint32_t currentCycle) {
    while (objectCount > KEPT_OBJECTS && firstObject != currentInstruction) {
        countWork(WorkKind::AnalyzerVisits);
        const CAsmObject* oldest = firstObject;
        // An accumulating instruction one cycle back still delays a result.
        // Worked out for any object and masked, rather than branched on
        // whether the oldest is an instruction.
        const bool reachable =
            static_cast<Cycle>(oldest->cycle()) + earlierReach + 1 >= static_cast<Cycle>(currentCycle);
        if ((oldest->kind() == OBJECT_INSTRUCTION) & reachable) {
            return;
        }
        CAsmObject* dropped = firstObject;
        firstObject = dropped->next();
        firstObject->setPrev(nullptr);
        recycle(dropped);
    }
}

void CodeAnalyzer::recycle(CAsmObject* object) {
    object->detach();
    --objectCount;
    sparesOf(object->kind()).push_back(object);
}

bool CodeAnalyzer::runIfEnabled() {
    bool quiet = isOff() ? false : run();
    resetForNextFile();
    return quiet;
}

void CodeAnalyzer::resetForNextFile() {
    clearObjects();
    nextCycle = 0;
    lastIssueCycle = 0;
    anyIssued = false;
    nopRunLength = 0;
    flagWord &= ~ANALYSIS_OFF;
    reportedTexts.clear();
    timeline.clear();
    earlierReach = 0;
    pendingReports.clear();
    resourceModel.forgetTextIds();
}

void CodeAnalyzer::clearObjects() {
    while (firstObject != nullptr) {
        CAsmObject* next = firstObject->next();
        recycle(firstObject);
        firstObject = next;
    }
    lastObject = nullptr;
    currentInstruction = nullptr;
}

#include "analyzer/code_analyzer.h"

#include <memory>

#include "assembler/asm_instruction.h"
#include "common/chip.h"

// Pipe flags under which every instruction of the pipe takes the pipe's port
// mask as its lane mask: repeat loops, lane pairs and element masks.
static constexpr uint64_t PIPE_LANE_MASK_FLAGS =
    INSTR_REPEAT_LOOP | INSTR_LANE_PAIR_MASK | INSTR_ELEMENT_MASK_VSZM | INSTR_ELEMENT_MASK_CMB;

CodeAnalyzer& CodeAnalyzer::instance() {
    static CodeAnalyzer analyzer(asmOptions().chip, asmOptions().forceLoadDelay);
    return analyzer;
}

CodeAnalyzer::CodeAnalyzer(const ChipDescriptor& chip, const ForceLoadDelay& loadDelay)
    : instrTable(chip.value, loadDelay), resourceModel(chip) {
    collectSharedResources();
}

CodeAnalyzer::CodeAnalyzer(InstrResourceTable rows, const ChipDescriptor& chip)
    : instrTable(std::move(rows)), resourceModel(chip) {
    collectSharedResources();
}

CodeAnalyzer::~CodeAnalyzer() { clearObjects(); }

void CodeAnalyzer::addInstruction(const AsmInstruction& source, uint8_t inDelaySlots, uint64_t pipeFlags,
                                  uint32_t pipePortMask) {
    if (isOff()) {
        return;
    }
    auto owned = std::make_unique<CInstruction>(source, instrTable);
    CInstruction* instruction = owned.release();
    if (instruction->tableIndex() < 0) {
        // A mnemonic the rows do not describe: its resources are unknown, so
        // nothing after it can be judged either.
        setFlags(ANALYSIS_OFF);
    }
    append(instruction);
    currentInstruction = instruction;
    instruction->setCycle(nextCycle++);
    instruction->orFlags(pipeFlags & INSTR_PREDICATE_COMPUTE);
    instruction->setInDelaySlots(inDelaySlots);
    bool enabledVectorLanes = (pipeFlags & INSTR_LANE_ENABLE_MASK) != 0 && source.unit == UNIT_VAU;
    if ((pipeFlags & PIPE_LANE_MASK_FLAGS) != 0 || enabledVectorLanes) {
        instruction->andMask(pipePortMask);
    }
    instruction->resolveUsages(*this);
}

// The next instruction shares the cycle of the instruction before the
// separator. Taking that cycle, rather than stepping the counter back, keeps
// the cycles in order when a separator follows no instruction.
void CodeAnalyzer::addSeparator(const std::string& file, uint32_t line) {
    if (isOff()) {
        return;
    }
    append(new CSeparator(PooledString(file), line));
    if (currentInstruction != nullptr) {
        nextCycle = currentInstruction->cycle();
    }
}

void CodeAnalyzer::addDirective(const std::string&, const std::string&, uint32_t) {}

void CodeAnalyzer::append(CAsmObject* object) {
    if (lastObject == nullptr) {
        firstObject = object;
    } else {
        lastObject->setNext(object);
        object->setPrev(lastObject);
    }
    lastObject = object;
}

bool CodeAnalyzer::runIfEnabled() {
    bool quiet = isOff() ? false : run();
    resetForNextFile();
    return quiet;
}

void CodeAnalyzer::resetForNextFile() {
    clearObjects();
    nextCycle = 0;
    flagWord &= ~ANALYSIS_OFF;
    reportedTexts.clear();
}

void CodeAnalyzer::clearObjects() {
    while (firstObject != nullptr) {
        CAsmObject* next = firstObject->next();
        delete firstObject;
        firstObject = next;
    }
    lastObject = nullptr;
    currentInstruction = nullptr;
}

// Emission of the bundle held in the bundle state into the code buffer, and
// the cycle bookkeeping that depends on emitted bundles: the delay-slot
// counter, the delay-slot byte count of SWP/JMP/BRA, NOP cycles, the
// remaining latency and the stall warnings after a label.

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "analyzer/analyzer_feed.h"
#include "assembler/asm_instruction.h"
#include "assembler/asm_platform.h"
#include "assembler/assembler.h"
#include "assembler/bundle_state.h"
#include "assembler/line_output_limit.h"
#include "assembler/output_files.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "common/numbers.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/delay_slot_byte_count.h"
#include "objfile/elf_records.h"
#include "objfile/object_file.h"
#include "objfile/symbols.h"

namespace {

constexpr int32_t CYCLES_PER_COMPRESSED_NOP = 16;
constexpr int32_t STALL_BITS = 128;

const char* branchName(uint32_t kind) {
    switch (kind) {
        case BRANCH_JMP: return "BRU.JMP";
        case BRANCH_SWP: return "BRU.SWP";
        default: return "BRU.BRA";
    }
}

std::string upperTrimmed(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    std::string result = text.substr(first, last - first);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Counters that NOP cycles drive may meet absurd cycle counts: they stop at
// the top of their range instead of wrapping.
int32_t saturatedSum(int32_t value, int32_t increment) {
    const int64_t sum = static_cast<int64_t>(value) + increment;
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

}  // namespace

void BranchSizeFixup::clearCount() {
    byteOffset = 0;
    relocationIndex = 0;
    branchKind = BRANCH_NONE;
    countdown = 0;
    bytes = 0;
    savedRecord = RelocationRecord{};
    branchFile.clear();
    branchLine = 0;
}

// --- emission -------------------------------------------------------------------

int32_t Assembler::emitCurrentBundle(const std::string& file, uint32_t line) {
    BundleState& bundle = bundleState();
    if (bundle.slotCount == 0) return 0;
    totalBits = 0;
    header = 0;
    objectFile.bundleSinceLocRow = 1;
    objectFile.bundleSinceLabel = 1;
    if (alignRequest) {
        promoteHeaderForAlignment(file, line);
    } else {
        selectHeader(file, line);
    }
    emitBundle(file, line);
    bundle.clear();
    return 0;
}

void Zenthra2Assembler::emitBundle(const std::string& file, uint32_t line) {
    BundleState& bundle = bundleState();
    headerBits = 0;
    bundleCycles = 0;
    relocationCursor = 0;
    slotAllHeaderBits = 24;
    bundleWidths.fill(0);
    extraBytes = 0;
    buildBundleBits();
    if (bundle.slotCount != 0 && bundle.compressedNop == 0) bundleCycles = 1;
    uint32_t payloadBits = 0;
    for (uint32_t width : bundleWidths) payloadBits += width;
    const uint32_t bytes = (headerBits + 7 + payloadBits) / 8 + extraBytes;
    labels.countBundle(bytes, static_cast<uint32_t>(delaySlots()), bundleCycles,
                       static_cast<uint32_t>(objectFile.currentSection));
    runBranchSizeFixup(bytes, file);

    if (listingStream != nullptr && listingStream->is_open()) {
        *listingStream << Log::MSG_ASM_RAW_ADDRESS_ENTRY(static_cast<int32_t>(objectFile.codeOffset), bundleBytes.hexText())
                             .fullText();
    }
    if (!asmOptions().analyzerDisabled) checkAfterLabel(8 * bundleBytes.size(), file, line);
    appendBundleBytes();
}

void Assembler::appendBundleBytes() {
    const uint32_t appended = bundleBytes.size();
    bundleBytes.appendTo(code);
    objectFile.codeOffset += appended;
    objectFile.locationCounter += appended;
    bundleBytes.clear();
}

// --- delay-slot byte count ------------------------------------------------------

void Zenthra2Assembler::runBranchSizeFixup(uint32_t bundleBytes, const std::string& file) {
    BranchSizeFixup& fixup = branchSizeFixup();
    if (!byteCountPlaced) {
        fixup.reset();
        return;
    }
    uint32_t cycles = bundleCycles;
    if (fixup.sectionSwitched) {
        // A section was entered: the count no longer belongs to these bytes.
        byteCountPlaced = false;
        fixup.sectionSwitched = 0;
        cycles = 0;
    }
    if (fixup.branchKind == BRANCH_NONE) return;
    const int32_t slots = delaySlots();
    if (fixup.countdown == slots) {
        // The branch's own bundle: remember where the count goes and keep the
        // record out of the object file.
        RelocationList& relocations = objectFile.relocations;
        const uint64_t position = fixup.relocationIndex;
        if (position >= relocations.size() || (relocations.at(position).kind != RELOC_BRA_DELAY_BYTES &&
                                               relocations.at(position).kind != RELOC_JUMP_DELAY_BYTES)) {
            fixup.reset();
            byteCountPlaced = false;
            return;
        }
        fixup.savedRecord = relocations.at(position);
        relocations.erase(position);
        fixup.countdown = slots - 1;
        byteCountPlaced = true;
        fixup.byteOffset += fixup.savedRecord.bitPos >> 3;
        fixup.relocationIndex = 0;
        fixup.branchFile = file;
        fixup.branchLine = fixup.savedRecord.line;
        return;
    }
    if (fixup.countdown < 0) return;
    fixup.countdown -= static_cast<int32_t>(cycles);
    fixup.bytes += bundleBytes;
    if (fixup.countdown >= 0) return;

    storeDelaySlotByteCount(code, fixup.byteOffset, fixup.savedRecord.bitPos % 8, fixup.bytes,
                            branchName(fixup.branchKind), fixup.branchFile, fixup.branchLine);
    fixup.reset();
    bundleCycles = 0;
    byteCountPlaced = false;
}

bool Zenthra2Assembler::recordBranchFixup(std::vector<uint32_t>& tags, std::string_view labelOperand,
                                          uint32_t kind, uint32_t& matchedOperands, uint32_t line) {
    if (kind == BRANCH_NONE) return false;
    BranchSizeFixup& fixup = branchSizeFixup();
    const uint32_t codeSize = static_cast<uint32_t>(code.size());
    const uint32_t section = static_cast<uint32_t>(objectFile.currentSection);
    // The label operand of RPL and RPS is theirs whether or not its field
    // gets a relocation: inside a pending branch's delay slots the field is
    // left at 0, but the operand still counts.
    const bool labelField = branchFieldTakesLabel(kind);
    if (labelField && !labelOperand.empty()) ++matchedOperands;
    // A parenthesis left in the label is a group that the line's evaluation
    // refused, with its own message: the label field adds no second one for
    // the same mistake.
    if (labelField && labelOperand.find('(') != std::string_view::npos) return false;
    // A count still running when a section was entered belongs to the code
    // left behind and is never written; it must not keep this branch, the
    // first of its section, from getting its own.
    if (fixup.branchKind != BRANCH_NONE && fixup.sectionSwitched) fixup.reset();
    if (fixup.branchKind != BRANCH_NONE) return false;
    fixup.branchKind = kind;
    fixup.bytes = 0;
    fixup.relocationIndex = 0;
    fixup.byteOffset = codeSize;
    if (labelField) {
        fixup.countdown = -1;
        stageRelocation(objectFile, std::string(labelOperand), codeSize, 12, 8, 0, section, SECTION_TYPE_PROGBITS, RELOC_LABEL_FIELD, line);
        // The pipe being encoded is this instruction's line.
        objectFile.stagedRelocations.back().file = pipeFile();
    } else {
        fixup.countdown = delaySlots();
        const uint32_t relocationKind = kind == BRANCH_BRA ? RELOC_BRA_DELAY_BYTES : RELOC_JUMP_DELAY_BYTES;
        stageRelocation(objectFile, "bsize", codeSize, 14, 8, 0, section, SECTION_TYPE_PROGBITS, relocationKind, line);
    }
    tags.push_back(UNIT_BRU);
    return true;
}

void Zenthra2Assembler::disarmBranchFixup() { branchSizeFixup().reset(); }

// --- delay slots and NOP cycles ---------------------------------------------------

void Assembler::advanceDelaySlotCounter(int32_t cycles) {
    if (delaySlotCounter == delaySlotIdle || cycles < 0) return;
    const int64_t next = static_cast<int64_t>(delaySlotCounter) + cycles;
    delaySlotCounter = next < delaySlots() ? static_cast<int32_t>(next) : delaySlotIdle;
}

void Assembler::feedNopCycle(AsmInstruction& nop) { feedNopCycles(nop, 1); }

// Many cycles at once: a NOP of two billion cycles must not cost two billion
// calls into the analyzer.
void Assembler::feedNopCycles(AsmInstruction& nop, uint32_t cycles) {
    remainingLatency = remainingLatency > cycles ? remainingLatency - cycles : 0;
    if (analyzer != nullptr) analyzer_feed::addNopCycles(*analyzer, analyzerView.fill(nop), cycles);
}

void Assembler::emitOneNopBundle(AsmInstruction& nop) {
    BundleState& bundle = bundleState();
    bundle.clear();
    bundle.setUnitWord(UNIT_BRU, platform->nopWord);
    bundle.slotCount = 1;
    bundle.line = nop.line();
    emitCurrentBundle(nop.file(), nop.line());
}

void Assembler::emitCompressedNop(uint32_t cycles, const std::string& file, uint32_t line) {
    BundleState& bundle = bundleState();
    bundle.clear();
    bundle.slotCount = 1;
    bundle.compressedNop = (cycles - 1) << 4;
    bundle.line = line;
    emitCurrentBundle(file, line);
}

void Assembler::emitNopPipe(AsmInstruction& nop) {
    const std::string operand = upperTrimmed(nop.operandText());
    if (operand == "SYNC") {
        if (remainingLatency != 0) emitNopCycles(nop, static_cast<int32_t>(std::min<uint32_t>(remainingLatency, INT32_MAX)));
        return;
    }
    // A count is a whole number, written as a whole: "NOP 10h", "NOP 0x10h"
    // or "NOP 2*3" would wait for some number they begin with, or none, and
    // a float ("NOP 6.0", "NOP 6F32") for the float's bits, a billion
    // cycles. A text that is no number at all (the count left 0) asks for
    // no cycle. A count past what the cycle routine takes is refused, never
    // wrapped into another one (the cap below 2^31 binds only in a fuzzing
    // build, where lines may add less); a negative one asks for no NOP.
    constexpr int64_t MAX_NOP_COUNT = std::min<int64_t>(INT32_MAX, MAX_NOP_CYCLES_OF_ONE_LINE);
    const std::string& text = nop.operandText();
    if (nop.refusedGroupInOperands()) return;
    int64_t cycles = 0;
    const NumberReading reading = readWholeNumber(text, cycles);
    const bool floatCount = reading == NumberReading::NUMBER && cycles != 0 && isFloatLiteral(text);
    if (reading == NumberReading::MALFORMED || floatCount) {
        Logger::instance().log(Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(nop.file(), nop.line(), text));
        return;
    }
    if (reading == NumberReading::OUT_OF_RANGE || cycles > MAX_NOP_COUNT || cycles < INT32_MIN) {
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND(nop.file(), nop.line(),
                                                                         static_cast<uint32_t>(MAX_NOP_COUNT), text));
        return;
    }
    emitNopCycles(nop, static_cast<int32_t>(cycles));
}

void Assembler::emitNopCycles(AsmInstruction& nop, int32_t cycles) {
    const AsmOptions& options = asmOptions();
    const int32_t slots = delaySlots();
    if (afterLabelCounter != afterLabelIdle && cycles > 0) afterLabelCounter = saturatedSum(afterLabelCounter, cycles);

    if (cycles < 1 || (options.noCompressedNops && delaySlotCounter != delaySlotIdle)) {
        const int32_t bundles = cycles < 0 ? 0 : std::max(cycles, 1);
        for (int32_t i = 0; i < bundles; ++i) {
            emitCurrentBundle(nop.file(), nop.line());
            emitOneNopBundle(nop);
            feedNopCycle(nop);
        }
        advanceDelaySlotCounter(bundles);
        return;
    }

    int32_t sixteens = cycles / CYCLES_PER_COMPRESSED_NOP;
    int32_t rest = cycles % CYCLES_PER_COMPRESSED_NOP;
    if (options.noFinalSlotCompression && delaySlotCounter != delaySlotIdle && sixteens != 0) {
        emitCurrentBundle(nop.file(), nop.line());
        const int32_t notEmitted = emitDelaySlotNops(nop, CYCLES_PER_COMPRESSED_NOP);
        if (notEmitted < CYCLES_PER_COMPRESSED_NOP)
            feedNopCycles(nop, static_cast<uint32_t>(CYCLES_PER_COMPRESSED_NOP - notEmitted));
        // Whatever the delay slots did not take is still owed, in sixteens
        // and in the rest alike.
        cycles = cycles - CYCLES_PER_COMPRESSED_NOP + notEmitted;
        sixteens = cycles / CYCLES_PER_COMPRESSED_NOP;
        rest = cycles % CYCLES_PER_COMPRESSED_NOP;
    }
    for (int32_t i = 0; i < sixteens; ++i) {
        emitCurrentBundle(nop.file(), nop.line());
        emitCompressedNop(CYCLES_PER_COMPRESSED_NOP, nop.file(), nop.line());
        feedNopCycles(nop, CYCLES_PER_COMPRESSED_NOP);
        advanceDelaySlotCounter(CYCLES_PER_COMPRESSED_NOP);
    }
    if (rest == 0) return;
    emitCurrentBundle(nop.file(), nop.line());
    feedNopCycles(nop, static_cast<uint32_t>(rest));
    if (!options.noFinalSlotCompression || delaySlotCounter == delaySlotIdle || rest < slots - delaySlotCounter) {
        emitCompressedNop(static_cast<uint32_t>(rest), nop.file(), nop.line());
    } else {
        rest = emitDelaySlotNops(nop, rest);
        if (rest > 0) {
            // Held for the next emission, right after the delay slots.
            BundleState& bundle = bundleState();
            bundle.clear();
            bundle.slotCount = 1;
            bundle.compressedNop = static_cast<uint32_t>(rest - 1) << 4;
            bundle.line = nop.line();
        }
    }
    advanceDelaySlotCounter(rest);
}

// The last delay slot is always a plain NOP bundle; the cycles beyond the
// delay slots go back to the caller.
int32_t Assembler::emitDelaySlotNops(AsmInstruction& nop, int32_t cycles) {
    const int32_t slots = delaySlots();
    for (;;) {
        const int32_t counter = delaySlotCounter;
        if (counter == delaySlotIdle || counter >= slots || counter + cycles < slots) return cycles;
        if (counter != slots - 1) {
            const int32_t compressed = std::min(slots - counter - 1, CYCLES_PER_COMPRESSED_NOP);
            emitCompressedNop(static_cast<uint32_t>(compressed), nop.file(), nop.line());
            delaySlotCounter += compressed;
            cycles -= compressed;
            if (cycles < 1) return 0;
        } else {
            cycles -= 1;
            delaySlotCounter += 1;
            emitOneNopBundle(nop);
            if (cycles < 1) return 0;
        }
    }
}

// --- latency and stalls -------------------------------------------------------------

void Assembler::trackLatency() {
    if (remainingLatency > 0) --remainingLatency;
    const int32_t slots = delaySlots();
    // The jump-type instructions all have the delay slots' latency, the
    // others their rows', folded as the pipe took them (none under "-a",
    // where no instruction has a table latency).
    const uint32_t slotLatency = slots > 0 ? static_cast<uint32_t>(slots) : 0;
    const uint32_t latest = std::max((pipe.flagsOr & SLOT_LATENCY_FLAGS) ? slotLatency : 0u, pipe.rowLatencyMax);
    const bool jumpType = pipe.flagsOr & (INSTR_JUMP | INSTR_BRANCH | INSTR_SWIH);
    if (jumpType) {
        const uint32_t outstanding = std::max(latest, remainingLatency);
        if (slots >= 0 && outstanding > static_cast<uint32_t>(slots)) {
            const AsmInstruction& first = pipe.instructions.front();
            Logger::instance().log(Log::MSG_ASM_WARN_SIDE_EFFECTS_AFTER_DELAYSLOTS(first.file(), first.line(), outstanding));
        }
    }
    if (pipe.flagsOr & INSTR_PREDICATE_COMPUTE) {
        remainingLatency = std::max(remainingLatency, latest);
    } else if (jumpType) {
        remainingLatency = latest;
    } else {
        const uint32_t repeats = pipe.repeatCount > 0 ? pipe.repeatCount - 1 : 0;
        const uint32_t left = remainingLatency > repeats ? remainingLatency - repeats : 0;
        remainingLatency = std::max(left, latest);
    }
}

void Assembler::checkAfterLabel(uint32_t bundleBits, const std::string& file, uint32_t line) {
    if (afterLabelCounter == afterLabelIdle) return;
    const int32_t slots = std::clamp(delaySlots(), 1, static_cast<int32_t>(MAX_DELAY_SLOTS));
    const uint32_t reportLine = bundleState().line != 0 ? bundleState().line : line;
    afterLabelCounter = saturatedSum(afterLabelCounter, 1);
    afterLabelSizes[std::min<uint32_t>(afterLabelIndex, MAX_DELAY_SLOTS - 1)] = bundleBits;
    uint32_t sum = 0;
    for (int32_t i = 0; i < slots; ++i) sum += afterLabelSizes[static_cast<size_t>(i)];
    const int32_t average = static_cast<int32_t>(sum / static_cast<uint32_t>(slots));
    Logger& logger = Logger::instance();

    if (afterLabelCounter == 1) {
        labelCodeOffset = objectFile.locationCounter;
        const int32_t bits = static_cast<int32_t>(bundleBits);
        const int32_t withOffset = bits + static_cast<int32_t>(labelCodeOffset % 16) * 8;
        if (bits <= STALL_BITS && withOffset > STALL_BITS) {
            logger.log(Log::MSG_ASM_WARN_UNALIGNED_LABEL(file, reportLine, withOffset));
        }
        if (bits > STALL_BITS) logger.log(Log::MSG_ASM_WARN_BIG_INSTRUCTION_AFTER_LABEL(file, reportLine, bits));
        ++afterLabelIndex;
    } else if (afterLabelCounter < slots) {
        ++afterLabelIndex;
    }
    if (afterLabelCounter >= slots) {
        const int32_t value = average + static_cast<int32_t>(labelCodeOffset % 16) * 8 / slots;
        if (value > STALL_BITS) logger.log(Log::MSG_ASM_WARN_UNALIGNED_LABEL(file, reportLine, value));
        afterLabelIndex = 0;
        afterLabelSizes.fill(0);
        afterLabelCounter = afterLabelIdle;
    }
    if (average > STALL_BITS) logger.log(Log::MSG_ASM_WARN_DELAYSLOT_CYCLE_INSTR_AVG(file, reportLine, average));
}

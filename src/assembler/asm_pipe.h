#pragma once
// One pipe: the unit instructions of one bundle, with the OR of their
// category bits, the AND of their port masks and the repeat count, and the
// checks that run on it before and after its instructions are encoded.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assembler/asm_instruction.h"
#include "assembler/bundle_state.h"
#include "common/asm_options.h"

// The instructions whose stored operand the pipe reads before any of its
// instructions is committed: the repeat count, the lane-enable byte.
inline constexpr InstrFlags STORED_OPERAND_FLAGS = INSTR_REPEAT_COUNT | INSTR_LANE_ENABLE_MASK;

// The instructions whose latency is the delay slots', not their row's.
inline constexpr InstrFlags SLOT_LATENCY_FLAGS = INSTR_JUMP | INSTR_BRANCH | INSTR_REPEAT_LOOP | INSTR_SWIH;

// Two category masks whose instructions must not share a pipe.
struct ConflictPair {
    uint64_t flagsA = 0;
    uint64_t flagsB = 0;
};

// The instructions of a pipe, used like a vector. Emptying it keeps the
// instruction objects: the next pipe's instructions are assigned into them,
// so that their texts and lists keep their storage.
class PipeInstructions {
public:
    using iterator = std::vector<AsmInstruction>::iterator;
    using const_iterator = std::vector<AsmInstruction>::const_iterator;

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    AsmInstruction& operator[](size_t position) { return slots[position]; }
    const AsmInstruction& operator[](size_t position) const { return slots[position]; }
    AsmInstruction& front() { return slots.front(); }
    const AsmInstruction& front() const { return slots.front(); }
    AsmInstruction& back() { return slots[count - 1]; }
    const AsmInstruction& back() const { return slots[count - 1]; }
    iterator begin() { return slots.begin(); }
    iterator end() { return slots.begin() + static_cast<std::ptrdiff_t>(count); }
    const_iterator begin() const { return slots.begin(); }
    const_iterator end() const { return slots.begin() + static_cast<std::ptrdiff_t>(count); }

    // Appends a slot: a kept object when there is one, else a new empty one.
    AsmInstruction& appendSlot() {
        if (count == slots.size()) {
            slots.emplace_back();
        }
        return slots[count++];
    }
    void push_back(AsmInstruction instruction) { appendSlot() = std::move(instruction); }
    void pop_back() { --count; }
    void clear() { count = 0; }

private:
    std::vector<AsmInstruction> slots;
    size_t count = 0;
};

// The repeat count that an encoded BRU.RPIM stores in its count field: 14
// for 0; 1 when it was not encoded (refused, or no operand).
uint32_t repeatCountOf(const AsmInstruction& instruction);

class AsmPipe {
public:
    AsmPipe();

    // Folds the instruction's category bits and port mask into the pipe and
    // appends it (a copy, or the instruction itself when moved in).
    void add(AsmInstruction instruction);
    // The slot of the next instruction, appended at the end: an instruction
    // object the pipe held before when there is one, so that its texts and
    // lists keep their storage. The caller assigns it, then either adds it
    // with addLast() or gives it back with dropLast().
    AsmInstruction& appendSlot() { return instructions.appendSlot(); }
    void addLast() { fold(instructions.back()); }
    // Folds in what an instruction of STORED_OPERAND_FLAGS stores, once it
    // is encoded and placed (or left out): the count of the first repeat
    // instruction, 1 when any repeat instruction was left out; the ports of
    // its lane-enable byte.
    void foldPlaced(const AsmInstruction& instruction, bool leftOut);
    void dropLast() { instructions.pop_back(); }
    // Empties the pipe for the next bundle, keeping its instruction objects.
    void reset();
    // The checks before encoding: a NOP among other instructions, port
    // clashes that cannot be determined, forbidden combinations, an LSU
    // swizzle without a consumer unit. True when something was reported.
    bool check();

    bool empty() const { return instructions.empty(); }
    size_t size() const { return instructions.size(); }

    std::vector<ConflictPair> conflictPairs;
    PipeInstructions instructions;
    uint64_t swizzleUnit = NO_UNIT;
    std::string swizzleMnemonic;
    // 1 until the flush has placed the pipe's repeat instruction.
    uint32_t repeatCount = 1;
    uint64_t flagsOr = 0;
    uint32_t portMaskAnd = ALL_PORTS;
    // The largest analyzer latency of the instructions without
    // SLOT_LATENCY_FLAGS (0 under "-a", and for none).
    uint32_t rowLatencyMax = 0;

private:
    // Every instruction added is folded: inline. What the checks and the
    // latency ask of all the pipe's instructions is gathered here, as each
    // one comes, rather than in a walk of the pipe per question: a pipe's
    // length follows no pattern, and each walk missed its end.
    void fold(const AsmInstruction& instruction) {
        // The repeat count and a lane-enable byte wait for the instruction's
        // encoding (foldPlaced); until then a lane-enable instruction claims
        // every port.
        if (!(instruction.categoryFlags() & INSTR_REPEAT_COUNT) && (instruction.categoryFlags() & PORT_MASK_FLAGS)) {
            portMaskAnd &= instruction.portMask();
        }
        flagsOr |= instruction.categoryFlags();
        holdsSwizzle |= instruction.namesSwizzle();
        if (!asmOptions().analyzerDisabled && !(instruction.categoryFlags() & SLOT_LATENCY_FLAGS)) {
            rowLatencyMax = std::max(rowLatencyMax, analyzerLatency(instruction).value_or(0));
        }
    }
    bool holdsSwizzle = false;
    bool repeatCounted = false;
    bool repeatRefused = false;
    bool checkConflictPairs();
    bool checkSwizzleConsumer();
};

// After encoding: the unit a swizzle names must read the vector register
// file, else the swizzle has no effect (warning).
void checkSwizzleVrfInput(AsmPipe& pipe);

// The error of a unit given a second instruction in one pipe.
void logUnitUsedTwice(uint64_t unit, const std::string& file, uint32_t line);

// Places the encoded word into its unit's slot of the bundle being built;
// true (and an error) when that unit already holds an instruction. Inline:
// every instruction of every pipe is placed.
inline bool storeUnitWord(BundleState& bundle, const AsmInstruction& instruction) {
    bundle.line = instruction.line();
    if (instruction.unit() >= NO_UNIT) return false;
    if (bundle.unitWords[instruction.unit()] != 0) {
        logUnitUsedTwice(instruction.unit(), instruction.file(), instruction.line());
        return true;
    }
    bundle.setUnitWord(static_cast<uint32_t>(instruction.unit()), instruction.encodedWord());
    ++bundle.slotCount;
    return false;
}

// The unit a swizzle letter names: V VAU, S SAU, C CMU; NO_UNIT otherwise.
uint64_t unitIndexOfLetter(char letter);

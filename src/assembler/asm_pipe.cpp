/*
 * Gathers the instructions of one pipe and checks whether they can run together. As instructions
 * are placed, their category flags, port masks and repeat count are folded into pipe-wide
 * summaries, so the checks can rule out most pipes without visiting each instruction. The conflict
 * and swizzle checks work from mnemonics and flags, while the test that a swizzle's consumer reads
 * vector registers needs the matched encoding row and so comes after encoding. The swizzle's
 * target unit and mnemonic are pipe state that carries the result of the first swizzle check to
 * the second.
 */
#include "assembler/asm_pipe.h"

#include <optional>
#include <string_view>

#include "assembler/bundle_state.h"
#include "common/chip.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "isa/encoding_entry.h"

namespace {

// BRU.RPIM 0 repeats the pipe this many times.
constexpr uint32_t REPEAT_COUNT_FOR_ZERO = 14;

}  // namespace

// Kept out of line and marked cold so that the error path does not burden the callers' normal
// path. A unit without a case of its own, such as NO_UNIT, logs nothing.
[[gnu::noinline, gnu::cold]] void logUnitUsedTwice(uint64_t unit, const std::string& file, uint32_t line) {
    Logger& logger = Logger::instance();
    switch (unit) {
        case UNIT_BRU: logger.log(Log::MSG_ASM_ERR_BRU_UNIT_USED_MORE(file, line)); break;
        case UNIT_CMU: logger.log(Log::MSG_ASM_ERR_CMU_UNIT_USED_MORE(file, line)); break;
        case UNIT_IAU: logger.log(Log::MSG_ASM_ERR_IAU_UNIT_USED_MORE(file, line)); break;
        case UNIT_LSU0: logger.log(Log::MSG_ASM_ERR_LSU0_UNIT_USED_MORE(file, line)); break;
        case UNIT_LSU1: logger.log(Log::MSG_ASM_ERR_LSU1_UNIT_USED_MORE(file, line)); break;
        case UNIT_PEU: logger.log(Log::MSG_ASM_ERR_PEU_UNIT_USED_MORE(file, line)); break;
        case UNIT_SAU: logger.log(Log::MSG_ASM_ERR_SAU_UNIT_USED_MORE(file, line)); break;
        case UNIT_VAU: logger.log(Log::MSG_ASM_ERR_VAU_UNIT_USED_MORE(file, line)); break;
        default: break;
    }
}

namespace {

// A null variant, as an instruction has before encoding or after a failed one, counts as reading
// no vector register.
bool readsVectorRegisterFile(const EncodingRow* variant) {
    if (variant == nullptr) return false;
    for (const RowField& field : variant->fields) {
        if (field.kind == FieldKind::VECTOR_READ || field.kind == FieldKind::VECTOR_PAIR_READ) return true;
    }
    return false;
}

}  // namespace

// The order within a pair decides the message: the instruction with the second flag is reported,
// and the one with the first is named as the reason.
AsmPipe::AsmPipe()
    : conflictPairs{{INSTR_CONFLICT_GROUP_A, INSTR_CONFLICT_GROUP_B}, {INSTR_VAU_ARITHMETIC, INSTR_SAU_ARITHMETIC}} {}

void AsmPipe::add(AsmInstruction instruction) {
    // Folded first, because the move on the next line empties the local instruction.
    fold(instruction);
    instructions.push_back(std::move(instruction));
}

void AsmPipe::reset() {
    instructions.clear();
    swizzleUnit = NO_UNIT;
    swizzleMnemonic.clear();
    repeatCount = 1;
    flagsOr = 0;
    // ALL_PORTS is the neutral start for an AND, as 0 is for the ORed flags.
    portMaskAnd = ALL_PORTS;
    holdsSwizzle = false;
    repeatCounted = false;
    repeatRefused = false;
    rowLatencyMax = 0;
}

// Expects an encoded instruction: before encoding, a repeat count reads as 1 and a lane-enable
// mask as ALL_PORTS. A refusal is sticky until reset(), so the order of the repeat instructions
// does not matter: a count of 5 followed by a left-out repeat ends as 1.
void AsmPipe::foldPlaced(const AsmInstruction& instruction, bool leftOut) {
    if (instruction.categoryFlags() & INSTR_REPEAT_COUNT) {
        // A refused count repeats nothing; so does a second repeat
        // instruction, left out because its unit is taken.
        repeatRefused |= leftOut;
        if (!leftOut && !repeatCounted) {
            repeatCount = repeatCountOf(instruction);
            repeatCounted = true;
        }
        if (repeatRefused) repeatCount = 1;
    } else if (!leftOut && (instruction.categoryFlags() & PORT_MASK_FLAGS)) {
        // Masks 0x00FF and 0x0FF0 leave 0x00F0, the ports claimed by both.
        portMaskAnd &= instruction.portMask();
    }
}

// Returns true when the pipe is rejected. The port clash message is only a warning and lets the
// remaining checks run.
bool AsmPipe::check() {
    if (instructions.size() > 1) {
        const AsmInstruction& first = instructions.front();
        if (flagsOr & INSTR_NOP) {
            Logger::instance().log(Log::MSG_ASM_ERR_NOP_IN_PIPE(first.file(), first.line()));
            return true;
        }
        if (repeatCount != 1 && (flagsOr & INSTR_PREDICATE_COMPUTE)) {
            Logger::instance().log(Log::MSG_ASM_WARN_CANNOT_DETERMINE_PORT_CLASH(first.line()));
        }
        if (checkConflictPairs()) return true;
    }
    return checkSwizzleConsumer();
}

// An instruction that carries both masks of a pair is not in conflict with
// itself: the pair needs two different instructions of the pipe.
bool AsmPipe::checkConflictPairs() {
    // Nearly every pipe holds neither side of any pair: the pipe's folded
    // flags rule the pairs out.
    const uint64_t anyFlags = flagsOr;
    bool reported = false;
    for (const ConflictPair& pair : conflictPairs) {
        // Both sides must be present somewhere in the pipe, though one instruction may have
        // supplied both bits, which the search below sorts out.
        if (!(anyFlags & pair.flagsA) || !(anyFlags & pair.flagsB)) continue;
        const AsmInstruction* withA = nullptr;
        const AsmInstruction* withB = nullptr;
        for (const AsmInstruction& candidateB : instructions) {
            if (!(candidateB.categoryFlags() & pair.flagsB)) continue;
            for (const AsmInstruction& candidateA : instructions) {
                if (&candidateA != &candidateB && (candidateA.categoryFlags() & pair.flagsA)) {
                    withA = &candidateA;
                    break;
                }
            }
            if (withA != nullptr) {
                withB = &candidateB;
                break;
            }
        }
        // Later pairs are still examined after a report, so one pipe can give a message for each
        // pair.
        if (withB == nullptr) continue;
        std::string reason = "\n This instruction cannot be combined with a " + withA->mnemonic() +
                             " instruction at line " + std::to_string(withA->line());
        Logger::instance().log(
            Log::MSG_ASM_ERR_INSTRUCTION_IS_CONFLICTING(withB->file(), withB->line(), withB->mnemonic(), reason));
        reported = true;
    }
    return reported;
}

// Returns true when the unit the swizzle feeds has no instruction in the pipe. On success
// swizzleUnit and swizzleMnemonic stay set for checkSwizzleVrfInput(); on failure they are
// cleared, so that the later check does nothing.
bool AsmPipe::checkSwizzleConsumer() {
    if (!holdsSwizzle) return false;
    const AsmInstruction* swizzle = nullptr;
    for (const AsmInstruction& instruction : instructions) {
        if (instruction.namesSwizzle()) {
            swizzle = &instruction;
            break;
        }
    }
    if (swizzle == nullptr) return false;
    swizzleMnemonic = swizzle->mnemonic();
    size_t letterAt = SWIZZLE_PREFIX_LENGTH;
    // An 'M' followed by more text is skipped: after the prefix, "MV" selects by 'V' and gives
    // UNIT_VAU. A mnemonic ending at the prefix reads the string's terminating null, which maps to
    // NO_UNIT.
    if (swizzleMnemonic[letterAt] == 'M' && swizzleMnemonic.size() > letterAt + 1) ++letterAt;
    swizzleUnit = unitIndexOfLetter(swizzleMnemonic[letterAt]);
    for (const AsmInstruction& instruction : instructions) {
        if (instruction.unit() == swizzleUnit) return false;
    }
    // NO_UNIT must not index UnitNames.
    if (swizzleUnit < NO_UNIT) {
        const AsmInstruction& first = instructions.front();
        Logger::instance().log(
            Log::MSG_ASM_WARN_INVALID_SWIZZLE_COMBO(first.file(), first.line(), swizzleMnemonic, UnitNames[swizzleUnit]));
    }
    swizzleUnit = NO_UNIT;
    swizzleMnemonic.clear();
    return true;
}

// Must run after encoding, since matched() is null until then and every consumer would seem to
// read no vector register. One reading instruction on the target unit is enough.
void checkSwizzleVrfInput(AsmPipe& pipe) {
    if (pipe.swizzleUnit >= NO_UNIT || pipe.instructions.empty()) return;
    for (const AsmInstruction& instruction : pipe.instructions) {
        if (instruction.unit() == pipe.swizzleUnit && readsVectorRegisterFile(instruction.matched())) return;
    }
    const AsmInstruction& first = pipe.instructions.front();
    Logger::instance().log(Log::MSG_ASM_WARN_INVALID_SWIZZLE_COMBO(first.file(), first.line(), pipe.swizzleMnemonic,
                                                                   UnitNames[pipe.swizzleUnit]));
    // Clearing the unit keeps a repeated call from warning again.
    pipe.swizzleUnit = NO_UNIT;
    pipe.swizzleMnemonic.clear();
}

// A stored 0 gives 14 and a stored 5 gives 5; with no stored immediate the pipe runs once.
uint32_t repeatCountOf(const AsmInstruction& instruction) {
    const std::optional<uint64_t> stored = instruction.storedImmediate(0);
    if (!stored) return 1;
    return *stored == 0 ? REPEAT_COUNT_FOR_ZERO : static_cast<uint32_t>(*stored);
}

uint64_t unitIndexOfLetter(char letter) {
    switch (letter) {
        case 'V': return UNIT_VAU;
        case 'S': return UNIT_SAU;
        case 'C': return UNIT_CMU;
        default: return NO_UNIT;
    }
}

// Fields that take a word or a bracketed pattern: the accumulators ("As",
// "Av"), the bracket forms ("C", "N1".."N8", "O4", "W", "U", "M", "Z") and
// the keyword kinds ("T" special register, "E" memory segment, "P" PEU
// condition, "F" float constant).

#include <cstring>

#include "assembler/asm_instruction.h"
#include "assembler/asm_platform.h"
#include "assembler/bracket_operands.h"
#include "assembler/operand_encoders.h"
#include "assembler/operand_keywords.h"
#include "diag/logger.h"
#include "diag/messages.h"

// Case does not matter, but the name must match whole and belong to the field's file: "v_acc1"
// stores 1 in a vector field and is a mismatch in a scalar one. On a mismatch bits is left
// untouched.
FieldResult encodeAccumulator(const FieldTrial& trial, uint64_t& bits) {
    const AsmInstruction& instruction = trial.instruction;
    std::string upper = upperCased(trial.operand);
    bool scalar = trial.field.kind == FieldKind::SCALAR_ACCUMULATOR;
    const char* first = scalar ? "S_ACC0" : "V_ACC0";
    const char* second = scalar ? "S_ACC1" : "V_ACC1";
    if (upper != first && upper != second) {
        // A mismatch is reported only on the last variant, since an earlier one may still be
        // followed by a variant that takes the operand. The other encoders here keep the same
        // rule.
        if (trial.lastVariant) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_INVALID_INPUT_PARAMETER(instruction.file(), instruction.line(), upper));
        }
        return FIELD_MISMATCH;
    }
    bits = fieldValue(trial.field.width, upper == second ? 1 : 0);
    return FIELD_ENCODED;
}

// One bracket form: its parser and the message its last-variant mismatch
// reports.
enum class BracketMessage : uint8_t { CMB, VSIGN, SWZ_OPERATION, SWZ, ISWZ8 };

// The message is set before the parser runs, so the caller has the right one even when parsing
// fails.
static bool parseBracketKind(FieldKind kind, std::string_view text, uint32_t& value, BracketMessage& message) {
    switch (kind) {
    case FieldKind::CMB_MASK:
        message = BracketMessage::CMB;
        return parseCmbMask(text, value);
    case FieldKind::SIGN_MASK_1:
    case FieldKind::SIGN_MASK_2:
    case FieldKind::SIGN_MASK_4:
    case FieldKind::SIGN_MASK_8:
        message = BracketMessage::VSIGN;
        // The four sign masks share one parser, which learns from the kind's text which of them to
        // read.
        return parseSignMask(fieldKindText(kind), text, value);
    case FieldKind::SWIZZLE_OPERATION_4:
        message = BracketMessage::SWZ_OPERATION;
        return parseSwizzleOperation(fieldKindText(kind), text, value);
    case FieldKind::SWIZZLE_4:
        message = BracketMessage::SWZ;
        return parseSwizzle4(text, value);
    case FieldKind::SWIZZLE_OCT_4:
        message = BracketMessage::SWZ;
        return parseSwizzleOct4(text, value);
    case FieldKind::SWIZZLE_MIX_4:
        message = BracketMessage::SWZ;
        return parseSwizzleMix4(text, value);
    // Of the kinds in the BRACKET family only SWIZZLE_OCT_8 is left for this branch. A new bracket
    // kind needs its own case above, or its text would be parsed as that one.
    default:
        message = BracketMessage::ISWZ8;
        return parseSwizzleOct8(text, value);
    }
}

// There is no default branch: a new BracketMessage without a case here would make the mismatch
// silent.
static void logBracketMismatch(const AsmInstruction& instruction, BracketMessage message, const std::string& upper) {
    Logger& logger = Logger::instance();
    const std::string& file = instruction.file();
    uint32_t line = instruction.line();
    switch (message) {
    case BracketMessage::CMB:
        logger.log(Log::MSG_ASM_ERR_INVALID_CMB_PARAMETER(file, line, upper));
        break;
    case BracketMessage::VSIGN:
        logger.log(Log::MSG_ASM_ERR_INVALID_VSIGN_PARAMETER(file, line, upper));
        break;
    case BracketMessage::SWZ_OPERATION:
        logger.log(Log::MSG_ASM_ERR_INVALID_SWZ_OPERATION_PARAMETER(file, line, upper));
        break;
    case BracketMessage::SWZ:
        logger.log(Log::MSG_ASM_ERR_INVALID_SWZ_PARAMETER(file, line, upper));
        break;
    case BracketMessage::ISWZ8:
        logger.log(Log::MSG_ASM_ERR_INVALID_ISWZ8_PARAMETER(file, line, upper));
        break;
    }
}

// The text is put in upper case once, so the parsers and the message see the same spelling. The
// initial message is only a placeholder, as parseBracketKind overwrites it on each path.
FieldResult encodeBracket(const FieldTrial& trial, uint64_t& bits) {
    std::string upper = upperCased(trial.operand);
    uint32_t value = 0;
    BracketMessage message = BracketMessage::CMB;
    if (!parseBracketKind(trial.field.kind, upper, value, message)) {
        if (trial.lastVariant) {
            logBracketMismatch(trial.instruction, message, upper);
        }
        return FIELD_MISMATCH;
    }
    bits = fieldValue(trial.field.width, value);
    return FIELD_ENCODED;
}

// The lookup depends on the instruction's platform, so the same word may be taken on one and
// refused on another. The platform pointer is dereferenced unchecked and must be set before
// encoding.
static FieldResult encodeSpecialRegister(const FieldTrial& trial, uint64_t& bits) {
    const AsmInstruction& instruction = trial.instruction;
    std::string upper = upperCased(trial.operand);
    uint32_t index = 0;
    const AsmPlatform& platform = *instruction.platform();
    if (!specialRegisterIndex(upper, index, platform)) {
        if (trial.lastVariant) {
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_TRF_PARAMETER(instruction.file(), instruction.line(), upper));
        }
        return FIELD_MISMATCH;
    }
    // A number, or a generic "T" name, is read as the register the platform
    // names at that place: the analyzer is told its name.
    if (platform.specialRegisterNames == nullptr || index >= platform.specialRegisterCount ||
        upper != platform.specialRegisterNames[index]) {
        trial.attempt.readOtherwise = true;
    }
    bits = fieldValue(trial.field.width, index);
    return FIELD_ENCODED;
}

// The flag lives in the attempt and is shared with the immediate encoder, which calls this for a
// reserved name, so one attempt warns at most once. It is set only when a warning was really
// given; a name that draws none leaves the next one free to be reported.
void warnIfSliceLocalOnce(const AsmInstruction& instruction, EncodingAttempt& attempt, std::string_view name) {
    if (!attempt.sliceLocalReported && warnIfSliceLocal(name, instruction.file(), instruction.line())) {
        attempt.sliceLocalReported = true;
    }
}

static FieldResult encodeMemorySegment(const FieldTrial& trial, uint64_t& bits) {
    const AsmInstruction& instruction = trial.instruction;
    std::string upper = upperCased(trial.operand);
    uint32_t index = 0;
    if (!memorySegmentIndex(upper, index)) {
        if (trial.lastVariant) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_INVALID_MEMORY_SEGMENT_PARAMETER(instruction.file(), instruction.line(), upper));
        }
        return FIELD_MISMATCH;
    }
    // Comes after the lookup, so a word that is no segment name draws no warning from this field.
    // It does not wait for the last variant, because the name has been accepted here.
    warnIfSliceLocalOnce(trial.instruction, trial.attempt, upper);
    bits = fieldValue(trial.field.width, index);
    return FIELD_ENCODED;
}

// A condition whose number does not fit the field is refused like the same
// number written as an immediate: cut to the width it would silently turn
// into another condition ("UO" into "NONE" in a 3-bit field).
static FieldResult encodeCondition(const FieldTrial& trial, uint64_t& bits) {
    // Two failures are kept apart: an unknown word is a mismatch that another variant may still
    // take, while a known condition too large for the field is an error.
    const AsmInstruction& instruction = trial.instruction;
    std::string upper = upperCased(trial.operand);
    uint32_t index = 0;
    if (!conditionCodeIndex(upper, index)) {
        if (trial.lastVariant) {
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_PEU_MASK(instruction.file(), instruction.line(), upper));
        }
        return FIELD_MISMATCH;
    }
    uint64_t maximum = fieldMaximum(trial.field.width);
    if (index > maximum) {
        // Logged whatever the variant, unlike the mismatch above, and with the operand as the
        // source spells it, not in upper case.
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND(
            instruction.file(), instruction.line(), static_cast<uint32_t>(maximum), std::string(trial.operand)));
        return FIELD_ERROR;
    }
    bits = fieldValue(trial.field.width, index);
    return FIELD_ENCODED;
}

static FieldResult encodeFloatConstant(const FieldTrial& trial, uint64_t& bits) {
    const AsmInstruction& instruction = trial.instruction;
    uint32_t index = 0;
    // Passed on as written: this is the one keyword kind not put in upper case first, so any
    // tolerance for case is up to floatConstantIndex.
    const std::string operand(trial.operand);
    if (!floatConstantIndex(operand, index)) {
        if (trial.lastVariant) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_INVALID_FLOATING_POINT_MAPPING(instruction.file(), instruction.line(), operand));
        }
        return FIELD_MISMATCH;
    }
    bits = fieldValue(trial.field.width, index);
    return FIELD_ENCODED;
}

// Expects a field of the KEYWORD family. FLOAT_CONSTANT is the one kind of that family without a
// case, so a keyword kind added later must get its own or it will be looked up as a float
// constant.
FieldResult encodeKeyword(const FieldTrial& trial, uint64_t& bits) {
    switch (trial.field.kind) {
    case FieldKind::SPECIAL_REGISTER:
        return encodeSpecialRegister(trial, bits);
    case FieldKind::MEMORY_SEGMENT:
        return encodeMemorySegment(trial, bits);
    case FieldKind::CONDITION:
        return encodeCondition(trial, bits);
    default:
        return encodeFloatConstant(trial, bits);
    }
}

// Immediate fields: "0x" unsigned, "0X" signed when written in decimal and
// unsigned when written with a prefix, "0xi" counts stored minus one, "0xl"
// powers of two stored as their logarithm, "0xp" non-zero values. In the
// relocating mnemonics a name stands for a symbol.

#include <algorithm>
#include <bit>
#include <cctype>

#include "assembler/asm_instruction.h"
#include "assembler/asm_platform.h"
#include "assembler/operand_encoders.h"
#include "assembler/operand_keywords.h"
#include "assembler/symbol_operands.h"
#include "common/numbers.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"

// Fields narrower than this never carry a relocation: in the rows they are
// the memory-segment fields of LDA and STA.
static constexpr int32_t MIN_RELOCATED_WIDTH = 5;
static constexpr uint32_t LARGEST_POWER_OF_TWO_OPERAND = 128;

// Special-register, memory-segment and condition names are operands of other
// field kinds, never symbols.
static bool isReservedOperandName(const std::string& name, const AsmPlatform& platform) {
    uint32_t ignored = 0;
    return specialRegisterIndex(name, ignored, platform) || isMemorySegmentName(name) ||
           conditionCodeIndex(name, ignored);
}

// A name in the immediate of a relocating mnemonic: the field holds 0 and a
// relocation record carries the name.
static FieldResult takeSymbolOperand(const FieldTrial& trial, RelocatingMnemonic relocating) {
    AsmInstruction& instruction = trial.instruction;
    std::string symbol = firstToken(trial.operand, TokenSeparator{" ,;", 0});
    if (symbol.empty()) {
        Logger::instance().log(
            Log::MSG_ASM_ERR_INVALID_OPERATION(instruction.file, instruction.line, instruction.mnemonic));
        return FIELD_ERROR;
    }
    // A number too large to read is no symbol name: relocating against a
    // "symbol" called 99999999999999999999 would hide the mistake.
    if (std::isdigit(static_cast<unsigned char>(symbol[0])) ||
        ((symbol[0] == '-' || symbol[0] == '+') && symbol.size() > 1 &&
         std::isdigit(static_cast<unsigned char>(symbol[1])))) {
        if (trial.lastVariant) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file, instruction.line, trial.operand));
        }
        return FIELD_MISMATCH;
    }
    if (isReservedOperandName(symbol, *instruction.platform)) {
        if (trial.lastVariant) {
            // No later variant reads the name again, so its deprecation is
            // reported here; an earlier variant leaves that to the segment
            // field that follows, so that it is reported once.
            warnIfSliceLocal(symbol, instruction.file, instruction.line);
            Logger::instance().log(Log::MSG_ASM_ERR_REGISTERNAME(instruction.file, instruction.line, symbol,
                                                                 std::string(trial.expectedFormat())));
        }
        return FIELD_MISMATCH;
    }
    if (trial.field.width < MIN_RELOCATED_WIDTH) {
        // Too narrow for an address: this is a segment field, and a name
        // that is no segment name must not slip through as segment 0.
        if (trial.lastVariant) {
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_MEMORY_SEGMENT_PARAMETER(
                instruction.file, instruction.line, upperCased(trial.operand)));
        }
        return FIELD_MISMATCH;
    }
    stageSymbolRelocation(instruction, symbol, relocationKindFor(relocating, symbol));
    return FIELD_ENCODED;
}

// LDIL keeps the low half of a value; LDIH takes the high half of a value
// that has one and keeps a 16-bit value as it is.
static uint32_t selectLoadHalf(RelocatingMnemonic relocating, uint32_t value) {
    if (relocating == RelocatingMnemonic::LDIL) {
        return value & 0xFFFF;
    }
    if (relocating == RelocatingMnemonic::LDIH && value > 0xFFFF) {
        return value >> 16;
    }
    return value;
}

static FieldResult encodeSignedOrUnsigned(const FieldTrial& trial, uint64_t& word, uint32_t value, bool isDecimal) {
    int32_t width = trial.field.width;
    int64_t signedValue = static_cast<int32_t>(value);
    int64_t half = width >= 1 ? (int64_t{1} << (std::min(width, 33) - 1)) : 0;
    bool accepted = isDecimal ? (signedValue >= -half && signedValue <= half - 1)
                              : (signedValue >= 0 && static_cast<uint64_t>(signedValue) <= fieldMaximum(width));
    if (width <= 0) {
        accepted = value == 0;
    }
    if (!accepted) {
        const AsmInstruction& instruction = trial.instruction;
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_SIGNED_OPERAND(
            instruction.file, instruction.line, static_cast<uint32_t>(half), static_cast<uint32_t>(half - 1),
            trial.operand));
        return FIELD_ERROR;
    }
    word = appendField(word, width, value);
    return FIELD_ENCODED;
}

// The "0xi", "0xl" and "0xp" rules turn the written value into the stored
// one, or report why it cannot be stored.
static FieldResult adjustUnsignedValue(const FieldTrial& trial, uint32_t& value) {
    const AsmInstruction& instruction = trial.instruction;
    char rule = trial.field.kind[2];
    if (rule == 'i') {
        if (static_cast<int32_t>(value) < 1) {
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_INC_OP(instruction.file, instruction.line, trial.operand));
            return FIELD_ERROR;
        }
        value -= 1;
    } else if (rule == 'l') {
        if (value > LARGEST_POWER_OF_TWO_OPERAND) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file, instruction.line, trial.operand));
            return FIELD_ERROR;
        }
        if (!std::has_single_bit(value)) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_NOT_POWER_OF_TWO(instruction.file, instruction.line, trial.operand));
            return FIELD_ERROR;
        }
        value = static_cast<uint32_t>(std::countr_zero(value));
    } else if (rule == 'p') {
        if (value == 0) {
            Logger::instance().log(Log::MSG_ASM_ERR_NOT_STRICTLY_POSITIVE(instruction.file, instruction.line));
            return FIELD_ERROR;
        }
    }
    return FIELD_ENCODED;
}

static FieldResult encodeUnsigned(const FieldTrial& trial, uint64_t& word, uint32_t value) {
    FieldResult adjusted = adjustUnsignedValue(trial, value);
    if (adjusted != FIELD_ENCODED) {
        return adjusted;
    }
    int64_t signedValue = static_cast<int32_t>(value);
    uint64_t maximum = fieldMaximum(trial.field.width);
    if (signedValue < 0 || static_cast<uint64_t>(signedValue) > maximum) {
        const AsmInstruction& instruction = trial.instruction;
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND(
            instruction.file, instruction.line, static_cast<uint32_t>(maximum), trial.operand));
        return FIELD_ERROR;
    }
    word = appendField(word, trial.field.width, value);
    return FIELD_ENCODED;
}

// The common immediate, up to nine decimal digits with or without a minus
// sign and nothing else, read as parseNumber reads it (a decimal value, the
// negative ones as their 32-bit pattern) without trying its other forms.
static bool readShortDecimal(const std::string& text, uint32_t& value) {
    const size_t size = text.size();
    const size_t first = size != 0 && text[0] == '-' ? 1 : 0;
    if (size == first || size - first > 9) {
        return false;
    }
    uint32_t magnitude = 0;
    for (size_t position = first; position < size; ++position) {
        const uint32_t digit = static_cast<uint32_t>(static_cast<unsigned char>(text[position])) - '0';
        if (digit > 9) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    value = first != 0 ? 0u - magnitude : magnitude;
    return true;
}

// The value of the operand, as parseNumber reads it.
static bool readImmediate(const std::string& text, uint32_t& value, bool& isDecimal) {
    if (readShortDecimal(text, value)) {
        isDecimal = true;
        return true;
    }
    return parseNumber(text, value, isDecimal);
}

FieldResult encodeImmediate(const FieldTrial& trial, uint64_t& word) {
    const AsmInstruction& instruction = trial.instruction;
    RelocatingMnemonic relocating = static_cast<RelocatingMnemonic>(instruction.relocatingKind());
    uint32_t value = 0;
    bool isDecimal = false;
    if (!readImmediate(trial.operand, value, isDecimal)) {
        if (relocating == RelocatingMnemonic::NONE) {
            if (trial.lastVariant) {
                Logger::instance().log(
                    Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file, instruction.line, trial.operand));
            }
            return FIELD_MISMATCH;
        }
        FieldResult symbolResult = takeSymbolOperand(trial, relocating);
        if (symbolResult != FIELD_ENCODED) {
            return symbolResult;
        }
        value = 0;
    }
    value = selectLoadHalf(relocating, value);
    if (trial.field.kind[1] == 'X') {
        return encodeSignedOrUnsigned(trial, word, value, isDecimal);
    }
    return encodeUnsigned(trial, word, value);
}

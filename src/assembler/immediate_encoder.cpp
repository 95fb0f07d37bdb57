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
#include "common/expression.h"
#include "common/numbers.h"
#include "common/symbol_expression.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/objfile_extra_messages.h"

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

static FieldResult refuseExpression(const AsmInstruction& instruction, std::string_view text) {
    Logger::instance().log(
        Log::MSG_ASM_ERR_EXPRESSION_NOT_IN_FIELD(instruction.file(), instruction.line(), std::string(text)));
    return FIELD_ERROR;
}

static FieldResult readConstantExpression(const FieldTrial& trial, uint32_t& value);

// An expression over a symbol: a name plus or minus a number, in either
// order, is relocated against the name with the number as addend, as a data
// word is; the difference of two names is computed before the object is
// written into the field. A branch target field holds what the linker
// needs to place the branch and has no room for either.
static FieldResult takeSymbolExpression(const FieldTrial& trial, const SymbolExpression& expression,
                                        std::string_view text, RelocatingMnemonic relocating) {
    if (relocating == RelocatingMnemonic::BRA) {
        return refuseExpression(trial.instruction, text);
    }
    if (expression.kind == SymbolExpressionKind::DIFFERENCE) {
        stageDifferenceRelocation(trial.instruction, trial.attempt, expression, text, relocating);
        return FIELD_ENCODED;
    }
    if (expression.kind != SymbolExpressionKind::SYMBOL) {
        return refuseExpression(trial.instruction, text);
    }
    stageSymbolRelocation(trial.instruction, trial.attempt, std::string(expression.name), relocating,
                          static_cast<int32_t>(expression.addend));
    return FIELD_ENCODED;
}

// A name in the immediate of a relocating mnemonic: the field holds 0 and a
// relocation record carries the name. An expression is read as what it is:
// a name with a number, a difference, or numbers alone, which are a
// constant like the expressions that begin with a number ("~3" as "0-4").
// No text that holds an operator ever names a symbol.
static FieldResult takeSymbolOperand(const FieldTrial& trial, RelocatingMnemonic relocating, uint32_t& value) {
    const AsmInstruction& instruction = trial.instruction;
    value = 0;
    const std::string_view token = firstTokenOf(trial.operand);
    if (token.empty()) {
        Logger::instance().log(
            Log::MSG_ASM_ERR_INVALID_OPERATION(instruction.file(), instruction.line(), instruction.mnemonic()));
        return FIELD_ERROR;
    }
    const bool namesSymbol = trial.reading.firstTokenNamesSymbolExpression();
    // A number too large to read is no symbol name, nor an expression:
    // relocating against a "symbol" called 99999999999999999999 would hide
    // the mistake.
    if (!namesSymbol &&
        (std::isdigit(static_cast<unsigned char>(token[0])) ||
         ((token[0] == '-' || token[0] == '+') && token.size() > 1 &&
          std::isdigit(static_cast<unsigned char>(token[1]))))) {
        if (trial.lastVariant) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file(), instruction.line(), std::string(trial.operand)));
        }
        return FIELD_MISMATCH;
    }
    const bool expression = namesSymbol || std::any_of(token.begin(), token.end(), isOperatorCharacter);
    SymbolExpression shape;
    if (expression) {
        shape = symbolExpressionOf(token);
        if (shape.kind == SymbolExpressionKind::CONSTANT) {
            return readConstantExpression(trial, value);
        }
    }
    const std::string symbol(token);
    if (isReservedOperandName(symbol, *instruction.platform())) {
        if (trial.lastVariant) {
            // No later variant reads the name again, so its deprecation is
            // reported here unless a segment field reported it already; an
            // earlier variant leaves that to the segment field that follows.
            warnIfSliceLocalOnce(instruction, trial.attempt, symbol);
            Logger::instance().log(Log::MSG_ASM_ERR_REGISTERNAME(instruction.file(), instruction.line(), symbol,
                                                                 std::string(trial.expectedFormat())));
        }
        return FIELD_MISMATCH;
    }
    if (trial.field.width < MIN_RELOCATED_WIDTH) {
        // Too narrow for an address: this is a segment field, and a name
        // that is no segment name must not slip through as segment 0.
        if (trial.lastVariant) {
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_MEMORY_SEGMENT_PARAMETER(
                instruction.file(), instruction.line(), upperCased(trial.operand)));
        }
        return FIELD_MISMATCH;
    }
    if (expression) {
        return takeSymbolExpression(trial, shape, token, relocating);
    }
    stageSymbolRelocation(trial.instruction, trial.attempt, symbol, relocating);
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

// Why a field refuses a value; NO_REFUSAL when it stores it.
enum class ImmediateRefusal : uint8_t {
    NO_REFUSAL,
    SIGNED_RANGE,
    INCREMENT,
    POWER_TOO_LARGE,
    NOT_POWER_OF_TWO,
    NOT_POSITIVE,
    UNSIGNED_RANGE,
};

// The bounds of a signed field: -half to half - 1.
static int64_t signedHalf(int32_t width) { return width >= 1 ? (int64_t{1} << (std::min(width, 33) - 1)) : 0; }

// Whether the field stores the value, and as what: "0X" takes a decimal
// value as signed and a prefixed one as unsigned; the "0xi", "0xl" and
// "0xp" rules turn the written value into the stored one.
static ImmediateRefusal storedImmediate(const RowField& field, uint32_t& value, bool isDecimal) {
    const int32_t width = field.width;
    if (field.kind == FieldKind::IMMEDIATE_SIGNED) {
        int64_t signedValue = static_cast<int32_t>(value);
        int64_t half = signedHalf(width);
        bool accepted = isDecimal ? (signedValue >= -half && signedValue <= half - 1)
                                  : (signedValue >= 0 && static_cast<uint64_t>(signedValue) <= fieldMaximum(width));
        if (width <= 0) {
            accepted = value == 0;
        }
        return accepted ? ImmediateRefusal::NO_REFUSAL : ImmediateRefusal::SIGNED_RANGE;
    }
    if (field.kind == FieldKind::IMMEDIATE_INCREMENT) {
        if (static_cast<int32_t>(value) < 1) {
            return ImmediateRefusal::INCREMENT;
        }
        value -= 1;
    } else if (field.kind == FieldKind::IMMEDIATE_LOG2) {
        if (value > LARGEST_POWER_OF_TWO_OPERAND) {
            return ImmediateRefusal::POWER_TOO_LARGE;
        }
        if (!std::has_single_bit(value)) {
            return ImmediateRefusal::NOT_POWER_OF_TWO;
        }
        value = static_cast<uint32_t>(std::countr_zero(value));
    } else if (field.kind == FieldKind::IMMEDIATE_NONZERO) {
        if (value == 0) {
            return ImmediateRefusal::NOT_POSITIVE;
        }
    }
    int64_t signedValue = static_cast<int32_t>(value);
    if (signedValue < 0 || static_cast<uint64_t>(signedValue) > fieldMaximum(width)) {
        return ImmediateRefusal::UNSIGNED_RANGE;
    }
    return ImmediateRefusal::NO_REFUSAL;
}

static void reportRefusal(const FieldTrial& trial, ImmediateRefusal refusal) {
    const AsmInstruction& instruction = trial.instruction;
    Logger& logger = Logger::instance();
    switch (refusal) {
    case ImmediateRefusal::NO_REFUSAL: return;
    case ImmediateRefusal::SIGNED_RANGE: {
        const int64_t half = signedHalf(trial.field.width);
        logger.log(Log::MSG_ASM_ERR_INVALID_SIGNED_OPERAND(instruction.file(), instruction.line(),
                                                           static_cast<uint32_t>(half),
                                                           static_cast<uint32_t>(half - 1),
                                                           std::string(trial.operand)));
        return;
    }
    case ImmediateRefusal::INCREMENT:
        logger.log(Log::MSG_ASM_ERR_INVALID_INC_OP(instruction.file(), instruction.line(), std::string(trial.operand)));
        return;
    case ImmediateRefusal::POWER_TOO_LARGE:
        logger.log(
            Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file(), instruction.line(), std::string(trial.operand)));
        return;
    case ImmediateRefusal::NOT_POWER_OF_TWO:
        logger.log(
            Log::MSG_ASM_ERR_NOT_POWER_OF_TWO(instruction.file(), instruction.line(), std::string(trial.operand)));
        return;
    case ImmediateRefusal::NOT_POSITIVE:
        logger.log(Log::MSG_ASM_ERR_NOT_STRICTLY_POSITIVE(instruction.file(), instruction.line()));
        return;
    case ImmediateRefusal::UNSIGNED_RANGE:
        logger.log(Log::MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND(
            instruction.file(), instruction.line(), static_cast<uint32_t>(fieldMaximum(trial.field.width)),
            std::string(trial.operand)));
        return;
    }
}

// An expression written without parentheses after a number. Of numbers
// alone it is a constant, read as the same expression in parentheses would
// be (a signed decimal value); a name in it cannot be stored in a field
// that carries no relocation.
static FieldResult readConstantExpression(const FieldTrial& trial, uint32_t& value) {
    const AsmInstruction& instruction = trial.instruction;
    if (trial.reading.namesSymbolExpression()) {
        return refuseExpression(instruction, trial.operand);
    }
    if (evaluateExpression(std::string(trial.operand), value, instruction.file(), instruction.line()) != 0) {
        return FIELD_ERROR;  // the evaluator has reported why
    }
    // Kept, so that nothing after the encoder reads the text again.
    trial.attempt.evaluated.push_back({trial.field.arg, value});
    trial.attempt.readOtherwise = true;
    return FIELD_ENCODED;
}

// The number the split read, or the constant expression that begins with
// one; in a relocating mnemonic, a name stands for a symbol.
FieldResult encodeImmediate(const FieldTrial& trial, uint64_t& bits) {
    const AsmInstruction& instruction = trial.instruction;
    const OperandReading& reading = trial.reading;
    RelocatingMnemonic relocating = static_cast<RelocatingMnemonic>(instruction.relocatingKind());
    uint32_t value = reading.value;
    bool isDecimal = reading.writtenInDecimal();
    // A number followed by an operator and a name ("4+lab") reads as the
    // number alone; in a relocating mnemonic the name must not be dropped.
    const bool read =
        reading.numberRead() && (relocating == RelocatingMnemonic::NONE || !reading.namesSymbolExpression());
    if (read && reading.continuesPastNumber()) {
        const FieldResult constant = readConstantExpression(trial, value);
        if (constant != FIELD_ENCODED) {
            return constant;
        }
        isDecimal = true;
    }
    if (!read) {
        if (relocating == RelocatingMnemonic::NONE) {
            if (trial.lastVariant) {
                Logger::instance().log(Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file(), instruction.line(),
                                                                               std::string(trial.operand)));
            }
            return FIELD_MISMATCH;
        }
        FieldResult symbolResult = takeSymbolOperand(trial, relocating, value);
        if (symbolResult != FIELD_ENCODED) {
            return symbolResult;
        }
        // 0 for a symbol; a constant expression is read as signed, as after
        // a number.
        isDecimal = true;
    }
    value = selectLoadHalf(relocating, value);
    const ImmediateRefusal refusal = storedImmediate(trial.field, value, isDecimal);
    if (refusal != ImmediateRefusal::NO_REFUSAL) {
        reportRefusal(trial, refusal);
        return FIELD_ERROR;
    }
    bits = fieldValue(trial.field.width, value);
    return FIELD_ENCODED;
}

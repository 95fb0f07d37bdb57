// Immediate fields: "0x" unsigned, "0X" signed when written in decimal and
// unsigned when written with a prefix, "0xi" counts stored minus one, "0xl"
// powers of two stored as their logarithm, "0xp" non-zero values. In the
// relocating mnemonics a name stands for a symbol.

#include <algorithm>
#include <bit>
#include <cctype>

#include "assembler/asm_instruction.h"
#include "assembler/asm_platform.h"
#include "assembler/data_symbols.h"
#include "assembler/operand_encoders.h"
#include "assembler/operand_keywords.h"
#include "assembler/symbol_operands.h"
#include "common/expression.h"
#include "common/numbers.h"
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

// The operators of an expression; a symbol name holds none of them.
static bool isOperatorCharacter(char c) {
    return c != ' ' && c != ',' && c != ';' && c != '\0' && (isDelimiter(c) || c == '^');
}

// A text that joins a name to something with an operator ("lab+4", "4+lab",
// "-lab", "a-b", "lab*2"), as opposed to a plain name or a number.
static bool isExpressionNamingSymbol(const std::string& text) {
    if (std::none_of(text.begin(), text.end(), isOperatorCharacter)) {
        return false;
    }
    size_t termStart = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isOperatorCharacter(text[at])) {
            continue;
        }
        if (isSymbolName(text.substr(termStart, at - termStart))) {
            return true;
        }
        termStart = at + 1;
    }
    return false;
}

// How an immediate reads an expression that names a symbol.
enum class SymbolExpression : uint8_t {
    NAME_WITH_ADDEND,  // a name plus or minus a number, in either order
    DIFFERENCE,        // two names subtracted: computed before the object is written
    OTHER,             // nothing the field can hold
};

// "name+n", "name-n" and "n+name" read as the data directives read them.
static SymbolExpression readSymbolExpression(const std::string& text, DataSymbol& symbol) {
    const SymbolParse parse = readDataSymbol(text, symbol);
    if (parse == SymbolParse::Ok) {
        return isSymbolName(symbol.name) ? SymbolExpression::NAME_WITH_ADDEND : SymbolExpression::DIFFERENCE;
    }
    const size_t plus = text.find('+');
    uint32_t number = 0;
    if (plus != std::string::npos && readOffset(text.substr(0, plus), number) &&
        isSymbolName(text.substr(plus + 1))) {
        symbol.name = text.substr(plus + 1);
        symbol.addend = number;
        return SymbolExpression::NAME_WITH_ADDEND;
    }
    return SymbolExpression::OTHER;
}

static FieldResult refuseExpression(const AsmInstruction& instruction, const std::string& text) {
    Logger::instance().log(Log::MSG_ASM_ERR_EXPRESSION_NOT_IN_FIELD(instruction.file, instruction.line, text));
    return FIELD_ERROR;
}

// An expression over a symbol: a name plus or minus a number is relocated
// against the name with the number as addend, as a data word is; the
// difference of two names is computed by the assembler into the field. A
// branch target field holds what the linker needs to place the branch and
// has no room for either.
static FieldResult takeSymbolExpression(AsmInstruction& instruction, const std::string& text,
                                        RelocatingMnemonic relocating) {
    DataSymbol symbol;
    const SymbolExpression form = readSymbolExpression(text, symbol);
    if (form == SymbolExpression::OTHER || relocating == RelocatingMnemonic::BRA) {
        return refuseExpression(instruction, text);
    }
    if (form == SymbolExpression::DIFFERENCE) {
        stageSymbolRelocation(instruction, text, relocationKindFor(relocating, text));
        return FIELD_ENCODED;
    }
    stageSymbolRelocation(instruction, symbol.name, relocationKindFor(relocating, symbol.name),
                          static_cast<int32_t>(symbol.addend));
    return FIELD_ENCODED;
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
    const bool expression = isExpressionNamingSymbol(symbol);
    // A number too large to read is no symbol name: relocating against a
    // "symbol" called 99999999999999999999 would hide the mistake.
    if (!expression &&
        (std::isdigit(static_cast<unsigned char>(symbol[0])) ||
         ((symbol[0] == '-' || symbol[0] == '+') && symbol.size() > 1 &&
          std::isdigit(static_cast<unsigned char>(symbol[1]))))) {
        if (trial.lastVariant) {
            Logger::instance().log(
                Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file, instruction.line, trial.operand));
        }
        return FIELD_MISMATCH;
    }
    if (isReservedOperandName(symbol, *instruction.platform)) {
        if (trial.lastVariant) {
            // No later variant reads the name again, so its deprecation is
            // reported here unless a segment field reported it already; an
            // earlier variant leaves that to the segment field that follows.
            warnIfSliceLocalOnce(instruction, symbol);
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
    if (expression) {
        return takeSymbolExpression(instruction, symbol, relocating);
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
        logger.log(Log::MSG_ASM_ERR_INVALID_SIGNED_OPERAND(instruction.file, instruction.line,
                                                           static_cast<uint32_t>(half),
                                                           static_cast<uint32_t>(half - 1), trial.operand));
        return;
    }
    case ImmediateRefusal::INCREMENT:
        logger.log(Log::MSG_ASM_ERR_INVALID_INC_OP(instruction.file, instruction.line, trial.operand));
        return;
    case ImmediateRefusal::POWER_TOO_LARGE:
        logger.log(Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER(instruction.file, instruction.line, trial.operand));
        return;
    case ImmediateRefusal::NOT_POWER_OF_TWO:
        logger.log(Log::MSG_ASM_ERR_NOT_POWER_OF_TWO(instruction.file, instruction.line, trial.operand));
        return;
    case ImmediateRefusal::NOT_POSITIVE:
        logger.log(Log::MSG_ASM_ERR_NOT_STRICTLY_POSITIVE(instruction.file, instruction.line));
        return;
    case ImmediateRefusal::UNSIGNED_RANGE:
        logger.log(Log::MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND(
            instruction.file, instruction.line, static_cast<uint32_t>(fieldMaximum(trial.field.width)),
            trial.operand));
        return;
    }
}

// The common immediate, up to nine decimal digits with or without a minus
// sign and nothing else, read as parseNumber reads it (a decimal value, the
// negative ones as their 32-bit pattern) without trying its other forms.
static bool readShortDecimal(std::string_view text, uint32_t& value) {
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

// Whether the number reader, which stops at the first operator after a
// number, would drop what follows it: "4+5", "0x10*2", "4+lab". A float
// literal is read whole; a sign in front is part of the number.
static bool continuesPastNumber(const std::string& text) {
    if (text.size() < 2 || isFloatLiteral(text)) {
        return false;
    }
    return std::any_of(text.begin() + 1, text.end(), isOperatorCharacter);
}

// An expression written without parentheses after a number. Of numbers
// alone it is a constant, read as the same expression in parentheses would
// be (a signed decimal value); a name in it cannot be stored in a field
// that carries no relocation.
static FieldResult readConstantExpression(const FieldTrial& trial, uint32_t& value) {
    const AsmInstruction& instruction = trial.instruction;
    if (isExpressionNamingSymbol(trial.operand)) {
        return refuseExpression(instruction, trial.operand);
    }
    if (evaluateExpression(trial.operand, value, instruction.file, instruction.line) != 0) {
        return FIELD_ERROR;  // the evaluator has reported why
    }
    return FIELD_ENCODED;
}

FieldResult encodeImmediate(const FieldTrial& trial, uint64_t& word) {
    const AsmInstruction& instruction = trial.instruction;
    RelocatingMnemonic relocating = static_cast<RelocatingMnemonic>(instruction.relocatingKind());
    uint32_t value = 0;
    bool isDecimal = false;
    // A number followed by an operator and a name ("4+lab") reads as the
    // number alone; in a relocating mnemonic the name must not be dropped.
    const bool read = readImmediate(trial.operand, value, isDecimal) &&
                      (relocating == RelocatingMnemonic::NONE || !isExpressionNamingSymbol(trial.operand));
    if (read && continuesPastNumber(trial.operand)) {
        const FieldResult constant = readConstantExpression(trial, value);
        if (constant != FIELD_ENCODED) {
            return constant;
        }
        isDecimal = true;
    }
    if (!read) {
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
    const ImmediateRefusal refusal = storedImmediate(trial.field, value, isDecimal);
    if (refusal != ImmediateRefusal::NO_REFUSAL) {
        reportRefusal(trial, refusal);
        return FIELD_ERROR;
    }
    word = appendField(word, trial.field.width, value);
    return FIELD_ENCODED;
}

bool encodeImmediateQuickly(std::string_view operand, const RowField& field, const AsmInstruction& instruction,
                            uint64_t& word) {
    uint32_t value = 0;
    if (!readShortDecimal(operand, value)) {
        return false;
    }
    value = selectLoadHalf(static_cast<RelocatingMnemonic>(instruction.relocatingKind()), value);
    if (storedImmediate(field, value, true) != ImmediateRefusal::NO_REFUSAL) {
        return false;
    }
    word = appendField(word, field.width, value);
    return true;
}

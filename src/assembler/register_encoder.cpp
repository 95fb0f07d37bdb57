// The messages of the register fields, built from the verdict of their rules
// (assembler/register_field.h) and the operand's text.

#include <string>

#include "assembler/asm_instruction.h"
#include "assembler/operand_keywords.h"
#include "assembler/register_field.h"
#include "diag/logger.h"
#include "diag/messages.h"

// The digits a range message quotes: the register's number as written, the
// element's number as written, or the half's stored value.
static std::string quotedDigits(RegisterRole role, const std::string& token, uint32_t stored) {
    const size_t point = token.find('.');
    switch (role) {
    case RegisterRole::WHOLE:
    case RegisterRole::PAIR: return token.substr(1, point == std::string::npos ? std::string::npos : point - 1);
    case RegisterRole::ELEMENT:
    case RegisterRole::ELEMENT_INVERTED:
    case RegisterRole::INTEGER_ELEMENT: return token.substr(point + 1);
    case RegisterRole::VECTOR_HALF:
    case RegisterRole::INTEGER_HALF:
    case RegisterRole::INTEGER_HALF_LOW_TWO: break;
    }
    return std::to_string(stored);
}

[[gnu::noinline]] void reportRegisterField(const RegisterFieldTrial& trial, RegisterVerdict verdict, uint32_t stored) {
    const AsmInstruction& instruction = trial.instruction;
    const RegisterToken& read = instruction.readingAt(trial.position).registerToken;
    const std::string token(registerTokenText(upperCased(instruction.operandTextAt(trial.position))));
    const PointedFieldKind kind = registerKindOf(trial.field.kind);
    Logger& logger = Logger::instance();
    // Reserved by the register the field read, however it is written
    // ("I019", "I+19", "V24.1"); the message quotes it as written. The part
    // after a point is read by a field of its own, which reports nothing.
    if (trial.ccWarnings && read.letter != 0 && kind.letter != 0 &&
        !traitsOf(trial.field.kind).describesEarlierOperand &&
        isReservedRegisterName(std::string(1, read.letter) + std::to_string(read.number))) {
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_NAME_REGISTER(instruction.file(), instruction.line(), token));
    }
    const auto reportName = [&] {
        if (trial.lastVariant) {
            logger.log(Log::MSG_ASM_ERR_REGISTERNAME(instruction.file(), instruction.line(), token,
                                                     std::string(expectedFormatOf(trial.field.kind))));
        }
    };
    switch (verdict) {
    case RegisterVerdict::PLACED: break;
    case RegisterVerdict::NOT_THE_REGISTER: reportName(); break;
    case RegisterVerdict::NO_VECTOR_ELEMENT:
        if (trial.lastVariant) {
            logger.log(Log::MSG_ASM_ERR_NO_VECTOR_ELEMENT(instruction.file(), instruction.line(), token));
        }
        break;
    case RegisterVerdict::BAD_VECTOR_HALF:
        logger.log(Log::MSG_ASM_ERR_INVALID_VECTOR_HALF_DESCRIPTOR(instruction.file(), instruction.line(), token));
        break;
    case RegisterVerdict::BAD_INTEGER_HALF:
        logger.log(Log::MSG_ASM_ERR_INVALID_IRF_HALF(instruction.file(), instruction.line(), token));
        reportName();
        break;
    case RegisterVerdict::TOO_LARGE: {
        const bool namesPart = kind.role != RegisterRole::WHOLE && kind.role != RegisterRole::PAIR;
        logger.log(Log::MSG_ASM_ERR_REGISTERNAME_VALUE(instruction.file(), instruction.line(),
                                                       namesPart ? "subregister" : "register",
                                                       quotedDigits(kind.role, token, stored), token,
                                                       static_cast<uint32_t>(fieldMaximum(trial.field.width))));
        break;
    }
    }
}

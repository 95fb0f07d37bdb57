// Register fields: whole registers ("IR", "IW", "VR", "VW"), the register of
// an operand written with a point ("IRR", "IRW", "VRR", "VRW"), and the part
// after the point: an element ("IE", "VE", "VEI") or a half ("IH", "IHL",
// "VH"), which describe the operand of the register field before them.

#include <array>
#include <iterator>

#include "assembler/asm_instruction.h"
#include "assembler/operand_encoders.h"
#include "assembler/operand_keywords.h"
#include "assembler/pointed_register_decision.h"
#include "common/asm_options.h"
#include "common/numbers.h"
#include "diag/logger.h"
#include "diag/messages.h"

static bool namesPartOfRegister(RegisterRole role) {
    return role != RegisterRole::WHOLE && role != RegisterRole::PAIR;
}

void checkReservedRegister(const AsmInstruction& instruction, const std::string& registerName) {
    if (asmOptions().ccWarnings && isReservedRegisterName(registerName)) {
        Logger::instance().log(
            Log::MSG_ASM_ERR_INVALID_NAME_REGISTER(instruction.file(), instruction.line(), registerName));
    }
}

// The value a register field stores, with the digits the range message
// quotes.
struct RegisterValue {
    uint32_t value = 0;
    std::string digits;
};

class RegisterFieldEncoder {
public:
    RegisterFieldEncoder(const FieldTrial& trial, PointedFieldKind kind, std::string token)
        : trial(trial), kind(kind), token(std::move(token)), point(this->token.find('.', 1)) {}

    FieldResult encode(uint64_t& word) {
        if (token[0] != kind.letter) {
            return rejectName();
        }
        bool hasSuffix = point != std::string::npos;
        if (hasSuffix != (kind.role != RegisterRole::WHOLE)) {
            return rejectSuffix();
        }
        RegisterValue stored;
        FieldResult read = readValue(stored);
        if (read != FIELD_ENCODED) {
            return read;
        }
        const uint32_t value = storedSelector(kind.role, stored.value);
        uint64_t maximum = fieldMaximum(trial.field.width);
        if (value > maximum) {
            const AsmInstruction& instruction = trial.instruction;
            Logger::instance().log(Log::MSG_ASM_ERR_REGISTERNAME_VALUE(
                instruction.file(), instruction.line(), namesPartOfRegister(kind.role) ? "subregister" : "register",
                stored.digits, token, static_cast<uint32_t>(maximum)));
            return FIELD_ERROR;
        }
        word = appendField(word, trial.field.width, value);
        return FIELD_ENCODED;
    }

    FieldResult rejectName() const {
        if (trial.lastVariant) {
            const AsmInstruction& instruction = trial.instruction;
            Logger::instance().log(
                Log::MSG_ASM_ERR_REGISTERNAME(instruction.file(), instruction.line(), token, std::string(trial.expectedFormat())));
        }
        return FIELD_MISMATCH;
    }

private:
    FieldResult rejectSuffix() const {
        if (kind.letter != 'V') {
            return rejectName();
        }
        if (trial.lastVariant) {
            const AsmInstruction& instruction = trial.instruction;
            Logger::instance().log(Log::MSG_ASM_ERR_NO_VECTOR_ELEMENT(instruction.file(), instruction.line(), token));
        }
        return FIELD_MISMATCH;
    }

    // The one character of a selector that must be exactly one character
    // long; '\0' for a longer one, so that "I3.12" is not read as element 1
    // nor "V2.12" or "I3.12" as a high half.
    char singleCharacterSelector() const { return point + 2 == token.size() ? token[point + 1] : '\0'; }

    FieldResult readValue(RegisterValue& stored) const {
        switch (kind.role) {
        case RegisterRole::WHOLE:
        case RegisterRole::PAIR:
            return readRegisterNumber(stored);
        case RegisterRole::ELEMENT:
        case RegisterRole::ELEMENT_INVERTED:
            return readElement(stored);
        case RegisterRole::INTEGER_ELEMENT:
            return readIntegerElement(stored);
        case RegisterRole::VECTOR_HALF:
            return readVectorHalf(stored);
        case RegisterRole::INTEGER_HALF:
        case RegisterRole::INTEGER_HALF_LOW_TWO:
            return readIntegerHalf(stored);
        }
        return rejectName();
    }

    FieldResult readRegisterNumber(RegisterValue& stored) const {
        stored.digits = token.substr(1, point == std::string::npos ? std::string::npos : point - 1);
        if (parseDecimal(stored.digits, stored.value) != stored.digits.size()) {
            return rejectName();
        }
        return FIELD_ENCODED;
    }

    // One or two decimal digits after the point ("V5.3", "V5.12").
    FieldResult readElement(RegisterValue& stored) const {
        std::string selectorText = token.substr(point + 1, 2);
        size_t digitCount = 0;
        while (digitCount < selectorText.size() && selectorText[digitCount] >= '0' && selectorText[digitCount] <= '9') {
            ++digitCount;
        }
        if (digitCount == 0) {
            return rejectName();
        }
        stored.digits = selectorText.substr(0, digitCount);
        stored.value = 0;
        for (char digit : stored.digits) {
            stored.value = stored.value * 10 + static_cast<uint32_t>(digit - '0');
        }
        return FIELD_ENCODED;
    }

    FieldResult readIntegerElement(RegisterValue& stored) const {
        char digit = singleCharacterSelector();
        if (digit < '0' || digit > '3') {
            return rejectName();
        }
        stored.value = static_cast<uint32_t>(digit - '0');
        stored.digits = std::string(1, digit);
        return FIELD_ENCODED;
    }

    FieldResult readVectorHalf(RegisterValue& stored) const {
        char half = singleCharacterSelector();
        if (half == 'H' || half == '1') {
            stored.value = 1;
        } else if (half == 'L' || half == '0') {
            stored.value = 2;
        } else {
            const AsmInstruction& instruction = trial.instruction;
            Logger::instance().log(
                Log::MSG_ASM_ERR_INVALID_VECTOR_HALF_DESCRIPTOR(instruction.file(), instruction.line(), token));
            return FIELD_ERROR;
        }
        stored.digits = std::to_string(stored.value);
        return FIELD_ENCODED;
    }

    FieldResult readIntegerHalf(RegisterValue& stored) const {
        char half = singleCharacterSelector();
        if (half == 'H' || half == '1') {
            stored.value = 1;
        } else if (half == 'L' || half == '0') {
            stored.value = kind.role == RegisterRole::INTEGER_HALF_LOW_TWO ? 2 : 0;
        } else {
            const AsmInstruction& instruction = trial.instruction;
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_IRF_HALF(instruction.file(), instruction.line(), token));
            return rejectName();
        }
        stored.digits = std::to_string(stored.value);
        return FIELD_ENCODED;
    }

    const FieldTrial& trial;
    PointedFieldKind kind;
    std::string token;
    size_t point;
};

// The operand up to its first blank or comma, upper-cased.
static std::string registerToken(const std::string& upper) {
    return upper.substr(0, upper.find_first_of(" ,"));
}

// Everything but the plain register: kept out of line, so that the common
// case pays for none of the texts built here.
[[gnu::noinline]] FieldResult encodeRegisterInGeneral(const FieldTrial& trial, uint64_t& word) {
    const std::string upper = upperCased(trial.operand);
    std::string token;
    bool isRegister = parseRegisterToken(token, upper);
    if (!isRegister) {
        token = registerToken(upper);
    }
    const PointedFieldKind kind = registerKindOf(trial.field.kind);
    RegisterFieldEncoder encoder(trial, kind, token);
    if (!isRegister || kind.letter == 0) {
        return encoder.rejectName();
    }
    checkReservedRegister(trial.instruction, token);
    return encoder.encode(word);
}

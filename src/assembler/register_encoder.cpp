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

struct RegisterKind {
    const char* kind;
    RegisterRole role;
};

static constexpr RegisterKind REGISTER_KINDS[] = {
    {"IR", RegisterRole::WHOLE},
    {"IW", RegisterRole::WHOLE},
    {"VR", RegisterRole::WHOLE},
    {"VW", RegisterRole::WHOLE},
    {"IRR", RegisterRole::PAIR},
    {"IRW", RegisterRole::PAIR},
    {"VRR", RegisterRole::PAIR},
    {"VRW", RegisterRole::PAIR},
    {"IE", RegisterRole::INTEGER_ELEMENT},
    {"VE", RegisterRole::ELEMENT},
    {"VEI", RegisterRole::ELEMENT_INVERTED},
    {"VH", RegisterRole::VECTOR_HALF},
    {"IH", RegisterRole::INTEGER_HALF},
    {"IHL", RegisterRole::INTEGER_HALF_LOW_TWO},
};

// The kind's letters as one number: kinds are at most three letters long,
// so a longer text never equals one of them.
static constexpr uint32_t registerKindKey(const char* kind) {
    uint32_t key = 0;
    for (int position = 0; position < 4 && kind[position] != '\0'; ++position) {
        key |= static_cast<uint32_t>(static_cast<unsigned char>(kind[position])) << (8 * position);
    }
    return key;
}

static constexpr auto REGISTER_KIND_KEYS = [] {
    std::array<uint32_t, std::size(REGISTER_KINDS)> keys{};
    for (size_t position = 0; position < keys.size(); ++position) {
        keys[position] = registerKindKey(REGISTER_KINDS[position].kind);
    }
    return keys;
}();

// Asked for every register field tried off the plain road, so it compares
// numbers, not texts.
static const RegisterKind* findRegisterKind(const char* kind) {
    const uint32_t key = registerKindKey(kind);
    for (size_t position = 0; position < REGISTER_KIND_KEYS.size(); ++position) {
        if (REGISTER_KIND_KEYS[position] == key) {
            return &REGISTER_KINDS[position];
        }
    }
    return nullptr;
}

static bool namesPartOfRegister(RegisterRole role) {
    return role != RegisterRole::WHOLE && role != RegisterRole::PAIR;
}

void checkReservedRegister(const AsmInstruction& instruction, const std::string& registerName) {
    if (asmOptions().ccWarnings && isReservedRegisterName(registerName)) {
        Logger::instance().log(
            Log::MSG_ASM_ERR_INVALID_NAME_REGISTER(instruction.file, instruction.line, registerName));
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
    RegisterFieldEncoder(const FieldTrial& trial, const RegisterKind& kind, std::string token)
        : trial(trial), kind(kind), token(std::move(token)), point(this->token.find('.', 1)) {}

    FieldResult encode(uint64_t& word) {
        if (token[0] != trial.field.kind[0]) {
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
                instruction.file, instruction.line, namesPartOfRegister(kind.role) ? "subregister" : "register",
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
                Log::MSG_ASM_ERR_REGISTERNAME(instruction.file, instruction.line, token, std::string(trial.expectedFormat())));
        }
        return FIELD_MISMATCH;
    }

private:
    FieldResult rejectSuffix() const {
        if (trial.field.kind[0] != 'V') {
            return rejectName();
        }
        if (trial.lastVariant) {
            const AsmInstruction& instruction = trial.instruction;
            Logger::instance().log(Log::MSG_ASM_ERR_NO_VECTOR_ELEMENT(instruction.file, instruction.line, token));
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
                Log::MSG_ASM_ERR_INVALID_VECTOR_HALF_DESCRIPTOR(instruction.file, instruction.line, token));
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
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_IRF_HALF(instruction.file, instruction.line, token));
            return rejectName();
        }
        stored.digits = std::to_string(stored.value);
        return FIELD_ENCODED;
    }

    const FieldTrial& trial;
    const RegisterKind& kind;
    std::string token;
    size_t point;
};

// The operand up to its first blank or comma, upper-cased.
static std::string registerToken(const std::string& upper) {
    return upper.substr(0, upper.find_first_of(" ,"));
}

static bool encodePlainRegister(const FieldTrial& trial, uint64_t& word) {
    return encodePlainRegisterField(trial.operand, trial.field, trial.ccWarnings, word);
}

// Everything but the plain register: kept out of line, so that the common
// case pays for none of the texts built here.
[[gnu::noinline]] FieldResult encodeRegisterInGeneral(const FieldTrial& trial, uint64_t& word) {
    std::string upper = upperCased(trial.operand);
    std::string token;
    bool isRegister = parseRegisterToken(token, upper);
    if (!isRegister) {
        token = registerToken(upper);
    }
    const RegisterKind* kind = findRegisterKind(trial.field.kind);
    static const RegisterKind UNKNOWN_KIND = {"", RegisterRole::WHOLE};
    RegisterFieldEncoder encoder(trial, kind != nullptr ? *kind : UNKNOWN_KIND, token);
    if (!isRegister || kind == nullptr) {
        return encoder.rejectName();
    }
    checkReservedRegister(trial.instruction, token);
    return encoder.encode(word);
}

int32_t registerKindIndex(const char* kind) {
    const RegisterKind* found = findRegisterKind(kind);
    return found != nullptr ? static_cast<int32_t>(found - REGISTER_KINDS) : NO_REGISTER_KIND;
}

// The pointed register's outcome in a field of that kind, once the kind is
// known to be one of the table's and "-ccwarnings" off.
static bool decidePointed(const RegisterKind& kind, const PointedRegister& pointed, int32_t width,
                          bool lastVariant, uint64_t& word, FieldResult& result) {
    return decidePointedInField(pointed, PointedFieldKind{kind.kind[0], kind.role}, width, lastVariant, word, result);
}

static bool isTableKind(int32_t kindIndex) {
    return kindIndex >= 0 && static_cast<size_t>(kindIndex) < std::size(REGISTER_KINDS);
}

bool decideRegisterQuickly(std::string_view operand, int32_t kindIndex, int32_t width, bool lastVariant,
                           bool ccWarnings, uint64_t& word, FieldResult& result) {
    // A number or a name tried against a register field of a variant that
    // is not the last one is a mismatch that reports nothing: an earlier
    // variant mostly takes a register where a later one takes an immediate.
    if (!lastVariant && cannotNameRegister(operand)) {
        result = FIELD_MISMATCH;
        return true;
    }
    if (ccWarnings || !isTableKind(kindIndex)) {
        return false;  // a reserved name is reported whatever the field makes of it
    }
    const RegisterKind& kind = REGISTER_KINDS[kindIndex];
    const PlainRegisterOperand plain = plainRegisterOf(operand.data(), operand.size());
    if (plain.letter != 0) {
        // One of the field's own file in a whole-register field is too large
        // for it (the plain road took all others), which is reported.
        if (lastVariant || (plain.letter == kind.kind[0] && kind.role == RegisterRole::WHOLE)) {
            return false;
        }
        result = FIELD_MISMATCH;
        return true;
    }
    const PointedRegister pointed = pointedRegisterOf(operand);
    if (pointed.letter == 0) {
        return false;
    }
    return decidePointed(kind, pointed, width, lastVariant, word, result);
}

bool decidePointedRegister(const PointedRegister& pointed, int32_t kindIndex, int32_t width, bool lastVariant,
                           bool ccWarnings, uint64_t& word, FieldResult& result) {
    if (ccWarnings || !isTableKind(kindIndex)) {
        return false;
    }
    return decidePointed(REGISTER_KINDS[kindIndex], pointed, width, lastVariant, word, result);
}

PointedFieldKind pointedFieldKindOf(int32_t kindIndex) {
    if (!isTableKind(kindIndex)) {
        return {};
    }
    return {REGISTER_KINDS[kindIndex].kind[0], REGISTER_KINDS[kindIndex].role};
}

FieldResult encodeRegister(const FieldTrial& trial, uint64_t& word) {
    if (encodePlainRegister(trial, word)) {
        return FIELD_ENCODED;
    }
    FieldResult result = FIELD_MISMATCH;
    if (decideRegisterQuickly(trial.operand, registerKindIndex(trial.field.kind), trial.field.width, trial.lastVariant,
                              trial.ccWarnings, word, result)) {
        return result;
    }
    return encodeRegisterInGeneral(trial, word);
}

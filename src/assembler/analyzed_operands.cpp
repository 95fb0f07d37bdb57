// The operands of an encoded instruction as the encoder read them, spelled
// as the analyzer's tables spell them. The analyzer resolves registers,
// lanes, special registers and counts from operand texts; a spelling the
// encoder reads one way and the tables another ("I04", "V3.0x2", a vector
// half written "1", "T20", a count written "1+2") would have it check
// other resources than the instruction uses. So it is handed the register,
// the part and the number the encoder stored, in the tables' spelling.

#include "assembler/analyzed_operands.h"

#include <string>

#include "assembler/asm_instruction.h"
#include "assembler/asm_platform.h"
#include "assembler/field_kinds.h"
#include "assembler/register_field.h"
#include "isa/encoding_entry.h"

namespace {

// The part after the point as the field read it: an element by its number
// (an inverted element by the element its stored bit means), a half by its
// letter.
std::string partAsRead(const RegisterToken& token, RegisterRole role) {
    switch (role) {
    case RegisterRole::ELEMENT: return std::to_string(token.selectorNumber);
    case RegisterRole::ELEMENT_INVERTED: return storedSelector(role, token.selectorNumber) == 1 ? "0" : "1";
    case RegisterRole::INTEGER_ELEMENT: return std::string(1, token.selector);
    case RegisterRole::VECTOR_HALF:
    case RegisterRole::INTEGER_HALF:
    case RegisterRole::INTEGER_HALF_LOW_TWO: {
        uint32_t value = 0;
        readHalf(role, token.selector, value);
        return value == 1 ? "H" : "L";
    }
    case RegisterRole::WHOLE:
    case RegisterRole::PAIR: break;
    }
    return std::string();
}

}  // namespace

std::string AsmInstruction::spellingAsRead(size_t position) const {
    const int32_t arg = static_cast<int32_t>(position);
    const RegisterToken& token = readingAt(arg).registerToken;
    bool registerRead = false;
    bool partRead = false;
    RegisterRole partRole = RegisterRole::WHOLE;
    for (const RowField& field : attempt.matched->operandFields) {
        if (field.arg != arg) {
            continue;
        }
        switch (familyOf(field.kind)) {
        case FieldFamily::IMMEDIATE:
            for (const EvaluatedOperand& evaluated : attempt.evaluated) {
                if (evaluated.position == arg) {
                    return std::to_string(static_cast<int32_t>(evaluated.value));
                }
            }
            break;
        case FieldFamily::REGISTER:
            if (traitsOf(field.kind).describesEarlierOperand) {
                partRead = true;
                partRole = registerKindOf(field.kind).role;
            } else {
                registerRead = true;
            }
            break;
        case FieldFamily::KEYWORD:
            if (field.kind == FieldKind::SPECIAL_REGISTER) {
                // By the name the platform gives the stored index; a name
                // written so already is the same text to the analyzer,
                // which reads operands upper-cased.
                const uint64_t index = storedBits(field);
                const AsmPlatform* target = platform();
                if (target != nullptr && target->specialRegisterNames != nullptr &&
                    index < target->specialRegisterCount) {
                    return std::string(target->specialRegisterNames[index]);
                }
            }
            break;
        default: break;
        }
    }
    if (!registerRead || token.letter == 0) {
        return std::string();
    }
    if (tablesReadAsWritten(token) && !(partRead && partReadOtherwise(token, partRole))) {
        return std::string();
    }
    std::string spelled(1, token.letter);
    spelled += std::to_string(token.number);
    if (token.pointed()) {
        spelled += '.';
        if (partRead) {
            spelled += partAsRead(token, partRole);
        } else {
            // No field reads the part: it goes on as written.
            const std::string_view written = registerTokenText(operandView(position));
            spelled += written.substr(written.find('.') + 1);
        }
    }
    return spelled;
}

void AsmInstruction::respellOperandsAsRead() {
    respelled = false;
    respelledText.clear();
    respelledBounds.clear();
    for (size_t position = 0; position < operandBounds.size(); ++position) {
        const std::string spelling = spellingAsRead(position);
        respelled |= !spelling.empty();
        const std::string_view text = spelling.empty() ? operandView(position) : std::string_view(spelling);
        respelledBounds.push_back(
            {static_cast<uint32_t>(respelledText.size()), static_cast<uint32_t>(text.size())});
        respelledText += text;
    }
}

#include "assembler/operand_encoders.h"

#include <cctype>

// Operands are ASCII (the reader refuses other bytes outside strings), so a
// plain letter shift does what toupper does, without a call per byte.
std::string upperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

#include "common/register_token.h"

#include <string>

#include "common/numbers.h"

RegisterToken parseRegisterTokenInGeneral(std::string_view text) {
    const std::string_view whole = registerTokenText(text);
    const size_t point = whole.find('.');
    const std::string numberText(whole.substr(1, point == std::string_view::npos ? std::string_view::npos : point - 1));
    uint32_t number = 0;
    if (numberText.empty() || parseDecimal(numberText, number) != numberText.size() || number > 31) {
        return {};
    }
    RegisterToken token;
    token.letter = static_cast<char>(text[0] & ~0x20);
    token.number = static_cast<uint8_t>(number);
    if (point == std::string_view::npos) {
        token.written = whole.size() == text.size() ? RegisterToken::WHOLE_TEXT : 0;
        return token;
    }
    if (!readRegisterSelector(text, point, token)) {
        return {};
    }
    return token;
}

bool readSelectorInGeneral(std::string_view text, size_t first, RegisterToken& token) {
    size_t end = first;
    while (end < text.size() && !endsRegisterToken(text[end])) {
        ++end;
    }
    if (end == text.size()) {
        token.written |= RegisterToken::WHOLE_TEXT;
    }
    while (token.selectorDigits < 2 && isDecimalDigit(text[first + token.selectorDigits])) {
        ++token.selectorDigits;
    }
    std::string selector(text.substr(first, end - first));
    for (char& character : selector) {
        character = upperCaseLetter(character);
    }
    // The whole selector is the number, an integer: "V3.5h", "V3.0x",
    // "V3.0.0" and "V3.0x100000005" name no part of the register, and
    // "V3.0x5" names part 5, never the part its leading digits would.
    // A sign after a binary prefix is the number's sign as one before it
    // is: such a part begins with no digit of its own ("V3.0b+1" reads as
    // "V3.+0b1").
    if (isSignAfterBinaryPrefix(selector, 2)) {
        token.selectorDigits = 0;
    }
    const uint32_t LARGEST_PART = 15;
    uint32_t value = 0;
    if (readWholeNumber(selector, value) != NumberReading::NUMBER || isFloatLiteral(selector) || value > LARGEST_PART) {
        return false;
    }
    token.selectorNumber = static_cast<uint8_t>(value);
    return true;
}

#include "common/register_token.h"

#include <string>

#include "common/numbers.h"

bool selectorIsSmallNumber(std::string_view selector) {
    std::string upper(selector);
    for (char& character : upper) {
        if (character >= 'a' && character <= 'z') {
            character = static_cast<char>(character - 'a' + 'A');
        }
    }
    uint32_t value = 0;
    return parseNumber(upper, value) && value <= 15;
}

RegisterToken parseRegisterTokenAfterSign(std::string_view text) {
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

#include "common/symbol_expression.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/tokenizer.h"

namespace {

// The blank and the white space bytes '\t' to '\r'.
bool isTrimmedSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One flag per byte value: every byte of an operand is tested, some of them
// several times.
struct ByteSet {
    bool flags[256] = {};
    bool operator()(char c) const { return flags[static_cast<unsigned char>(c)]; }
};

constexpr ByteSet byteSetOf(std::string_view bytes) {
    ByteSet set;
    for (char c : bytes) set.flags[static_cast<unsigned char>(c)] = true;
    return set;
}

// The delimiters and the given bytes.
constexpr ByteSet delimitersAnd(std::string_view bytes) {
    ByteSet set = byteSetOf(bytes);
    for (unsigned i = 0; i < 256; ++i) set.flags[i] = set.flags[i] || delimiterTable.flags[i];
    return set;
}

constexpr ByteSet operatorBytes() {
    ByteSet set = delimitersAnd("^");
    for (char separator : {' ', ',', ';', '\0'}) set.flags[static_cast<unsigned char>(separator)] = false;
    return set;
}

// The delimiters other than the separators, and '^'.
constexpr ByteSet OPERATOR_BYTES = operatorBytes();
// The bytes no symbol name holds: the delimiters, quotes, ':' and the tab.
constexpr ByteSet NON_NAME_BYTES = delimitersAnd("\"':\t");
// The bytes of a term made of digits, brackets and operators only.
constexpr ByteSet ARITHMETIC_BYTES = byteSetOf("()+-*/, 0123456789");

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isTrimmedSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isTrimmedSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool startsWithHexPrefix(std::string_view word) {
    return word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
}

// The first of the signs at or after `from` that joins two terms: a binary
// number's own sign ("0b-4") joins none.
size_t findJoiningSign(std::string_view text, std::string_view signs, size_t from = 0) {
    size_t at = text.find_first_of(signs, from);
    while (at != std::string_view::npos && isSignAfterBinaryPrefix(text, at)) at = text.find_first_of(signs, at + 1);
    return at;
}

bool isSignCharacter(char c) { return c == '+' || c == '-'; }

// The terms of an expression, trimmed, each with the sign that joins it to
// the one before (0 for the first): take(sign, term) until it returns
// false; true when every term was taken. A sign written first in a term
// after a sign, blanks before it allowed, is the term's own ("sym+-4",
// "sym - -4"), and so is a binary number's sign after its prefix
// ("0b-100"); a sign that begins the text joins an empty first term.
template <class Take>
bool forEachJoinedTerm(std::string_view expression, Take&& take) {
    char sign = 0;
    size_t begin = 0;
    for (;;) {
        while (begin < expression.size() && isTrimmedSpace(expression[begin])) ++begin;
        const bool ownSign = sign != 0 && begin < expression.size() && isSignCharacter(expression[begin]);
        const size_t from = ownSign ? begin + 1 : begin;
        const size_t end = std::min(findJoiningSign(expression, "+-", from), expression.size());
        if (!take(sign, trimmed(expression.substr(begin, end - begin)))) return false;
        if (end == expression.size()) return true;
        sign = expression[end];
        begin = end + 1;
    }
}

// Whether the text is a whole integer past 32 bits ("4294967296"), which
// no place stores.
bool isPast32Bits(std::string_view term) {
    uint32_t ignored = 0;
    return readWholeNumber(std::string(term), ignored) == NumberReading::OUT_OF_RANGE;
}

// A name first, then whole numbers each added or taken away and at most one
// other name taken away, blanks allowed around each sign: "sym", "sym+4",
// "sym -4 -4", "sym+-4" (a SYMBOL), "e-s", "e - s - 4", "e-4-s", "e+4-s"
// (a DIFFERENCE). A term taken away that reads both as a name and as a
// number (".5") is the name taken away unless another name is (".5-.6",
// "e-.5-s" as e-s-0.5). The numbers are summed with their signs, and the
// sum must lie where one number may (so that "sym+4294967295+1" is refused
// as "sym+4294967296" is, never stored as sym+0). False when the text is no
// such form; the first fault in its numbers is then noted, while the text
// still begins with a name and holds no other fault.
bool readNameWithNumbers(std::string_view text, SymbolExpression& reading) {
    const std::string_view written = trimmed(text);
    std::string_view name;
    std::string_view subtrahend;
    std::string_view nameOrNumber;
    // Each number is below 2^32 in magnitude: the sum could overflow only
    // past 2^31 of them, a text of many gigabytes.
    int64_t sum = 0;
    int64_t nameOrNumberValue = 0;
    bool readable = true;
    auto fault = [&](NumberFault why, std::string_view what) {
        reading.numberFault = why;
        reading.faultyNumber = what;
        return false;
    };
    const bool walked = forEachJoinedTerm(written, [&](char sign, std::string_view term) {
        int64_t value = 0;
        if (sign == 0) {
            name = term;
            readable = isSymbolName(term);
        } else if (readLoneNumber(term, value)) {
            if (sign == '-' && nameOrNumber.empty() && isSymbolName(term)) {
                nameOrNumber = term;
                nameOrNumberValue = -value;
            } else {
                sum += sign == '+' ? value : -value;
            }
        } else if (sign == '-' && isSymbolName(term)) {
            if (!subtrahend.empty()) readable = false;
            subtrahend = term;
        } else if (!readable) {
            return false;
        } else if (term.empty() || term == "+" || term == "-") {
            return fault(NumberFault::NO_NUMBER_AFTER_SIGN, written);
        } else if (sign == '+' || isPast32Bits(term)) {
            // Only a number is added; what is taken away may be meant as a
            // name, and is a bad number only when it is a number too large.
            return fault(NumberFault::TERM, term);
        } else {
            readable = false;
        }
        return true;
    });
    if (!walked || !readable) return false;
    if (subtrahend.empty()) subtrahend = nameOrNumber;
    else sum += nameOrNumberValue;
    if (!withinNumberMagnitude(sum)) return fault(NumberFault::SUM_OUT_OF_RANGE, written);
    reading.kind = subtrahend.empty() ? SymbolExpressionKind::SYMBOL : SymbolExpressionKind::DIFFERENCE;
    reading.name = name;
    reading.subtrahend = subtrahend;
    reading.addend = static_cast<uint32_t>(sum);
    return true;
}

// A number, a '+' and the name, written without blanks around the '+'.
bool readNumberFirst(std::string_view text, SymbolExpression& reading) {
    const size_t plus = findJoiningSign(text, "+");
    int64_t value = 0;
    if (plus == std::string_view::npos || !readLoneNumber(text.substr(0, plus), value) ||
        !isSymbolName(text.substr(plus + 1))) {
        return false;
    }
    reading.kind = SymbolExpressionKind::SYMBOL;
    reading.name = text.substr(plus + 1);
    reading.addend = static_cast<uint32_t>(value);
    reading.numberFirst = true;
    return true;
}

// Whether a term that is no number is made only of digits, brackets,
// operators, commas and blanks, as "(4)" or "2*3": a term no name is.
bool isArithmeticTerm(std::string_view term) {
    for (char c : term)
        if (!ARITHMETIC_BYTES(c)) return false;
    return true;
}

// The names and numbers of a list, counted term by term.
class TermList {
public:
    // False once the list can stand for no expression over names: after a
    // term of digits and operators, or a third name, the rest need not be
    // read.
    bool add(std::string_view term) {
        if (term.empty()) return true;
        uint32_t value = 0;
        if (mayBeginNumber(term[0]) && parseNumber(std::string(term), value)) {
            number = true;
            return true;
        }
        if (isArithmeticTerm(term) || names == 2) return false;
        ++names;
        return true;
    }

    void finish(SymbolExpression& reading) const {
        if (names != 2 && (names != 1 || !number)) return;
        reading.terms = names == 2 ? SymbolTerms::TWO_NAMES : SymbolTerms::NAME_AND_NUMBERS;
    }

private:
    int names = 0;
    bool number = false;
};

// The text as a list of terms.
void readTerms(std::string_view text, SymbolExpression& reading) {
    static const TokenSeparator TERM_SEPARATOR{"+-, ", TOKEN_MODE_QUOTE_AWARE};
    TermList list;
    // Nearly every operand holds no blank, comma or quote: its terms are what
    // stands between its signs, read without the splitter's set-up.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == ',' || c == '"'; })) {
        if (forEachSignedTerm(text, [&](size_t begin, size_t end) { return list.add(text.substr(begin, end - begin)); }))
            list.finish(reading);
        return;
    }
    for (TokenIterator it(text, TERM_SEPARATOR); !it.exhausted(); ++it)
        if (!list.add(it.tokenView())) return;
    list.finish(reading);
}

// A difference of two addresses as written: the two sides of the first '-'.
void readMinusSides(std::string_view text, SymbolExpression& reading) {
    const size_t minus = text.find('-');
    reading.beforeMinus = trimmed(text.substr(0, minus));
    if (minus == std::string_view::npos) return;
    const size_t after = text.find_first_not_of(" -", minus);
    if (after == std::string_view::npos) return;
    reading.afterMinus = trimmed(text.substr(after));
    reading.afterMinusWritten = true;
}

}  // namespace

bool isOperatorCharacter(char c) { return OPERATOR_BYTES(c); }

bool isSymbolName(std::string_view text) {
    if (text.empty() || text == "." || (text[0] >= '0' && text[0] <= '9')) return false;
    for (char c : text)
        if (NON_NAME_BYTES(c)) return false;
    return true;
}

bool holdsOperator(std::string_view word) {
    const bool hex = startsWithHexPrefix(word);
    for (size_t i = 1; i < word.size(); ++i) {
        const char c = word[i];
        if (std::string_view("+-*/%<>=!~&|^()").find(c) == std::string_view::npos) continue;
        const bool exponentSign = (c == '+' || c == '-') && !hex && (word[i - 1] == 'e' || word[i - 1] == 'E');
        if (!exponentSign && !isSignAfterBinaryPrefix(word, i)) return true;
    }
    return false;
}

bool readLoneNumber(std::string_view text, int64_t& value) {
    if (text.empty() || text.find(' ', 1) != std::string_view::npos ||
        findJoiningSign(text, "+-", 1) != std::string_view::npos || holdsOperator(text)) {
        return false;
    }
    return parseSignedNumber(std::string(text), value, NumberSpan::WHOLE);
}

bool operatorJoinsName(std::string_view text) {
    // Nearly every operand holds no operator: it is answered without
    // looking at its terms.
    size_t at = 0;
    while (at < text.size() && !isOperatorCharacter(text[at])) ++at;
    if (at == text.size()) return false;
    size_t termStart = 0;
    for (; at <= text.size(); ++at) {
        if (at < text.size() && !isOperatorCharacter(text[at])) continue;
        if (isSymbolName(text.substr(termStart, at - termStart))) return true;
        termStart = at + 1;
    }
    return false;
}

SymbolExpression symbolExpressionOf(std::string_view text) {
    SymbolExpression reading;
    readTerms(text, reading);
    if (reading.terms == SymbolTerms::TWO_NAMES) readMinusSides(text, reading);
    reading.operatorJoinsName = operatorJoinsName(text);
    if (readNameWithNumbers(text, reading) || readNumberFirst(text, reading))
        return reading;
    // A name that none of the forms takes is joined by an operator to
    // something, or stands alone among characters no name holds.
    reading.kind = reading.operatorJoinsName || isSymbolName(text) ? SymbolExpressionKind::OTHER
                                                                   : SymbolExpressionKind::CONSTANT;
    return reading;
}

#pragma once
// What an operand or data expression is, read in one place for everyone who
// takes one: a constant (no name in it), a symbol alone or with numbers
// added or taken away, the difference of two symbols, or something else.
// Data words, instruction immediates and branch fields each decide from the
// reading what they store, relocate or refuse, and so do the symbol
// declarations, the sizes, the string lists and the object writer from the
// same text read as a list of terms; the reading itself reports nothing.

#include <cstdint>
#include <string>
#include <string_view>

enum class SymbolExpressionKind : uint8_t {
    CONSTANT,    // no name in it: a number, or numbers joined by operators
    // A name with whole numbers added or taken away after it: "sym",
    // "sym+4", "sym-2", "sym+-4", "sym -4 -4"; and "4+sym" (numberFirst).
    SYMBOL,
    // One name minus another, with whole numbers added or taken away after
    // the first name: "a-b", "a-b+4", "a-b-4", "a-4-b".
    DIFFERENCE,
    // Names joined any other way: "sym*2", "(sym)", "a-b-c", "sym+"; and a
    // name whose numbers sum past what one number holds ("sym+4294967295+1").
    OTHER,
};

// The same text read as a list of terms, split at '+', '-', ',' and blanks
// with a quoted string as one term. A declared name that reads as two names
// is one of the assembler's own symbols, and an own symbol that reads as
// either form must have every signed term (forEachSignedTerm) that is no
// number name a defined symbol when the object is written; a size that
// reads as two names and is no DIFFERENCE is taken as the two sides of its
// first '-'; a string list that reads as either form stands for its first
// string.
enum class SymbolTerms : uint8_t {
    // No name; a name alone; three names or more; or a term of digits,
    // brackets and operators only ("(4)", "2*3"), which no name is.
    NEITHER,
    NAME_AND_NUMBERS,  // one name and at least one number: "sym+4", "4+sym+8"
    TWO_NAMES,         // "a-b", "a-b+4", and also "a+b" and "a, b"
};

// Why a text that begins with a name is no name with numbers, when the
// fault is in its numbers; the refusal names `faultyNumber` as written.
enum class NumberFault : uint8_t {
    NONE,
    // A term after a '+' is no number ("x" of "sym+x", "4abc" of
    // "sym+4abc"), or a term after either sign is an integer past 32 bits
    // ("4294967296" of "sym-4294967296"). faultyNumber is the term.
    TERM,
    // A sign with no number after it: "sym+", "e-s-", "sym+-". faultyNumber
    // is the whole text.
    NO_NUMBER_AFTER_SIGN,
    // The numbers added and taken away sum past what one number may hold
    // ("sym+4294967295+1", "sym-2147483648-2147483649"). faultyNumber is the
    // whole text.
    SUM_OUT_OF_RANGE,
};

// The reading's views point into the text it was read from and live no
// longer than that text.
struct SymbolExpression {
    SymbolExpressionKind kind = SymbolExpressionKind::OTHER;
    std::string_view name;        // SYMBOL: the symbol; DIFFERENCE: the name taken away from
    std::string_view subtrahend;  // DIFFERENCE: the name taken away
    // SYMBOL: the number added (two's complement when taken away);
    // DIFFERENCE: the sum of the numbers added and taken away (0 when none).
    // The sum lies within what one number may hold (withinNumberMagnitude).
    uint32_t addend = 0;
    // A SYMBOL written with its number first ("4+sym"), which only a reader
    // that allows it takes.
    bool numberFirst = false;
    // Read name first, the first fault in its numbers (the text is then no
    // SYMBOL nor DIFFERENCE); NONE for a text that begins with no name
    // ("4+sym", "-4+sym") or fails otherwise ("e-s-t", "sym*2").
    NumberFault numberFault = NumberFault::NONE;
    std::string_view faultyNumber;
    // An operator joins a name to something ("lab+4", "4+lab", "-lab",
    // "lab*2", "(lab)"), as opposed to a name alone or numbers alone. The
    // terms between operators are taken as written, so a blank beside an
    // operator keeps its term from being a name: instruction operands,
    // which hold no blanks, are what this is asked of.
    bool operatorJoinsName = false;

    SymbolTerms terms = SymbolTerms::NEITHER;
    // TWO_NAMES, the sides of a difference of two addresses: the text before
    // the first '-' (the whole text when there is none), and the text after
    // it past any further '-' and blanks, each trimmed. afterMinusWritten is
    // false when nothing but '-' and blanks follows (or there is no '-').
    std::string_view beforeMinus;
    std::string_view afterMinus;
    bool afterMinusWritten = false;
};

// Reads the text (blanks around it and around its parts are allowed).
SymbolExpression symbolExpressionOf(std::string_view text);

// The terms of a text between its signs ('+' and '-'), in order and as
// written: take(begin, end) with the offsets of each, until it returns
// false. True when every term was taken. The reading's list of terms walks
// a text that holds no blank, comma or quote this way, and the object
// writer the name of a symbol declared under an expression.
template <class Take>
bool forEachSignedTerm(std::string_view text, Take&& take) {
    size_t termStart = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '+' && text[at] != '-') continue;
        if (!take(termStart, at)) return false;
        termStart = at + 1;
    }
    return take(termStart, text.size());
}

// The operatorJoinsName part of the reading alone, for callers that ask
// every operand and need nothing more.
bool operatorJoinsName(std::string_view text);

// A text that can name a symbol: no blank, operator, quote or colon, and
// not beginning with a digit.
bool isSymbolName(std::string_view text);

// The operators of an expression (a symbol name holds none of them): the
// delimiters other than the separators, and '^'.
bool isOperatorCharacter(char c);

// Whether a word holds an operator after its first character ("2+3",
// "4+sym"); the sign of a decimal exponent ("1e+5") is part of a number.
bool holdsOperator(std::string_view word);

// One number and nothing after it, with its sign kept as parseSignedNumber
// keeps it: a list of words is no number, and "4*2" is no 4.
bool readLoneNumber(std::string_view text, int64_t& value);

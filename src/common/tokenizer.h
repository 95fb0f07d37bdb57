#pragma once
// The one text splitter of the assembler (directive operands, instruction
// operands, macro arguments, value lists) and the predicates that tell what
// kind of statement or name a text is. A blank is the space byte only.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

struct TokenSeparator {
    std::string delimiters;  // the delimiter bytes
    uint32_t mode = 0;       // 0 quote-aware, 1 plain (any value but 1 acts as 0)
};

inline constexpr uint32_t TOKEN_MODE_QUOTE_AWARE = 0;
inline constexpr uint32_t TOKEN_MODE_PLAIN = 1;

// A position in a text it does not own. Exhausted, all positions sit at the
// end of the text and the iterator equals the Tokenizer's end iterator.
class TokenIterator {
public:
    TokenIterator(std::string_view text, const TokenSeparator& separator);
    TokenIterator(const TokenIterator&) = default;
    TokenIterator& operator=(const TokenIterator&) = default;

    TokenIterator& operator++();
    bool operator==(const TokenIterator& other) const;
    bool operator!=(const TokenIterator& other) const { return !(*this == other); }
    std::string operator*() const { return token(); }

    std::string token() const { return std::string(tokenBegin, tokenEnd); }
    std::string_view tokenView() const { return std::string_view(tokenBegin, tokenEnd - tokenBegin); }
    std::string remainder() const;
    // The byte just before the cursor: the delimiter a step consumed, else the last byte passed.
    char lastDelimiter() const;
    bool isQuoted() const;
    bool exhausted() const { return pos == end && tokenBegin == end && cursor == end; }

private:
    friend class Tokenizer;
    struct AtEnd {};
    TokenIterator(std::string_view text, const TokenSeparator& separator, AtEnd);

    // One bit per byte value: a step tests every byte it passes.
    struct DelimiterSet {
        uint64_t bits[4] = {};
        explicit DelimiterSet(std::string_view bytes) {
            for (char c : bytes) {
                const unsigned value = static_cast<unsigned char>(c);
                bits[value >> 6] |= uint64_t(1) << (value & 63);
            }
        }
        bool contains(char c) const {
            const unsigned value = static_cast<unsigned char>(c);
            return (bits[value >> 6] >> (value & 63)) & 1;
        }
        bool operator==(const DelimiterSet&) const = default;
    };

    bool isDelimiterByte(char c) const { return delimiters.contains(c); }
    void step();
    void plainStep(const char* from);
    void quoteAwareStep();
    void exhaust();

    const char* pos;
    const char* end;
    const char* tokenBegin;
    const char* tokenEnd;
    const char* cursor;
    DelimiterSet delimiters;
    uint32_t mode;
};

// Owns a copy of the text; its iterators point into that copy, so a Tokenizer
// is neither copied nor moved.
class Tokenizer {
public:
    Tokenizer(std::string text, const TokenSeparator& separator);
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    const TokenIterator& begin() const { return first; }
    const TokenIterator& end() const { return last; }

private:
    std::string text;
    TokenIterator first;
    TokenIterator last;
};

std::string firstToken(const std::string& text, const TokenSeparator& separator);
std::string restAfterFirstToken(const std::string& text, const TokenSeparator& separator);
std::string firstWord(const std::string& text);
std::string restAfterFirstWord(std::string_view text);
// The same two parts as views into the text, for callers that only look.
std::string_view firstWordView(std::string_view text);
std::string_view restAfterFirstWordView(std::string_view text);

bool isLocalLabelName(const std::string& text);      // ".L" and at least one more byte
bool isInternalSymbolName(const std::string& text);  // ".I" and at least one more byte
bool isLocalOrInternalName(const std::string& text);
// One flag per byte value for isDelimiter.
struct DelimiterTable {
    bool flags[256] = {};
    constexpr DelimiterTable() {
        const char bytes[] = " ,()+-*/%<>=!~&|;}{[]\\";
        for (unsigned i = 0; i + 1 < sizeof bytes; ++i) flags[static_cast<unsigned char>(bytes[i])] = true;
        flags[0] = true;
    }
};
inline constexpr DelimiterTable delimiterTable;

// The operator and punctuation bytes, the blank, and the byte 0 (the end of a
// text counts as a word boundary). Asked for every byte of every word that
// substitution and the parsers look at, hence a table look-up.
inline bool isDelimiter(char c) { return delimiterTable.flags[static_cast<unsigned char>(c)]; }
// Asked of every statement, hence inline: a plain loop beats a search for
// either byte in texts this short.
inline bool holdsBlankOrComma(std::string_view text) {
    for (char c : text)
        if (c == ' ' || c == ',') return true;
    return false;
}

inline bool isLabelDefinition(std::string_view text) {
    return !text.empty() && text.back() == ':' && !holdsBlankOrComma(text);
}

inline bool isDirectiveLine(std::string_view text) {
    if (text.empty() || text[0] != '.') return false;
    // ".L" and ".I" names (with at least one more byte) are labels and symbols.
    if (text.size() >= 3 && (text[1] == 'L' || text[1] == 'I')) return false;
    return text.back() != ':' || holdsBlankOrComma(text);
}
// The quote that closes a string whose opening quote stands just before
// `from` (a backslash takes the byte after it as it is), or `end` when none
// does. A quote is escaped exactly when an odd run of backslashes stands
// before it: the quotes are found by a byte search, not a walk.
inline const char* closingQuote(const char* from, const char* end) {
    for (const char* at = from;;) {
        const void* found = std::memchr(at, '"', static_cast<size_t>(end - at));
        if (found == nullptr) return end;
        const char* const quote = static_cast<const char*>(found);
        const char* run = quote;
        while (run != from && run[-1] == '\\') --run;
        if ((quote - run) % 2 == 0) return quote;
        at = quote + 1;
    }
}
// A text that begins with a double quote, split at the quote that
// closingQuote finds: the string between the quotes as written (escapes not
// decoded) and the text after the closing one. Not closed: `inside` is
// everything after the opening quote and `after` is empty.
struct QuotedSpan {
    std::string_view inside;
    std::string_view after;
    bool closed = false;
};
QuotedSpan splitQuoted(std::string_view text);
// The one rule of a directive's list of operands, separated by commas (and
// blanks): one comma with nothing after it ends the list, as the end of the
// line does; listWithoutEnd takes it off, with the blanks around it. Every
// other comma stands between two items, so a comma first, a second comma
// after one (blanks between or not) or a comma still last leaves an item
// out: listItemLeftOut gives that item's place (0 for the first), or
// NO_ITEM_LEFT_OUT. A comma inside a quoted string is text.
std::string_view listWithoutEnd(std::string_view list);
inline constexpr size_t NO_ITEM_LEFT_OUT = static_cast<size_t>(-1);
size_t listItemLeftOut(std::string_view list);
// The items of a list where a string may stand, as string lists and the
// comment check read a line: blanks and commas separate them, and a double
// quote at an item's start opens a string that closingQuote ends.
extern const TokenSeparator QUOTED_ITEM_SEPARATOR;
bool isQuotedString(const std::string& text);
std::string unquote(const std::string& text);

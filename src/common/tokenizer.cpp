/*
 * Splits text into tokens with an iterator that walks the bytes by pointer, and adds one-shot
 * helpers for first tokens, words, quoted strings and list checks. A step starts at the cursor
 * left by the one before, marks the token's bounds and moves the cursor past the delimiter that
 * ended it. Quote-aware steps fall back to the plain step when no closed string starts there.
 * Iterators and views own no text, so the text must outlive them.
 */
#include "common/tokenizer.h"

#include <cstring>

#include "common/work_count.h"

namespace {

constexpr char kBlank = ' ';
constexpr char kQuote = '"';

const char* skipBlanks(const char* from, const char* end) {
    while (from != end && *from == kBlank)
        ++from;
    return from;
}

}  // namespace

// The first step runs here, so a new iterator already holds its first token. An empty text takes
// no step: its positions all coincide, which makes it equal the end iterator at once.
TokenIterator::TokenIterator(std::string_view text, const TokenSeparator& separator)
    : pos(text.data()),
      end(text.data() + text.size()),
      tokenBegin(pos),
      tokenEnd(end),
      cursor(pos),
      delimiters(separator.delimiters),
      mode(separator.mode) {
    if (!text.empty())
        step();
}

TokenIterator::TokenIterator(std::string_view text, const TokenSeparator& separator, AtEnd)
    : pos(text.data() + text.size()),
      end(pos),
      tokenBegin(pos),
      tokenEnd(pos),
      cursor(pos),
      delimiters(separator.delimiters),
      mode(separator.mode) {}

TokenIterator& TokenIterator::operator++() {
    step();
    return *this;
}

// pos stays at the text's start until exhaust() moves it, so an iterator on a last, empty token
// still differs from the end iterator and a loop visits that token.
bool TokenIterator::operator==(const TokenIterator& other) const {
    return pos == other.pos && end == other.end && tokenBegin == other.tokenBegin &&
           tokenEnd == other.tokenEnd && cursor == other.cursor && mode == other.mode &&
           delimiters == other.delimiters;
}

std::string TokenIterator::remainder() const {
    countWork(WorkKind::TokenBytes, static_cast<uint64_t>(end - cursor));
    return std::string(cursor, end);
}

char TokenIterator::lastDelimiter() const {
    return cursor > pos ? cursor[-1] : '\0';
}

// Quote-aware strings exclude their quotes, so the bytes just outside the token are tested, after
// a bounds check. Plain tokens carry their quotes, and need two bytes so that a lone quote does
// not count.
bool TokenIterator::isQuoted() const {
    if (mode == TOKEN_MODE_PLAIN) {
        return tokenEnd - tokenBegin >= 2 && *tokenBegin == kQuote && tokenEnd[-1] == kQuote;
    }
    return tokenBegin > pos && tokenEnd < end && tokenBegin[-1] == kQuote && *tokenEnd == kQuote;
}

void TokenIterator::step() {
    if (mode == TOKEN_MODE_PLAIN)
        plainStep(cursor);
    else
        quoteAwareStep();
}

void TokenIterator::exhaust() {
    pos = tokenBegin = tokenEnd = cursor = end;
}

void TokenIterator::plainStep(const char* from) {
    if (from == end) {
        // A text that ends with a delimiter other than the blank yields one
        // last, empty token; the step after it finds the token at the end.
        bool endsWithDelimiter = from > pos && from[-1] != kBlank && isDelimiterByte(from[-1]);
        // tokenBegin already at the end means the empty token was given. With comma as a
        // delimiter, "a," yields "a", then an empty token, then is exhausted.
        if (tokenBegin == end || !endsWithDelimiter) {
            exhaust();
            return;
        }
        tokenBegin = tokenEnd = cursor = end;
        return;
    }
    const char* p = skipBlanks(from, end);
    tokenBegin = p;
    while (p != end && !isDelimiterByte(*p))
        ++p;
    tokenEnd = p;
    p = skipBlanks(p, end);
    // At most one delimiter is taken here, after any blanks: split at blanks and commas, "a , b"
    // parts once, while "a,,b" yields an empty token in the middle.
    if (p != end && isDelimiterByte(*p))
        ++p;
    cursor = p;
    countWork(WorkKind::TokenBytes, static_cast<uint64_t>(p - from));
}

void TokenIterator::quoteAwareStep() {
    const char* p = skipBlanks(cursor, end);
    // Only a quote at the token's start opens a string; one further inside is left to the plain
    // step as an ordinary byte.
    if (p != end && *p == kQuote) {
        const char* q = closingQuote(p + 1, end);
        countWork(WorkKind::TokenBytes, static_cast<uint64_t>(q - p));
        if (q != end) {
            tokenBegin = p + 1;
            tokenEnd = q;
            const char* after = skipBlanks(q + 1, end);
            if (after != end && isDelimiterByte(*after))
                ++after;
            cursor = after;
            return;
        }
    }
    // No string here (or one never closed, whose quote is then an ordinary
    // byte): split as in plain mode, from where this step began so that a
    // text of blanks still yields its one empty token.
    plainStep(cursor);
}

const TokenSeparator QUOTED_ITEM_SEPARATOR{" ,", TOKEN_MODE_QUOTE_AWARE};

QuotedSpan splitQuoted(std::string_view text) {
    const char* const begin = text.data() + 1;
    const char* const end = text.data() + text.size();
    const char* const close = closingQuote(begin, end);
    if (close == end) return QuotedSpan{std::string_view(begin, static_cast<size_t>(end - begin)), {}, false};
    return QuotedSpan{std::string_view(begin, static_cast<size_t>(close - begin)),
                      std::string_view(close + 1, static_cast<size_t>(end - close - 1)), true};
}

std::string_view listWithoutEnd(std::string_view list) {
    const size_t last = list.find_last_not_of(kBlank);
    if (last == std::string_view::npos || list[last] != ',') return list;
    // With last at 0, last - 1 would wrap and the search would find the comma again. "a, b , "
    // becomes "a, b", and "," becomes empty.
    const size_t kept = last == 0 ? std::string_view::npos : list.find_last_not_of(kBlank, last - 1);
    return list.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
}

size_t listItemLeftOut(std::string_view list) {
    const char* const end = list.data() + list.size();
    size_t item = 0;
    bool itemSeen = false;
    for (const char* at = list.data(); at != end; ++at) {
        if (*at == kBlank) continue;
        if (*at == ',') {
            if (!itemSeen) return item;
            ++item;
            itemSeen = false;
            continue;
        }
        itemSeen = true;
        if (*at == kQuote) {
            // Commas inside the string are jumped over. An unclosed string runs to the end, and
            // the break keeps the loop's ++at from stepping past it.
            at = closingQuote(at + 1, end);
            if (at == end) break;
        }
    }
    // "a," stops with item 1 and nothing seen, so 1 is returned; a blank list never raises item
    // and leaves nothing out.
    return item > 0 && !itemSeen ? item : NO_ITEM_LEFT_OUT;
}

// Members are built in declaration order, so text holds the moved string before both iterators
// take pointers into it.
Tokenizer::Tokenizer(std::string textToSplit, const TokenSeparator& separator)
    : text(std::move(textToSplit)), first(text, separator), last(text, separator, TokenIterator::AtEnd{}) {}

std::string firstToken(const std::string& text, const TokenSeparator& separator) {
    if (text.empty())
        return std::string();
    return TokenIterator(text, separator).token();
}

std::string restAfterFirstToken(const std::string& text, const TokenSeparator& separator) {
    if (text.empty())
        return std::string();
    std::string rest = TokenIterator(text, separator).remainder();
    // The remainder begins right after the delimiter, so "a, b" still has a blank before "b" here.
    size_t start = rest.find_first_not_of(kBlank);
    return start == std::string::npos ? std::string() : rest.substr(start);
}

// Even an empty word points into the text, because restAfterFirstWordView goes on from where it
// ends.
std::string_view firstWordView(std::string_view text) {
    const char* begin = skipBlanks(text.data(), text.data() + text.size());
    const char* end = text.data() + text.size();
    const char* stop = begin;
    while (stop != end && *stop != kBlank)
        ++stop;
    return std::string_view(begin, static_cast<size_t>(stop - begin));
}

std::string_view restAfterFirstWordView(std::string_view text) {
    const std::string_view word = firstWordView(text);
    const char* end = text.data() + text.size();
    const char* rest = skipBlanks(word.data() + word.size(), end);
    return std::string_view(rest, static_cast<size_t>(end - rest));
}

std::string firstWord(const std::string& text) { return std::string(firstWordView(text)); }

std::string restAfterFirstWord(std::string_view text) { return std::string(restAfterFirstWordView(text)); }

bool isLocalLabelName(const std::string& text) {
    return text.size() >= 3 && text[0] == '.' && text[1] == 'L';
}

bool isInternalSymbolName(const std::string& text) {
    return text.size() >= 3 && text[0] == '.' && text[1] == 'I';
}

bool isLocalOrInternalName(const std::string& text) {
    return isLocalLabelName(text) || isInternalSymbolName(text);
}


bool isQuotedString(const std::string& text) {
    return text.size() >= 2 && text.front() == kQuote && text.back() == kQuote;
}

std::string unquote(const std::string& text) {
    if (!isQuotedString(text))
        return text;
    if (text.size() > 2 && text[text.size() - 2] == '\\')
        return text;
    return text.substr(1, text.size() - 2);
}

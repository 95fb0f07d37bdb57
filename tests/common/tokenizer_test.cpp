/*
 * Checks how a text is cut into tokens at a set of delimiter characters, in a quote-aware and a
 * plain mode, and the helpers around it: first token or word and rest, name and line predicates,
 * unquoting, and directive lists. Most tests walk a table of inputs and stream the input on
 * failure, so the failing row can be found. tokensOf drives begin, ++ and the comparison with end
 * as a caller's loop would; tests on quoting state, last delimiter or remainder step an iterator
 * by hand. One rule runs through the expected values: blanks merge and vanish at the ends, while
 * each other delimiter separates two tokens, even empty ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tokenizer.h"
#include "support/work_growth.h"

namespace {

// Collects the whole walk into a vector, so that a test compares number, order and content of the
// tokens at once.
std::vector<std::string> tokensOf(const std::string& text, const std::string& delimiters, uint32_t mode) {
    Tokenizer tokenizer(text, TokenSeparator{delimiters, mode});
    std::vector<std::string> tokens;
    for (TokenIterator it = tokenizer.begin(); it != tokenizer.end(); ++it) {
        tokens.push_back(it.token());
        // Tested after the push, so a runaway walk returns 1001 tokens, which no expected list
        // here matches.
        if (tokens.size() > 1000)
            break;  // a walk that never ends is a failure, not a hang
    }
    return tokens;
}

struct SplitCase {
    const char* text;
    std::vector<std::string> tokens;
};

// Blanks around a comma belong to that comma: "a, b ,c" gives three tokens, not five. Two commas
// enclose an empty token, and a comma at either end leaves one there, but a blank at either end
// does not. Text of blanks alone still yields one empty token, whereas empty text yields none.
static const SplitCase blankCommaCases[] = {
    {"", {}},
    {"   ", {""}},
    {"a, b ,c", {"a", "b", "c"}},
    {"a,,b", {"a", "", "b"}},
    {",a", {"", "a"}},
    {"a,", {"a", ""}},
    {"a, ", {"a", ""}},
    {"a ", {"a"}},
    {"a  b", {"a", "b"}},
    {" a", {"a"}},
};

// The parameter is the token mode. The texts of these tests hold no quotes, so both modes must
// give the same tokens.
class TokenizerBothModes : public ::testing::TestWithParam<uint32_t> {};

TEST_P(TokenizerBothModes, BlankAndCommaDelimiters) {
    for (const SplitCase& c : blankCommaCases)
        EXPECT_EQ(tokensOf(c.text, " ,", GetParam()), c.tokens) << '"' << c.text << '"';
}

// Without blank in the delimiter set, the blank before the comma stays in "a b ", yet the one
// after it is still skipped, giving "c" and not " c".
TEST_P(TokenizerBothModes, BlankIsOrdinaryWhenNotADelimiter) {
    EXPECT_EQ(tokensOf("a b , c", ",", GetParam()), (std::vector<std::string>{"a b ", "c"}));
}

// The final '+' opens one more, empty token. In the second text blank is a delimiter too, and the
// blanks after "b" end the walk without adding a token.
TEST_P(TokenizerBothModes, NonBlankDelimiterAtTheEndGivesAnEmptyLastToken) {
    EXPECT_EQ(tokensOf("a+b+", "+", GetParam()), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(tokensOf("a+b  ", "+ ", GetParam()), (std::vector<std::string>{"a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, TokenizerBothModes, ::testing::Values(TOKEN_MODE_QUOTE_AWARE, TOKEN_MODE_PLAIN));

// The comma and blank inside the quotes do not cut, and the blank, comma and blank after the
// closing quote count as one separator. As token() drops the quotes, isQuoted() is what still
// tells "x, y" from an unquoted token.
TEST(Tokenizer, QuotedTokenKeepsItsDelimiters) {
    const std::string text = "\"x, y\" , z";
    Tokenizer tokenizer(text, TokenSeparator{" ,", TOKEN_MODE_QUOTE_AWARE});
    TokenIterator it = tokenizer.begin();
    ASSERT_TRUE(it != tokenizer.end());
    EXPECT_EQ(it.token(), "x, y");
    EXPECT_TRUE(it.isQuoted());
    ++it;
    ASSERT_TRUE(it != tokenizer.end());
    EXPECT_EQ(it.token(), "z");
    EXPECT_FALSE(it.isQuoted());
    ++it;
    EXPECT_FALSE(it != tokenizer.end());
}

TEST(Tokenizer, QuotedTokenWithEscapes) {
    // An escaped quote does not end the string; escapes stay as written.
    EXPECT_EQ(tokensOf("\"a\\\"b\",c", " ,", TOKEN_MODE_QUOTE_AWARE), (std::vector<std::string>{"a\\\"b", "c"}));
    // After the C++ escapes are resolved the text is a quote, a, two backslashes, a quote: an even
    // run, so that quote closes and the comma separates.
    EXPECT_EQ(tokensOf("\"a\\\\\",c", " ,", TOKEN_MODE_QUOTE_AWARE), (std::vector<std::string>{"a\\\\", "c"}));
    // A quote is escaped by an odd run of backslashes before it, also a run
    // that begins the string, and closes the string after an even one.
    EXPECT_EQ(tokensOf("\"a\\\\\\\"b\",c", " ,", TOKEN_MODE_QUOTE_AWARE),
              (std::vector<std::string>{"a\\\\\\\"b", "c"}));
    // Four backslashes before the quote, again an even run, so the string closes there; the three
    // in the case above leave it open.
    EXPECT_EQ(tokensOf("\"a\\\\\\\\\",c", " ,", TOKEN_MODE_QUOTE_AWARE),
              (std::vector<std::string>{"a\\\\\\\\", "c"}));
    // A single backslash right after the opening quote: the run has length one, so the second
    // quote is text and the third one closes.
    EXPECT_EQ(tokensOf("\"\\\"x\" y", " ,", TOKEN_MODE_QUOTE_AWARE), (std::vector<std::string>{"\\\"x", "y"}));
    // The same place with two backslashes: the run is even and the very next quote closes.
    EXPECT_EQ(tokensOf("\"\\\\\" y", " ,", TOKEN_MODE_QUOTE_AWARE), (std::vector<std::string>{"\\\\", "y"}));
    // The closing quote directly follows an escaped one. Its own run of backslashes is zero long,
    // so it closes although a backslash stands two bytes before it.
    EXPECT_EQ(tokensOf("\"a\\\"b\\\"\" c", " ,", TOKEN_MODE_QUOTE_AWARE),
              (std::vector<std::string>{"a\\\"b\\\"", "c"}));
    // Text right after the closing quote starts the next token.
    EXPECT_EQ(tokensOf("\"ab\"cd", " ,", TOKEN_MODE_QUOTE_AWARE), (std::vector<std::string>{"ab", "cd"}));
}

// With no closing quote to be found, the opening one stays in the token and delimiters cut as
// usual, so a stray quote does not swallow the rest of the line.
TEST(Tokenizer, UnclosedQuoteIsAnOrdinaryByte) {
    EXPECT_EQ(tokensOf("\"ab,c", " ,", TOKEN_MODE_QUOTE_AWARE), (std::vector<std::string>{"\"ab", "c"}));
    EXPECT_EQ(tokensOf("\"", " ,", TOKEN_MODE_QUOTE_AWARE), (std::vector<std::string>{"\""}));
}

// Plain mode leaves the quotes in the token and cuts at the comma and blank between them.
TEST(Tokenizer, PlainModeSplitsInsideQuotes) {
    const std::string text = "\"x, y\"";
    Tokenizer tokenizer(text, TokenSeparator{" ,", TOKEN_MODE_PLAIN});
    EXPECT_EQ(tokensOf(text, " ,", TOKEN_MODE_PLAIN), (std::vector<std::string>{"\"x", "y\""}));
    EXPECT_EQ(tokensOf("\"xy\"", " ,", TOKEN_MODE_PLAIN), (std::vector<std::string>{"\"xy\""}));
    // isQuoted() is true here although plain mode has not removed the quotes, so it must not be
    // read as a sign that token() is already stripped.
    TokenIterator whole(std::string_view("\"xy\""), TokenSeparator{" ,", TOKEN_MODE_PLAIN});
    EXPECT_TRUE(whole.isQuoted());
}

// The value 7 takes the quote-aware path: the blank between the quotes does not cut.
TEST(Tokenizer, ModeOtherThanOneIsQuoteAware) {
    EXPECT_EQ(tokensOf("\"a b\" c", " ", 7), (std::vector<std::string>{"a b", "c"}));
}

// remainder() starts behind the delimiter that ended the current token. For the last token no
// delimiter follows, and lastDelimiter() then gives the last byte of the text, 'b', so its value
// alone does not prove that a delimiter was met.
TEST(Tokenizer, LastDelimiterAndRemainder) {
    const std::string text = "a+b";
    TokenIterator it(text, TokenSeparator{"+", TOKEN_MODE_QUOTE_AWARE});
    EXPECT_EQ(it.token(), "a");
    EXPECT_EQ(it.lastDelimiter(), '+');
    EXPECT_EQ(it.remainder(), "b");
    ++it;
    EXPECT_EQ(it.token(), "b");
    EXPECT_EQ(it.lastDelimiter(), 'b');
    EXPECT_EQ(it.remainder(), "");
}

// A loop may compare with end() after any number of steps: further increments change nothing.
// Empty text starts at its end, so a loop over it never runs its body.
TEST(Tokenizer, ExhaustedIteratorEqualsEnd) {
    Tokenizer tokenizer("a", TokenSeparator{" ,", TOKEN_MODE_QUOTE_AWARE});
    TokenIterator it = tokenizer.begin();
    ++it;
    EXPECT_TRUE(it == tokenizer.end());
    EXPECT_TRUE(it.exhausted());
    ++it;  // stepping past the end stays at the end
    EXPECT_TRUE(it == tokenizer.end());
    Tokenizer empty("", TokenSeparator{" ,", TOKEN_MODE_QUOTE_AWARE});
    EXPECT_TRUE(empty.begin() == empty.end());
}

// Each step starts where the one before it ended: thirty-two times the
// tokens pass over thirty-two times the bytes, plain or quoted, where steps
// that copied or searched the rest of the text would pass over a thousand
// times as many.
TEST(Tokenizer, LongTextSplitsInLinearTime) {
    // The second item has a comma inside its quotes, so it also covers the search for the closing
    // quote; both items yield one token each.
    for (const char* item : {"ab,", "\"a,b\","}) {
        auto stepsFor = [item](uint32_t count) {
            std::string text;
            for (uint32_t i = 0; i < count; ++i)
                text += item;
            // Created after the text is built and read once the walk is over, so it brackets the
            // tokenizer's work.
            const WorkTally tally{WorkKind::TokenBytes};
            Tokenizer tokenizer(text, TokenSeparator{" ,;", TOKEN_MODE_QUOTE_AWARE});
            size_t tokens = 0;
            for (TokenIterator it = tokenizer.begin(); it != tokenizer.end(); ++it)
                ++tokens;
            EXPECT_EQ(tokens, count + size_t{1}) << item;  // the trailing comma adds one empty token
            return tally.steps();
        };
        // From 1000 to 32000 items is a factor of 32. The bound of 64 allows twice that, far below
        // the 32 * 32 = 1024 of quadratic growth.
        EXPECT_TRUE(stepsGrowAtMost(64, 1000, 32000, stepsFor)) << item;
    }
}

struct FirstRestCase {
    const char* text;
    const char* first;
    const char* rest;
};

// The rest begins at the next token, past the whole separator, and keeps its own end: "  name,
// value  " gives "name" and "value  ". A quoted first token loses its quotes.
TEST(TokenHelpers, FirstTokenAndRest) {
    static const FirstRestCase cases[] = {
        {"", "", ""},
        {".rept 3", ".rept", "3"},
        {".irp x, 1, 2", ".irp", "x, 1, 2"},
        {"  name,   value  ", "name", "value  "},
        {"\"quoted text\" rest", "quoted text", "rest"},
        {"single", "single", ""},
        {"a;b", "a", "b"},
    };
    const TokenSeparator separator{" ,;", TOKEN_MODE_QUOTE_AWARE};
    for (const FirstRestCase& c : cases) {
        EXPECT_EQ(firstToken(c.text, separator), c.first) << c.text;
        EXPECT_EQ(restAfterFirstToken(c.text, separator), c.rest) << c.text;
    }
}

// Words end at blanks only, so "a,b" stays whole where firstToken would cut it, and a tab is part
// of the word.
TEST(TokenHelpers, FirstWordAndRest) {
    static const FirstRestCase cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {".word 1, 2", ".word", "1, 2"},
        {"  .set   X  1 ", ".set", "X  1 "},
        {"nop", "nop", ""},
        {"a,b c", "a,b", "c"},
        {"word   ", "word", ""},
        {"\tword x", "\tword", "x"},
        {" .loc 1", ".loc", "1"},
    };
    for (const FirstRestCase& c : cases) {
        EXPECT_EQ(firstWord(c.text), c.first) << c.text;
        EXPECT_EQ(restAfterFirstWord(c.text), c.rest) << c.text;
        // The view variants run on the same rows, which keeps them in step with the string ones.
        EXPECT_EQ(firstWordView(c.text), c.first) << c.text;
        EXPECT_EQ(restAfterFirstWordView(c.text), c.rest) << c.text;
    }
}

struct PredicateCase {
    const char* text;
    bool expected;
};

// The prefix alone is not a name: at least one more character must follow ".L" or ".I", and case
// matters.
TEST(TextPredicates, LocalAndInternalNames) {
    static const PredicateCase local[] = {{".L", false}, {".L1", true}, {".Lx_y", true}, {"L1", false}, {".l1", false}, {"", false}};
    for (const PredicateCase& c : local)
        EXPECT_EQ(isLocalLabelName(c.text), c.expected) << c.text;
    static const PredicateCase internal[] = {{".I", false}, {".Ix", true}, {".L1", false}, {"", false}};
    for (const PredicateCase& c : internal)
        EXPECT_EQ(isInternalSymbolName(c.text), c.expected) << c.text;
    EXPECT_TRUE(isLocalOrInternalName(".L1"));
    EXPECT_TRUE(isLocalOrInternalName(".Ix"));
    EXPECT_FALSE(isLocalOrInternalName(".X1"));
}

// The rows fit one rule: a leading '.', no local or internal name, and no label definition. ".x:"
// is a label, but ".x y:" holds a blank and so is a directive; ".L" alone is too short for a local
// name and passes.
TEST(TextPredicates, DirectiveLine) {
    static const PredicateCase cases[] = {
        {".word 1", true}, {".set X 1", true}, {".set x:", true}, {".L1: .word 1", false}, {".loop:", false},
        {"word", false},   {"", false},        {".", true},       {".a", true},           {".I1 x", false},
        {".x:,", true},    {".Lx", false},     {".Ix", false},    {".L", true},        {".I:", false},
        {".Lx y", false},  {".x y:", true},     {".x:", false},
    };
    for (const PredicateCase& c : cases)
        EXPECT_EQ(isDirectiveLine(c.text), c.expected) << c.text;
}

// A final colon makes a label unless a blank or comma occurs before it. A tab or another colon
// does not matter, and a lone colon counts.
TEST(TextPredicates, LabelDefinition) {
    static const PredicateCase cases[] = {{"start:", true}, {"a b:", false}, {"a,b:", false}, {"", false}, {":", true}, {"start", false},
                                             {"a:b:", true}, {"a\t:", true}, {"a :", false}};
    for (const PredicateCase& c : cases)
        EXPECT_EQ(isLabelDefinition(c.text), c.expected) << c.text;
}

TEST(TextPredicates, Delimiters) {
    for (char c : std::string(" ,()+-*/%<>=!~&|;}{[]\\"))
        EXPECT_TRUE(isDelimiter(c)) << c;
    // Checked apart from the loop because a string built from a literal stops at its first zero
    // byte.
    EXPECT_TRUE(isDelimiter('\0'));
    for (char c : std::string("aZ09_.:\"'#$@\t"))
        EXPECT_FALSE(isDelimiter(c)) << c;
}

// One quote cannot both open and close, so at least two are needed. unquote returns its input
// unchanged when the last quote is escaped, and otherwise removes just the outer pair, leaving a
// quote in the middle alone.
TEST(TextPredicates, QuotedStringAndUnquote) {
    EXPECT_TRUE(isQuotedString("\"\""));
    EXPECT_TRUE(isQuotedString("\"abc\""));
    EXPECT_FALSE(isQuotedString("\""));
    EXPECT_FALSE(isQuotedString("\"abc"));
    struct Case {
        const char* text;
        const char* expected;
    };
    static const Case cases[] = {
        {"\"abc\"", "abc"}, {"\"\"", ""}, {"\"ab\\\"", "\"ab\\\""}, {"\"abc", "\"abc"}, {"abc", "abc"}, {"\"", "\""},
        {"\"a\"b\"", "a\"b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unquote(c.text), c.expected) << c.text;
}

}  // namespace

namespace {

// A directive's list: one comma ends it, any other item left out is found
// at its place; a comma inside a string is text.
struct ListCase {
    const char* list;
    const char* withoutEnd;
    // Zero-based place of the empty item, counted after the end comma is gone.
    size_t itemLeftOut;
};

// One comma is forgiven at the end, together with the blanks around it: "a,," becomes "a,", whose
// item 1 is empty. A lone comma becomes an empty list with nothing left out. In the unclosed
// string the last comma is still removed, but the one that remains counts as string text.
const ListCase LIST_CASES[] = {
    {"", "", NO_ITEM_LEFT_OUT},
    {"a", "a", NO_ITEM_LEFT_OUT},
    {"a, b", "a, b", NO_ITEM_LEFT_OUT},
    {"a b", "a b", NO_ITEM_LEFT_OUT},
    {"a,", "a", NO_ITEM_LEFT_OUT},
    {"a, b ,  ", "a, b", NO_ITEM_LEFT_OUT},
    {",", "", NO_ITEM_LEFT_OUT},
    {"a,,", "a,", 1},
    {"a, ,", "a,", 1},
    {",a", ",a", 0},
    {" , a", " , a", 0},
    {"a,,b", "a,,b", 1},
    {"a, b, , c", "a, b, , c", 2},
    {"\"x,,y\", b", "\"x,,y\", b", NO_ITEM_LEFT_OUT},
    {"\"x\\\",\", ,b", "\"x\\\",\", ,b", 1},
    {"\"never closed,,", "\"never closed,", NO_ITEM_LEFT_OUT},
};

class DirectiveList : public ::testing::TestWithParam<ListCase> {};

TEST_P(DirectiveList, EndsAtOneCommaAndFindsTheItemLeftOut) {
    const ListCase& c = GetParam();
    EXPECT_EQ(listWithoutEnd(c.list), c.withoutEnd) << c.list;
    // The end must come off first: listItemLeftOut given "a," reports item 1, as the "a,," row
    // shows, so a permitted final comma would otherwise look like a missing item.
    EXPECT_EQ(listItemLeftOut(listWithoutEnd(c.list)), c.itemLeftOut) << c.list;
}

INSTANTIATE_TEST_SUITE_P(Lists, DirectiveList, ::testing::ValuesIn(LIST_CASES));

// The inside keeps its escapes as written, and what follows the closing quote keeps its leading
// blank. Without a closing quote everything past the opening one is inside and nothing comes
// after.
TEST(SplitQuoted, EndsAtTheClosingQuote) {
    const QuotedSpan plain = splitQuoted("\"a.s\" junk");
    EXPECT_TRUE(plain.closed);
    EXPECT_EQ(plain.inside, "a.s");
    EXPECT_EQ(plain.after, " junk");
    const QuotedSpan escaped = splitQuoted("\"a\\\"b\"");
    EXPECT_TRUE(escaped.closed);
    EXPECT_EQ(escaped.inside, "a\\\"b");
    EXPECT_EQ(escaped.after, "");
    const QuotedSpan open = splitQuoted("\"a.s\\\"");
    EXPECT_FALSE(open.closed);
    EXPECT_EQ(open.inside, "a.s\\\"");
    EXPECT_EQ(open.after, "");
}

}  // namespace

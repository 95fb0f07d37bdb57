/*
 * Checks how raw source bytes become statements, from the filter for one line, through the reader
 * that takes files in blocks, to the storage that keeps the texts. Small cases compare with
 * written-out results; block, scan and random cases compare the reader with a simple model that
 * splits the same content with readLine and filters line by line. The link between lines is
 * SourceFile::commentState, which carries an open block comment onward, so a model must feed its
 * lines in order through one SourceFile. Random tests use fixed seeds, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <random>
#include <sstream>

#include "preprocessor/source_file.h"
#include "support/line_reader.h"
#include "preprocessor_fixture.h"

struct LineFilterCase {
    const char* input;
    const char* expected;
};

// Input and output start at the same address, so the filter writes over the line it reads; the
// line is taken by value to leave the caller's text alone. The filter reports the end of the
// result through newEnd, and the bytes after it are leftovers.
static std::string filterOneLine(SourceFile& source, std::string line) {
    char* first = line.data();
    char* newEnd = first;
    filterSourceLine(source, newEnd, first, first + line.size(), first);
    return std::string(first, newEnd);
}

class LineFilterTest : public ::testing::TestWithParam<LineFilterCase> {};

TEST_P(LineFilterTest, FiltersOneLine) {
    SourceFile source("t.s");
    EXPECT_EQ(filterOneLine(source, GetParam().input), GetParam().expected) << "input: " << GetParam().input;
    EXPECT_EQ(source.commentState, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Blanks, LineFilterTest,
    ::testing::Values(LineFilterCase{"  x   y  ", "x y"}, LineFilterCase{"\tx\t\ty", "x y"}, LineFilterCase{"x\v\fy", "x y"},
                      LineFilterCase{"   ", ""}, LineFilterCase{"a, b", "a, b"}));

INSTANTIATE_TEST_SUITE_P(
    Comments, LineFilterTest,
    ::testing::Values(LineFilterCase{"a/*b*/c", "a c"}, LineFilterCase{"a /*b*/c", "a c"}, LineFilterCase{"a/*b*/ c", "a  c"},
                      LineFilterCase{"/* c */abc", "abc"}, LineFilterCase{"/* a **/ b", "b"}, LineFilterCase{"/***/x", "x"},
                      LineFilterCase{"a // c", "a"}, LineFilterCase{"a//b", "a"}, LineFilterCase{"// only", ""},
                      LineFilterCase{"a /* x */ /* y */ b", "a b"}, LineFilterCase{"a; b", "a; b"}));

// A slash that starts no comment stays, and the byte after it is taken as it is: the tab in
// "a/\tb" does not become a space, and the quote in the fourth case opens no string, so the two
// blanks behind it still shrink to one.
INSTANTIATE_TEST_SUITE_P(
    Slashes, LineFilterTest,
    ::testing::Values(LineFilterCase{"x = y /", "x = y /"}, LineFilterCase{"a / b", "a / b"}, LineFilterCase{"a/\tb", "a/\tb"},
                      LineFilterCase{"a/\"b  c", "a/\"b c"}, LineFilterCase{"a/\\ b", "a/\\ b"}));

// Blanks and comment marks inside quotes are kept, even the trailing blanks of a string that is
// never closed. An escaped quote neither closes a string nor, outside one, opens it. Bytes above
// 0x7F pass inside strings and comments.
INSTANTIATE_TEST_SUITE_P(
    Strings, LineFilterTest,
    ::testing::Values(LineFilterCase{"\"a  b\"  c", "\"a  b\" c"}, LineFilterCase{".ascii \"ab  ", ".ascii \"ab  "},
                      LineFilterCase{"\"a//b\" c", "\"a//b\" c"}, LineFilterCase{"\"a/*b\" c", "\"a/*b\" c"},
                      LineFilterCase{"\"a\\\"  b\"  c", "\"a\\\"  b\" c"}, LineFilterCase{"\\\"  x", "\\\" x"},
                      LineFilterCase{"\"caf\xE9\"", "\"caf\xE9\""}, LineFilterCase{"a /* \xE9 */ b", "a b"},
                      LineFilterCase{"a // \xE9", "a"}));

TEST(LineFilterStateTest, BlockCommentContinuesOnTheNextLine) {
    SourceFile source("t.s");
    // The three calls share one SourceFile on purpose: the open comment is remembered only in its
    // commentState, where 4 means that the next line starts inside a block comment.
    EXPECT_EQ(filterOneLine(source, "x /* open"), "x");
    EXPECT_EQ(source.commentState, 4u);
    EXPECT_EQ(filterOneLine(source, "still \xE9 inside"), "");
    EXPECT_EQ(source.commentState, 4u);
    EXPECT_EQ(filterOneLine(source, "*/ .set X 1"), ".set X 1");
    EXPECT_EQ(source.commentState, 0u);
}

TEST(LineFilterStateTest, NonAsciiOutsideCommentsThrowsWithTheByte) {
    // The byte is tried after a blank, after a slash, after a backslash and as the first of the
    // line, since each reaches the filter in a different situation.
    for (const char* text : {"a \xE9", "a/\xE9", "a\\\xE9", "\xE9"}) {
        SourceFile source("t.s");
        try {
            filterOneLine(source, text);
            ADD_FAILURE() << "no exception for " << text;
        } catch (const NonAsciiCharacterException& error) {
            // The code must be the unsigned byte value. Where char is signed, widening it directly
            // would give 0xFFFFFFE9 instead.
            EXPECT_EQ(error.code, 0xE9u);
            EXPECT_STREQ(error.what(), "NonAsciiCharacterException");
        }
    }
}

// A lone carriage return ends a line, so two in a row enclose an empty one, while a carriage
// return with a line feed counts as one end. The last line needs no end.
TEST(ReadLineTest, SplitsAtEveryKindOfLineEnd) {
    std::istringstream in("a\r\rb\r\nc\nd");
    std::vector<std::string> lines;
    for (std::string line; readLine(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b", "c", "d"}));
}

TEST(ReadLineTest, FinalLineEndAddsNoEmptyLine) {
    std::istringstream in("a\n\n");
    std::vector<std::string> lines;
    for (std::string line; readLine(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", ""}));
}

class SourceReaderTest : public PreprocessorFixture {
protected:
    int32_t readOnly(const std::string& name, bool isMainFile = true) {
        source = std::make_unique<SourceFile>(name);
        return readSourceFile(*source, source->lines.end(), name, isMainFile);
    }
};

TEST_F(SourceReaderTest, KeepsPhysicalLineNumbersAndDropsEmptyStatements) {
    writeFile("main.s", "a\r\rb\r\n  // comment only\nc /* x\n y */ d\ne");
    EXPECT_EQ(readOnly("main.s"), 0);
    EXPECT_EQ(locatedLines(), (Lines{"main.s:1:a", "main.s:3:b", "main.s:5:c", "main.s:6:d", "main.s:7:e"}));
    EXPECT_EQ(logged.str(), "");
}

TEST_F(SourceReaderTest, NonAsciiByteStopsTheReadAndKeepsEarlierLines) {
    writeFile("main.s", "first\n\"\xE9 in a string\"\nx = \xE9\nnever read\n");
    EXPECT_EQ(readOnly("main.s"), 1);
    EXPECT_EQ(locatedLines(), (Lines{"main.s:1:first", "main.s:2:\"\xE9 in a string\""}));
    EXPECT_EQ(logLines(),
              (Lines{error("Non-ascii character found outside of comment/string (code: 0xE9)", "main.s", 3)}));
    EXPECT_EQ(Logger::instance().errorCount(), 1);
}

TEST_F(SourceReaderTest, LowControlByteCodePrintsWithTwoDigits) {
    writeFile("main.s", "ok\n\x80");
    EXPECT_EQ(readOnly("main.s"), 1);
    EXPECT_EQ(logLines(),
              (Lines{error("Non-ascii character found outside of comment/string (code: 0x80)", "main.s", 2)}));
}

TEST_F(SourceReaderTest, UnendedBlockCommentIsReportedAfterTheStatementsBeforeIt) {
    writeFile("main.s", "x /* open\nstill open\n");
    EXPECT_EQ(readOnly("main.s"), 1);
    EXPECT_EQ(locatedLines(), (Lines{"main.s:1:x"}));
    EXPECT_EQ(logLines(), (Lines{"corvAsm: ERROR: The ending of the multiline comment was not found."}));
    // The state is reset although the comment never ended; otherwise the next file read into the
    // same SourceFile would start inside a comment and lose its text.
    EXPECT_EQ(source->commentState, 0u);
}

TEST_F(SourceReaderTest, MissingFileReturnsFourAndReportsTheName) {
    EXPECT_EQ(readOnly("missing.s"), 4);
    EXPECT_TRUE(source->lines.empty());
    EXPECT_EQ(logLines(), (Lines{"corvAsm: ERROR: File <missing.s> not found"}));
}

TEST_F(SourceReaderTest, IncludedFileEndingWithEndWarnsWithItsLine) {
    writeFile("inc.s", "a\n.END\n\n\n");
    EXPECT_EQ(readOnly("inc.s", false), 0);
    EXPECT_EQ(logLines(), (Lines{"corvAsm: WARNING 32: .END found in included file inc.s at line 2"}));
    EXPECT_EQ(Logger::instance().warningCount(), 1);
}

TEST_F(SourceReaderTest, MainFileEndingWithEndDoesNotWarn) {
    writeFile("main.s", "a\n.end\n");
    EXPECT_EQ(readOnly("main.s", true), 0);
    EXPECT_EQ(logged.str(), "");
}

TEST_F(SourceReaderTest, InsertsInFrontOfTheGivenLine) {
    writeFile("inc.s", "b\nc\n");
    source = std::make_unique<SourceFile>("main.s");
    source->lines.emplace_back(std::string("a"), 1, "main.s");
    source->lines.emplace_back(std::string("d"), 2, "main.s");
    EXPECT_EQ(readSourceFile(*source, std::next(source->lines.begin()), "inc.s", false), 0);
    EXPECT_EQ(locatedLines(), (Lines{"main.s:1:a", "inc.s:1:b", "inc.s:2:c", "main.s:2:d"}));
}

TEST_F(SourceReaderTest, DashReadsStandardInput) {
    std::istringstream input("  x  \r\ny // c\n");
    // std::cin is pointed at a local stream, so its own buffer must be put back before that stream
    // is destroyed. The result is checked only afterwards, which keeps a failing check from
    // leaving std::cin redirected.
    std::streambuf* saved = std::cin.rdbuf(input.rdbuf());
    const int32_t result = readOnly("-");
    std::cin.rdbuf(saved);
    std::cin.clear();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(locatedLines(), (Lines{"-:1:x", "-:2:y"}));
}

TEST_F(SourceReaderTest, DumpWritesOnlyTheTexts) {
    EXPECT_EQ(preprocessText("  a   b \n\n/* c */ d\n"), "a b\nd\n");
}

// The reader takes a file in blocks of 128 KiB and filters each line where it
// lies in the block; lines that cross a block boundary, and line ends split
// by one, must come out as the one-line-at-a-time reader gives them.
struct BlockBoundaryCase {
    const char* name;
    size_t fillerLength;  // bytes of the first line, which moves the boundary
    const char* tail;     // what follows the first line end
};

class BlockBoundaryTest : public PreprocessorFixture, public ::testing::WithParamInterface<BlockBoundaryCase> {};

// The model the reader is measured against. One SourceFile serves all lines so that block comments
// carry over, and the number is raised before filtering so that lines without a statement still
// count. It does not catch the filter's exception, so the content must have no non-ASCII byte
// outside strings and comments.
static std::vector<std::string> expectedStatements(const std::string& content, const std::string& name) {
    SourceFile model(name);
    std::istringstream in(content);
    std::vector<std::string> statements;
    uint32_t number = 0;
    for (std::string line; readLine(in, line);) {
        ++number;
        const std::string text = filterOneLine(model, line);
        if (!text.empty()) statements.push_back(name + ":" + std::to_string(number) + ":" + text);
    }
    return statements;
}

TEST_P(BlockBoundaryTest, LinesAcrossBlocksReadAsSingleLines) {
    static constexpr size_t BLOCK = 0x20000;
    const BlockBoundaryCase& testCase = GetParam();
    std::string content(testCase.fillerLength, 'x');
    for (size_t i = 7; i < content.size(); i += 11) content[i] = ' ';
    content += testCase.tail;
    // The same pattern once more around the second boundary.
    while (content.size() < BLOCK + testCase.fillerLength) content += "pad line // c\n";
    // The padding loop runs past the target, and this cuts it back so that the second tail starts
    // at BLOCK + fillerLength - 1, one byte earlier in its block than the first. With a filler of
    // 0x20000 the first tail starts at 0x20000, the first byte of a block, and the second at
    // 0x3FFFF, the last byte of one.
    content.resize(BLOCK + testCase.fillerLength - 1, 'y');
    content += testCase.tail;
    writeFile("main.s", content);
    source = std::make_unique<SourceFile>("main.s");
    EXPECT_EQ(readSourceFile(*source, source->lines.end(), "main.s", true), 0);
    EXPECT_EQ(locatedLines(), expectedStatements(content, "main.s"));
    EXPECT_EQ(logged.str(), "");
}

// Filler lengths are chosen by where the tail falls. At 0x20000 - 1 its first byte is the last of
// the first block: a carriage return there is half of a line end if a line feed opens the next
// block, and a whole one if not, so the reader cannot decide before it sees that byte.
INSTANTIATE_TEST_SUITE_P(
    Reader, BlockBoundaryTest,
    ::testing::Values(BlockBoundaryCase{"CrLfSplitByTheBoundary", 0x20000 - 1, "\r\nnext\r\n"},
                      BlockBoundaryCase{"LoneCrEndsTheBlock", 0x20000 - 1, "\rnext\n"},
                      BlockBoundaryCase{"LineFeedStartsTheBlock", 0x20000, "\nnext\n"},
                      BlockBoundaryCase{"LineCrossesTheBoundary", 0x20000 - 5, "abcdefghij\nnext\n"},
                      BlockBoundaryCase{"LineLongerThanABlock", 0x20000 * 2 + 3, "\nnext"},
                      BlockBoundaryCase{"CommentAcrossTheBoundary", 0x20000 - 3, "/* a\n b */ c\n"},
                      BlockBoundaryCase{"LastLineWithoutEnd", 10, "tail"}),
    [](const ::testing::TestParamInfo<BlockBoundaryCase>& info) { return std::string(info.param.name); });

TEST_F(SourceReaderTest, NonAsciiInALineAcrossBlocksIsReportedAtItsLine) {
    std::string content(0x20000 - 4, 'a');
    content += "\nbcdefg\xE9h\nnever\n";
    writeFile("main.s", content);
    EXPECT_EQ(readOnly("main.s"), 1);
    EXPECT_EQ(source->lines.size(), 1u);
    EXPECT_EQ(logLines(),
              (Lines{error("Non-ascii character found outside of comment/string (code: 0xE9)", "main.s", 2)}));
}

// Filtering in place scans plain stretches without the state machine; the
// result must equal filtering into a separate buffer, which always runs it.
TEST(LineFilterStateTest, InPlaceFilteringMatchesFilteringIntoAnotherBuffer) {
    const std::string alphabet = "ab, \t/*\"\\x;.";
    std::mt19937 random(4242);
    for (int round = 0; round < 20000; ++round) {
        std::string line(random() % 24, ' ');
        for (char& byte : line) byte = alphabet[random() % alphabet.size()];
        // Each line is filtered both from a clean start and as if a block comment were still open.
        // The state left behind is compared as well as the text, because a wrong one would spoil
        // only the following line.
        for (uint32_t startState : {COMMENT_STATE_NONE, COMMENT_STATE_BLOCK}) {
            SourceFile inPlace("a.s");
            inPlace.commentState = startState;
            const std::string inPlaceResult = filterOneLine(inPlace, line);

            SourceFile separate("a.s");
            separate.commentState = startState;
            std::string input = line;
            std::string output(line.size() + 1, '\0');
            char* newEnd = nullptr;
            filterSourceLine(separate, newEnd, input.data(), input.data() + input.size(), output.data());
            const std::string separateResult(output.data(), newEnd);

            ASSERT_EQ(inPlaceResult, separateResult) << '[' << line << ']';
            ASSERT_EQ(inPlace.commentState, separate.commentState) << '[' << line << ']';
        }
    }
}

// The plain-text skip passes sixteen bytes at a time where it can; it must
// stop exactly where a byte-by-byte walk over plain runs joined by single
// spaces stops, wherever the byte that ends the stretch falls.
static const char* skipPlainBytewise(const char* from, const char* last) {
    auto plain = [](char byte) {
        const unsigned char code = static_cast<unsigned char>(byte);
        const bool blank = code == 0x20 || (code >= 0x08 && code <= 0x0D);
        return code < 0x80 && !blank && byte != '"' && byte != '/' && byte != '\\';
    };
    // A space is passed only together with a plain byte behind it, hence the step of two. For "ab
    // cd  e" the walk passes the space at 2 and stops at 5, the first of the two spaces, leaving
    // doubled and trailing spaces to the filter. Control bytes such as 0x01 and 0x7F count as
    // plain.
    for (;;) {
        while (from != last && plain(*from)) ++from;
        if (from == last || *from != ' ' || from + 1 == last || !plain(from[1])) return from;
        from += 2;
    }
}

TEST(LineFilterStateTest, PlainTextSkipStopsWhereTheBytewiseWalkStops) {
    // The first 13 characters are the plain ones and the space; the rest holds the bytes that end
    // a stretch, along with control bytes that must not. The 13 used below has to follow any
    // change to the first part.
    const std::string alphabet = std::string("abcdefgh,.I1 ") + " \t\"/\\\x01\x1F\x7F\x80\xFF";
    std::mt19937 random(777);
    for (int round = 0; round < 100000; ++round) {
        std::string text(random() % 70, 'x');
        // Mostly plain text and single spaces, so that long stretches occur.
        for (char& byte : text) byte = alphabet[random() % (random() % 8 == 0 ? alphabet.size() : 13)];
        const size_t start = text.empty() ? 0 : random() % text.size();
        // The skip starts at a plain byte, as the filter calls it.
        if (start == text.size() || !std::isalnum(static_cast<unsigned char>(text[start]))) continue;
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        ASSERT_EQ(skipPlainStatementText(first, last) - text.data(), skipPlainBytewise(first + 1, last) - text.data())
            << '[' << text << "] from " << start;
    }
}

// Lines that the filter leaves as they are are found without it, sixteen
// bytes at a time; every other line must still reach the filter. Both ways
// must give what the filter gives line by line.
struct PlainScanCase {
    const char* name;
    const char* content;
};

class PlainLineScanTest : public PreprocessorFixture, public ::testing::WithParamInterface<PlainScanCase> {};

TEST_P(PlainLineScanTest, GivesWhatTheFilterGives) {
    const std::string content = GetParam().content;
    writeFile("main.s", content);
    source = std::make_unique<SourceFile>("main.s");
    EXPECT_EQ(readSourceFile(*source, source->lines.end(), "main.s", true), 0);
    EXPECT_EQ(locatedLines(), expectedStatements(content, "main.s"));
}

// Several cases turn on the sixteen-byte step. In "0123456789abcde  fghij" the spaces are at
// offsets 15 and 16, so neither chunk alone shows the pair; with a single space at 15 the line is
// unchanged. The middle line of the block comment case looks plain but must give no statement, so
// the scan has to respect commentState.
INSTANTIATE_TEST_SUITE_P(
    Reader, PlainLineScanTest,
    ::testing::Values(PlainScanCase{"LeadingSpace", " abc def\nx\n"},
                      PlainScanCase{"TrailingSpace", "abc def \nx\n"},
                      PlainScanCase{"TrailingSpaceBeforeCrLf", "abc \r\nx\r\n"},
                      PlainScanCase{"DoubleSpaceInsideAChunk", "ab  cd\nx\n"},
                      PlainScanCase{"DoubleSpaceAcrossChunks", "0123456789abcde  fghij\nx\n"},
                      PlainScanCase{"SpaceEndsAChunk", "0123456789abcde fghij\nx\n"},
                      PlainScanCase{"SixteenBytes", "0123456789abcdef\n0123456789abcdef0123456789abcdef\nx"},
                      PlainScanCase{"Tab", "a\tb\nx\n"},
                      PlainScanCase{"QuoteSlashBackslash", "a \"b  c\"\nd / e\nf\\ g\nh // c\n"},
                      PlainScanCase{"BlockCommentOverPlainLines", "a /* b\nplain line\nc */ d\ne\n"},
                      PlainScanCase{"CrLfAndLoneCr", "a b\r\nc d\re f\n\r\ng\n"},
                      PlainScanCase{"EmptyLines", "\n\n\na\n\n"},
                      PlainScanCase{"ControlAndDeleteBytes", "a\x01 b\nc\x7f d\ne\x0b\n"}),
    [](const ::testing::TestParamInfo<PlainScanCase>& info) { return std::string(info.param.name); });

TEST_F(SourceReaderTest, RandomTextReadsAsTheFilterGivesIt) {
    const std::string alphabet = "abc,.  \t\r\n\n\"/*\\;x\x7f";
    std::mt19937 random(777);
    for (int round = 0; round < 40; ++round) {
        std::string content;
        const size_t length = 200 + random() % 3000;
        for (size_t i = 0; i < length; ++i) content += alphabet[random() % alphabet.size()];
        writeFile("main.s", content);
        source = std::make_unique<SourceFile>("main.s");
        // The result is ignored because random text may end inside a block comment, which is an
        // error although the statements before it are kept. The alphabet is pure ASCII, so the
        // filter cannot throw.
        readSourceFile(*source, source->lines.end(), "main.s", true);
        ASSERT_EQ(locatedLines(), expectedStatements(content, "main.s")) << "round " << round;
    }
}

// A plain line is handed out where it lies, a line with a comment or a
// leading blank is filtered first, and a line crossing a block boundary is
// gathered on its own rather than with its block; whichever way it came, the
// statement must view the same text, kept by the file and not by the block.
TEST_F(SourceReaderTest, EqualTextsReadEveryWayGiveTheSameKeptText) {
    std::string content;
    std::vector<std::string> texts;
    for (size_t length = 1; length <= 40; ++length) {
        std::string text;
        // A space is never placed first, last or next to another, so the filter leaves the text
        // unchanged and all three spellings of it must give equal statements.
        for (size_t i = 0; i < length; ++i) text += static_cast<char>(i % 7 == 3 && i + 1 < length ? ' ' : 'a' + i % 26);
        texts.push_back(text);
        content += text + "\n" + text + " // filtered\n\t" + text + "\n";
    }
    // The last text once more across the block boundary.
    content += std::string(0x20000 - content.size() % 0x20000 - 3, '/') + "\n" + texts.back() + "\n";
    // The slashes fill the block up to 0x1FFFD, where the line feed goes, so the 40-byte text has
    // two bytes in the first block and 38 in the next. That filler line is all comment and leaves
    // no statement, hence 120 statements from the loop plus one.
    writeFile("main.s", content);
    EXPECT_EQ(readOnly("main.s"), 0);
    std::vector<const AsmLine*> statements;
    for (const AsmLine& line : source->lines) statements.push_back(&line);
    ASSERT_EQ(statements.size(), texts.size() * 3 + 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t copy = 0; copy < 3; ++copy) {
            ASSERT_EQ(statements[i * 3 + copy]->text.str(), texts[i]);
            EXPECT_TRUE(statements[i * 3 + copy]->text.viewsReadText()) << texts[i];
        }
    }
    EXPECT_EQ(statements.back()->text.str(), statements[statements.size() - 2]->text.str());
    EXPECT_TRUE(statements.back()->text.viewsReadText());
}

namespace kept_texts {

// The texts of a large file fill the heap blocks and go on in huge-page
// blocks; long texts take blocks of their own. Every kept text stays in
// place, unchanged, until the file is done with.
TEST(KeptTextTest, TextsOfALargeFileStayInPlaceAcrossEveryKindOfBlock) {
    SourceFile source("big.s");
    std::mt19937 random(11);
    std::vector<std::string> written;
    std::vector<std::string_view> kept;
    size_t total = 0;
    while (total < (size_t{9} << 20)) {
        const size_t size = written.size() % 500 == 499 ? 70000 + random() % 5000 : random() % 90;
        std::string text(size, '\0');
        for (char& c : text) c = static_cast<char>('a' + random() % 26);
        // The view must point into the SourceFile's own copy: the local string is moved away just
        // below and gone after this round. The comparison waits until all texts are stored, so a
        // later block that disturbed an earlier text would show.
        kept.push_back(source.keepText(text));
        written.push_back(std::move(text));
        total += size;
    }
    for (size_t i = 0; i < written.size(); ++i) {
        ASSERT_EQ(kept[i], written[i]) << i;
    }
}

}  // namespace kept_texts

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "preprocessor/line_text.h"
#include "preprocessor_fixture.h"

// Every way a statement's text is made, copied or replaced must leave the
// right text and the right owner (a view of the read text, or a pooled text
// of its own), and release pooled texts exactly once.
struct LineTextCase {
    const char* name;
    std::function<LineText()> make;
    const char* expected;
    bool views;
};

static const char READ_TEXT[] = "IAU.ADD i1, i2, i3";

static const LineTextCase LINE_TEXT_CASES[] = {
    {"default", [] { return LineText(); }, "", false},
    {"view", [] { return LineText::viewOf(READ_TEXT); }, READ_TEXT, true},
    {"owned string", [] { return LineText(std::string("NOP")); }, "NOP", false},
    {"copy of a view", [] { const LineText a = LineText::viewOf(READ_TEXT); LineText b(a); return b; }, READ_TEXT, true},
    {"copy of an owned", [] { const LineText a(std::string("owned copy")); LineText b(a); return b; }, "owned copy", false},
    {"owned over a view", [] { LineText a = LineText::viewOf(READ_TEXT); a = std::string("rewritten"); return a; },
     "rewritten", false},
    {"view over an owned", [] { LineText a(std::string("gone")); a = LineText::viewOf(READ_TEXT); return a; }, READ_TEXT,
     true},
    {"self copy", [] { LineText a(std::string("self")); const LineText& same = a; a = same; return a; }, "self", false},
    {"moved from owned", [] { LineText a(std::string("moved")); LineText b(std::move(a)); return b; }, "moved", false},
};

TEST(LineTextTest, EveryWayOfMakingATextKeepsItsTextAndOwner) {
    StringPool& pool = StringPool::instance();
    for (const LineTextCase& c : LINE_TEXT_CASES) {
        const size_t entriesBefore = pool.size();
        {
            const LineText text = c.make();
            EXPECT_EQ(text.str(), c.expected) << c.name;
            EXPECT_EQ(text.size(), std::string_view(c.expected).size()) << c.name;
            EXPECT_EQ(text.viewsReadText(), c.views) << c.name;
            if (c.views) {
                EXPECT_EQ(text.str().data(), READ_TEXT) << c.name;
            }
        }
        // Every pooled text taken on the way was given back once.
        EXPECT_EQ(pool.size(), entriesBefore) << c.name;
    }
}

class LineRecordTest : public PreprocessorFixture {};

// Statements as read view the text the file keeps, also after the read's own
// blocks are gone, and across many of the file's text blocks; a line longer
// than a text block shares none.
struct ReadLayoutCase {
    const char* name;
    size_t lines;
    size_t longLineLength;  // 0: none
};

static const ReadLayoutCase READ_LAYOUT_CASES[] = {
    {"a few lines", 3, 0},
    {"more than one read block and several text blocks", 120000, 0},
    {"a line longer than a text block among short ones", 2000, 3u << 20},
    {"a long line on its own", 1, 200000},
};

TEST_F(LineRecordTest, ReadStatementsViewKeptTextsThatOutliveTheRead) {
    for (const ReadLayoutCase& c : READ_LAYOUT_CASES) {
        std::string content;
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.lines; ++i) {
            std::string text = "IAU.ADD i" + std::to_string(i % 32) + ", i2, " + std::to_string(i);
            if (c.longLineLength != 0 && i == c.lines / 2) text = ".ascii \"" + std::string(c.longLineLength, 'x') + "\"";
            content += (i % 3 == 1 ? "  " : "") + text + (i % 5 == 2 ? " // note\n" : "\n");
            expected.push_back("main.s:" + std::to_string(i + 1) + ":" + text);
        }
        writeFile("main.s", content);
        source = std::make_unique<SourceFile>("main.s");
        ASSERT_EQ(readSourceFile(*source, source->lines.end(), "main.s", true), 0) << c.name;
        // The read's own buffers are gone; the texts must still be whole.
        writeFile("main.s", std::string(content.size(), '#'));
        EXPECT_EQ(locatedLines(), expected) << c.name;
        for (const AsmLine& line : source->lines) ASSERT_TRUE(line.text.viewsReadText()) << c.name;
    }
}

// After the walk, a statement the preprocessor rewrote or generated from a
// macro body owns its text; one it left alone or only repeated unchanged,
// from the main file or an included one, still views what was read.
struct RewriteCase {
    const char* name;
    const char* source;
    std::vector<std::string> expected;  // "view:" or "own:" and the text
};

static const RewriteCase REWRITE_CASES[] = {
    {"untouched", "NOP\nIAU.ADD i1, i2, i3\n", {"view:NOP", "view:IAU.ADD i1, i2, i3"}},
    {"symbol substitution", ".set K 4\nIAU.ADD i1, i2, K\nNOP\n", {"own:IAU.ADD i1, i2, 4", "view:NOP"}},
    {"macro expansion", ".macro M a\nIAU.ADD \\a, i2, i3\n.endm\nM i7\nNOP\n", {"own:IAU.ADD i7, i2, i3", "view:NOP"}},
    {"repetition", ".rept 2\nNOP\n.endr\nIAU.ADD i1, i2, i3\n",
     {"view:NOP", "view:NOP", "view:IAU.ADD i1, i2, i3"}},
    {"repetition over values", ".irp v, 1, 2\nIAU.ADD i1, i2, \\v\n.endr\n",
     {"own:IAU.ADD i1, i2, 1", "own:IAU.ADD i1, i2, 2"}},
    {"include", ".include \"part.inc\"\nNOP\n", {"view:IAU.ADD i4, i5, i6", "view:NOP"}},
};

TEST_F(LineRecordTest, RewrittenLinesOwnTheirTextsAndOthersStillView) {
    for (const RewriteCase& c : REWRITE_CASES) {
        writeFile("part.inc", "IAU.ADD i4, i5, i6\n");
        preprocessText(c.source);
        std::vector<std::string> got;
        for (const AsmLine& line : source->lines) {
            got.push_back((line.text.viewsReadText() ? "view:" : "own:") + std::string(line.text.str()));
        }
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_TRUE(logLines().empty()) << c.name;
    }
}

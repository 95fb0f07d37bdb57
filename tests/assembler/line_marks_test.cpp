#include "assembler/line_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every length around the sixteen-byte blocks, with the mark at every
// position: the first and last byte of a block and of the overlapping tail
// must all be seen, and no byte past the text.
TEST(LineMarksTest, AMarkIsFoundAtEveryPositionOfEveryLength) {
    for (size_t length = 1; length <= 50; ++length) {
        for (size_t position = 0; position < length; ++position) {
            for (const char mark : {';', '('}) {
                std::string text(length, 'x');
                text[position] = mark;
                const LineMarks marks = findLineMarks(text);
                EXPECT_EQ(marks.semicolon, mark == ';') << length << " " << position;
                EXPECT_EQ(marks.openParenthesis, mark == '(') << length << " " << position;
            }
        }
    }
}

TEST(LineMarksTest, TextWithoutMarksAndBytesBeyondItAreNotMarks) {
    for (size_t length = 0; length <= 50; ++length) {
        // The marks lie right after the viewed text, in the same buffer.
        const std::string buffer = std::string(length, 'a') + ";(;(;(;(;(;(;(;(";
        const LineMarks marks = findLineMarks(std::string_view(buffer.data(), length));
        EXPECT_FALSE(marks.semicolon) << length;
        EXPECT_FALSE(marks.openParenthesis) << length;
    }
}

TEST(LineMarksTest, BothMarksAndOtherBytesAreToldApart) {
    struct Case {
        const char* text;
        bool semicolon;
        bool openParenthesis;
    };
    const Case cases[] = {
        {"IAU.ADD I1, I2, (3+4) ; sum", true, true},
        {"LSU0.LD.32 I10, I2 || SAU.ADD.I16 I11, I10, I21", false, false},
        {")):::<>[]{}", false, false},
        {"\x80\xFF\x3B\x28", true, true},
        {"\xBB\xA8\xBB\xA8\xBB\xA8\xBB\xA8\xBB\xA8\xBB\xA8\xBB\xA8\xBB\xA8\xBB", false, false},
    };
    for (const Case& c : cases) {
        const LineMarks marks = findLineMarks(c.text);
        EXPECT_EQ(marks.semicolon, c.semicolon) << c.text;
        EXPECT_EQ(marks.openParenthesis, c.openParenthesis) << c.text;
    }
}

}  // namespace

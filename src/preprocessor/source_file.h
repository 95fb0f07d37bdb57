#pragma once
// The source reader: turns a file (or standard input, "-") into the list of
// statements that the preprocessor rewrites, with comments removed, blank runs
// folded and bytes outside ASCII rejected outside comments and strings.

#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/huge_page_blocks.h"
#include "preprocessor/asm_line.h"

// Line filter states kept between lines in SourceFile::commentState.
inline constexpr uint32_t COMMENT_STATE_NONE = 0;
inline constexpr uint32_t COMMENT_STATE_BLOCK = 4;

// Results of readSourceFile.
inline constexpr int32_t READ_OK = 0;
inline constexpr int32_t READ_ERROR_REPORTED = 1;
inline constexpr int32_t READ_FILE_NOT_FOUND = 4;
// Opened, but a read failed part way (reported): what was read is incomplete.
inline constexpr int32_t READ_INPUT_FAILED = 5;

struct SourceFile {
    explicit SourceFile(std::string name) : fileName(std::move(name)) {}

    // 0 between lines, or 4 while a block comment is open; one state serves
    // every read into this file (includes continue it).
    uint32_t commentState = COMMENT_STATE_NONE;
    AsmLineList lines;
    std::string fileName;

    // Copies a statement's text as read into blocks that stay in place as
    // long as this file, so that its line can view it instead of taking a
    // heap block and a pool entry of its own. The file lives until its
    // assembly is done: whatever keeps a statement's text from one statement
    // to a later one (a pending alias, a repeated body) may view it. A view
    // kept past the file fails in the address sanitizer build: the heap
    // blocks go with the file, and the huge-page blocks are poisoned while
    // kept for the next file.
    std::string_view keepText(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> textBlocks;
    std::vector<HugePageBlock> hugeTextBlocks;
    size_t heapTextBlocks = 0;
    char* blockFree = nullptr;
    size_t blockLeft = 0;
    char* populatedEnd = nullptr;  // the end of the current block's pages brought in
};

class NonAsciiCharacterException : public std::exception {
public:
    explicit NonAsciiCharacterException(uint32_t byte) : code(byte) {}
    const char* what() const noexcept override { return "NonAsciiCharacterException"; }
    uint32_t code;
};

// Reads the named file ("-" is standard input) whole and inserts its
// statements in front of insertBefore, in file order. Returns 0 (read
// completely), 1 (an error was reported; what was read stays), 4 (the file
// cannot be opened) or 5 (a read failed part way, reported). A file the
// caller has opened already is read through `openedDescriptor`, which the
// reader closes; every file read is noted among the files the run reads.
int32_t readSourceFile(SourceFile& source, AsmLinePos insertBefore, const std::string& fileName,
                       bool isMainFile, int openedDescriptor = -1);

// Filters the bytes [first, last) into dest (which may be first: the output
// is never longer than the input) and stores the end of the output in
// newEnd. Throws NonAsciiCharacterException for a byte of 0x80 or above
// outside comments and strings.
void filterSourceLine(SourceFile& source, char*& newEnd, char* first, char* last, char* dest);

// From `first`, a plain byte (one the filter copies unchanged), the first
// position where plain text stops: a byte other than a plain one or a single
// space between plain ones. Such stretches are passed sixteen bytes at a
// time where the processor allows.
const char* skipPlainStatementText(const char* first, const char* last);

bool isOutsideComment(const SourceFile& source);

// Writes the text of every statement, one per line, for "-pp", into the file
// at `path`; a failure is reported naming `shownPath` (the output the file
// is written for) and gives false.
bool dumpSourceLines(const SourceFile& source, const std::string& path, const std::string& shownPath);
inline bool dumpSourceLines(const SourceFile& source, const std::string& path) {
    return dumpSourceLines(source, path, path);
}

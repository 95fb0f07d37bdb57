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
#include "preprocessor/reading_pieces.h"
#include "preprocessor/statement_pacer.h"

// Line filter states kept between lines in SourceFile::commentState.
inline constexpr uint32_t COMMENT_STATE_NONE = 0;
inline constexpr uint32_t COMMENT_STATE_BLOCK = 4;

// Results of readSourceFile.
inline constexpr int32_t READ_OK = 0;
inline constexpr int32_t READ_ERROR_REPORTED = 1;
inline constexpr int32_t READ_FILE_NOT_FOUND = 4;
// Opened, but a read failed part way (reported): what was read is incomplete.
inline constexpr int32_t READ_INPUT_FAILED = 5;


// Where the rest of a file read a piece at a time comes from.
class LineSupply {
public:
    virtual ~LineSupply() = default;
    // Appends the file's next statements to the list; false at its end.
    virtual bool readMore() = 0;
    // The statements not read yet are dropped (".end", a block left open).
    virtual void stopReading() = 0;
};

struct SourceFile {
    explicit SourceFile(std::string name) : fileName(std::move(name)) {}

    // 0 between lines, or 4 while a block comment is open; one state serves
    // every read into this file (includes continue it).
    uint32_t commentState = COMMENT_STATE_NONE;
    AsmLineList lines;
    std::string fileName;
    // The size of the blocks that keep the texts of the file's own statements.
    size_t streamedBlockBytes = ReadingPieces::DEFAULT_BLOCK_BYTES;

    // Copies a statement's text as read into blocks that stay in place until
    // this file is done with, so that its line can view it instead of taking
    // a heap block and a pool entry of its own.
    std::string_view keepText(std::string_view text);

    // Where the file's further statements come from, and how far the
    // preprocessor has got, so that the assembly pass can follow it; both
    // null for a list that is complete and preprocessed already.
    LineSupply* supply = nullptr;
    StatementPacer* pacer = nullptr;

    // True when `position` is the list's end and the file has no further
    // statements; otherwise a position at the end moves to the first
    // statement read on.
    bool endsAt(AsmLinePos& position) {
        return position == lines.end() && (supply == nullptr || !readOnAt(position));
    }
    void stopReading() {
        if (supply != nullptr) supply->stopReading();
    }
    // Whether a statement the preprocessor is done with stands at the front
    // of the list; the preprocessor goes on while the pass has caught up.
    bool hasFinalStatement() {
        if (pacer == nullptr) return !lines.empty();
        while (lines.empty() || lines.begin() == pacer->firstUnprocessed()) {
            if (!pacer->processMore()) return !lines.empty();
        }
        return true;
    }
    // The preprocessor finishes the file.
    void finishPreprocessing() {
        if (pacer != nullptr) pacer->finishProcessing();
    }

    // Texts of a file read a piece at a time go into blocks that are given
    // back once the pass has consumed the statements viewing them. Only the
    // file's statements as read view them, and those stay in file order in
    // the list, so the first statement left tells which blocks are done with.
    std::string_view keepStreamedText(std::string_view text);
    bool viewsStreamedText(const LineText& text) const;
    void releaseConsumedText() {
        if (streamedBlocks.size() > 1 && !firstLineViewsOldestBlock()) releaseTextBeforeFirstLine();
    }
    // Once the pass has taken the file's last statement nothing views its
    // text: the blocks go back to the heap, where the object's output takes
    // them. Blocks still viewed by a statement left (a pass that stopped
    // early) stay.
    void releaseStreamedText();

private:
    bool readOnAt(AsmLinePos& position);
    void releaseTextBeforeFirstLine();
    // The usual answer after a statement, found without a call: the first
    // statement left still views the oldest block, so none is done with.
    bool firstLineViewsOldestBlock() const {
        return !lines.empty() && lines.front().text.viewsReadText() &&
               streamedBlocks.front().holds(lines.front().text.str().data());
    }
    // The index of the block the text views; the block count when none.
    size_t streamedBlockViewedBy(const LineText& text) const;

    struct StreamedBlock {
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t used = 0;
        bool holds(const char* text) const { return text >= data.get() && text < data.get() + used; }
    };
    std::vector<StreamedBlock> streamedBlocks;  // oldest first; the last is being filled
    StreamedBlock spareStreamedBlock;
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

// Reads the named file ("-" is standard input) and inserts its statements in
// front of insertBefore, in file order. Returns 0 (read completely), 1 (an
// error was reported; what was read stays), 4 (the file cannot be opened) or
// 5 (a read failed part way, reported). A file the caller has opened already
// is read through `openedDescriptor`, which the reader closes; every file
// read is noted among the files the run reads.
int32_t readSourceFile(SourceFile& source, AsmLinePos insertBefore, const std::string& fileName,
                       bool isMainFile, int openedDescriptor = -1);

// The main file of an assembly, read a piece at a time while the
// preprocessor and the pass follow it (a small file is one piece), so that
// a file's statements are never all held at once. While it lives, the
// file's list grows as the preprocessor asks for more; a reading that fails
// part way ends as a failed whole read does (its message alone, through the
// order of stages in force, and none of the files read meanwhile noted).
class SourceReader : public LineSupply {
public:
    // Reads through `descriptor`, which it closes, or standard input for the
    // name "-"; `pacer` is the preprocessor that walks the file.
    SourceReader(SourceFile& source, int descriptor, const std::string& fileName, StatementPacer& pacer,
                 const ReadingPieces& pieces = ReadingPieces{});
    ~SourceReader() override;
    SourceReader(const SourceReader&) = delete;
    SourceReader& operator=(const SourceReader&) = delete;
    bool readMore() override;
    void stopReading() override;
    // READ_OK while the file reads without a failure, otherwise what
    // readSourceFile would have returned, reported already.
    int32_t result() const { return readResult; }

private:
    int32_t readBlock();
    void finish(int32_t step);

    class Impl;
    SourceFile& sourceFile;
    std::unique_ptr<Impl> impl;
    int32_t readResult = READ_OK;
    uint32_t commentState = COMMENT_STATE_NONE;  // of this file's own reading
    size_t filesNoted = 0;
    bool ended = false;
};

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

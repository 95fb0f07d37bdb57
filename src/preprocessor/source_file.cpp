#include "preprocessor/source_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>

#include "common/descriptor_reader.h"
#include "common/file_identity.h"
#include "common/heap_policy.h"
#include "common/short_text.h"

#include <boost/algorithm/string/predicate.hpp>
#include <algorithm>
#include <cstring>
#include <filesystem>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "diag/logger.h"
#include "diag/messages.h"

// Source files are read a block of this size at a time; each statement's
// text is copied out of the block into the file's own text blocks.
static constexpr size_t READ_BUFFER_SIZE = 0x20000;

enum class FilterState {
    Text,
    AfterBlank,
    AfterSlash,
    BlockComment,
    StarInBlockComment,
    AfterBackslash,
    String,
    BackslashInString,
    LineComment,
};

static bool isFilterBlank(unsigned char byte) {
    return byte == 0x20 || (byte >= 0x08 && byte <= 0x0D);
}

// Bytes that no statement may hold outside comments and strings: those from
// 0x80 up, and NUL, which would end a name early wherever a name is read as
// a C string (two labels "lab\0a" and "lab\0b" would both be "lab").
static bool isForbiddenStatementByte(unsigned char code) { return code >= 0x80 || code == 0; }

// Bytes that the text state copies and stays in the text state for: all but
// blanks, '"', '/', '\', NUL and bytes from 0x80 up. Runs of them, most of
// every statement, are copied in one go.
struct PlainTextBytes {
    bool flags[256] = {};
    constexpr PlainTextBytes() {
        for (unsigned byte = 1; byte < 0x80; ++byte) {
            const bool blank = byte == 0x20 || (byte >= 0x08 && byte <= 0x0D);
            flags[byte] = !blank && byte != '"' && byte != '/' && byte != '\\';
        }
    }
};
static constexpr PlainTextBytes plainTextBytes;

static bool isPlainTextByte(char byte) { return plainTextBytes.flags[static_cast<unsigned char>(byte)]; }

#ifdef __SSE2__
// For sixteen bytes, one bit per byte: which need the line filter's state
// machine (`special`) and which are spaces. Compared as signed bytes, 0x80
// and above are negative, so below 0x20 too: blanks other than the space,
// line ends, control bytes and non-ASCII all count as special. Whether a
// space needs the filter depends on its neighbour, which the callers judge.
struct SixteenByteMasks {
    unsigned special;
    unsigned spaces;
};

static inline SixteenByteMasks classifySixteenBytes(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('/')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
    return SixteenByteMasks{static_cast<unsigned>(_mm_movemask_epi8(special)),
                            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))))};
}

// For sixteen bytes after a plain byte: how many of them pass the filter
// unchanged as plain bytes and single spaces. All sixteen when the last is
// plain, fifteen when it is a space (whose fate depends on the next byte),
// none when some byte needs the filter. Control bytes count as needing it,
// which only sends the rare line holding one to the byte-wise scan.
static unsigned plainStretchLength(const char* at) {
    const auto [special, spaces] = classifySixteenBytes(at);
    const unsigned stops = special | (spaces & (spaces >> 1));
    if (stops != 0) return 0;
    return (spaces & 0x8000u) == 0 ? 16 : 15;
}
#endif

const char* skipPlainStatementText(const char* first, const char* last) {
    const char* from = first + 1;
#ifdef __SSE2__
    while (last - first >= 16) {
        if (last - from < 16) {
            // The rest is read as the sixteen bytes that end the line; those
            // before `from` have passed already and end in a plain byte.
            if (from != last && plainStretchLength(last - 16) == 16) return last;
            break;
        }
        const unsigned passed = plainStretchLength(from);
        if (passed == 0) break;
        from += passed;
    }
#endif
    for (;;) {
        while (from != last && isPlainTextByte(*from)) ++from;
        if (from == last || *from != ' ' || from + 1 == last || !isPlainTextByte(from[1])) return from;
        from += 2;
    }
}

void filterSourceLine(SourceFile& source, char*& newEnd, char* first, char* last, char* dest) {
    FilterState state = source.commentState == COMMENT_STATE_BLOCK ? FilterState::BlockComment
                                                                    : FilterState::AfterBlank;
    // A '/' is held back until the next byte tells whether a comment starts;
    // a closed block comment returns to the state seen before its '/'.
    FilterState stateBeforeSlash = FilterState::AfterBlank;
    size_t trailingBlanks = 0;
    char* out = dest;
    char* in = first;

    // Most statements are plain bytes and single spaces between words: such
    // a stretch leaves the filter unchanged, so in place it is only scanned,
    // and the state machine takes over at the first byte that needs it.
    if (dest == first && state == FilterState::AfterBlank) {
        if (first != last && isPlainTextByte(*first)) in = first + (skipPlainStatementText(first, last) - first);
        if (in != first) {
            out = in;
            state = FilterState::Text;
        }
    }

    auto keep = [&](char byte) {
        *out++ = byte;
        trailingBlanks = 0;
    };
    auto writeSpace = [&]() {
        *out++ = ' ';
        ++trailingBlanks;
    };

    for (; in != last; ++in) {
        const char byte = *in;
        const unsigned char code = static_cast<unsigned char>(byte);
        switch (state) {
        case FilterState::Text:
        case FilterState::AfterBlank:
            if (plainTextBytes.flags[code]) {
                char* runEnd = in + 1;
                while (runEnd != last && plainTextBytes.flags[static_cast<unsigned char>(*runEnd)]) ++runEnd;
                const size_t length = static_cast<size_t>(runEnd - in);
                if (out != in) std::memmove(out, in, length);
                out += length;
                trailingBlanks = 0;
                state = FilterState::Text;
                in = runEnd - 1;
                break;
            }
            if (isForbiddenStatementByte(code)) throw NonAsciiCharacterException(code);
            if (isFilterBlank(code)) {
                if (state == FilterState::Text) writeSpace();
                state = FilterState::AfterBlank;
            } else if (byte == '"') {
                keep(byte);
                state = FilterState::String;
            } else if (byte == '/') {
                stateBeforeSlash = state;
                state = FilterState::AfterSlash;
            } else if (byte == '\\') {
                keep(byte);
                state = FilterState::AfterBackslash;
            } else {
                keep(byte);
                state = FilterState::Text;
            }
            break;
        case FilterState::AfterSlash:
            if (byte == '*') {
                state = FilterState::BlockComment;
            } else if (byte == '/') {
                state = FilterState::LineComment;
            } else {
                if (isForbiddenStatementByte(code)) throw NonAsciiCharacterException(code);
                keep('/');
                keep(byte);
                state = FilterState::Text;
            }
            break;
        case FilterState::BlockComment:
            if (byte == '*') state = FilterState::StarInBlockComment;
            break;
        case FilterState::StarInBlockComment:
            if (byte == '/') {
                if (stateBeforeSlash == FilterState::Text) writeSpace();
                state = stateBeforeSlash;
            } else if (byte != '*') {
                state = FilterState::BlockComment;
            }
            break;
        case FilterState::AfterBackslash:
            if (isForbiddenStatementByte(code)) throw NonAsciiCharacterException(code);
            keep(byte);
            state = FilterState::Text;
            break;
        case FilterState::String:
            keep(byte);
            if (byte == '"') {
                state = FilterState::Text;
            } else if (byte == '\\') {
                state = FilterState::BackslashInString;
            }
            break;
        case FilterState::BackslashInString:
            keep(byte);
            state = FilterState::String;
            break;
        case FilterState::LineComment:
            break;
        }
    }

    if (state == FilterState::AfterSlash) keep('/');
    newEnd = out - trailingBlanks;
    const bool blockCommentOpen =
        state == FilterState::BlockComment || state == FilterState::StarInBlockComment;
    source.commentState = blockCommentOpen ? COMMENT_STATE_BLOCK : COMMENT_STATE_NONE;
}

bool isOutsideComment(const SourceFile& source) {
    return source.commentState == COMMENT_STATE_NONE;
}

namespace {

// Splits a stream into physical lines ("\n", "\r\n" or a lone "\r" ends
// one, as readLine does) while reading it in large blocks. A line that lies
// inside one block is handed out where it lies, so the filter can work on it
// in place; only a line that crosses a block boundary is gathered first.
class LineSplitter {
public:
    explicit LineSplitter(std::istream& in)
        : stream(in.good() ? in.rdbuf() : nullptr),
          block(std::make_unique_for_overwrite<char[]>(READ_BUFFER_SIZE + SCAN_OVERRUN)) {}

    // The next line when it lies inside the block already read and the line
    // filter would leave it exactly as it is (plain bytes and single spaces
    // between them, nothing at either end to cut): then its end and its
    // plainness are found in one pass, sixteen bytes at a time. False when
    // the line needs the filter or its end is not in the block; nothing is
    // consumed then but a line feed that completes the previous line end.
    bool nextPlainInBlock(char*& first, char*& last) {
#ifdef __SSE2__
        if (position == filled) return false;
        if (afterCarriageReturn) {
            afterCarriageReturn = false;
            if (block[position] == '\n' && ++position == filled) return false;
        }
        char* const begin = block.get() + position;
        if (*begin == ' ') return false;
        const char* const blockEnd = block.get() + filled;
        unsigned previousSpace = 0;
        for (const char* chunk = begin; chunk < blockEnd; chunk += 16) {
            // Line ends are special bytes too, so the first stop also finds
            // where a plain line ends.
            const auto [special, spaces] = classifySixteenBytes(chunk);
            const unsigned stops = special | (spaces & ((spaces << 1) | previousSpace));
            if (stops == 0) {
                previousSpace = spaces >> 15;
                continue;
            }
            char* const stop = const_cast<char*>(chunk) + __builtin_ctz(stops);
            if (stop >= blockEnd || (*stop != '\n' && *stop != '\r')) return false;
            if (stop != begin && stop[-1] == ' ') return false;
            finishLine(stop);
            first = begin;
            last = stop;
            return true;
        }
#else
        (void)first;
        (void)last;
#endif
        return false;
    }

    // The next line when it ends inside the block already read, without
    // reading more: the lines it gives stay where they are until next() is
    // called. False when the block holds no further whole line.
    bool nextInBlock(char*& first, char*& last) {
        if (position == filled) return false;
        if (afterCarriageReturn) {
            afterCarriageReturn = false;
            if (block[position] == '\n' && ++position == filled) return false;
        }
        char* begin = block.get() + position;
        char* lineEnd = findLineEnd(begin, filled - position);
        if (lineEnd == nullptr) return false;
        finishLine(lineEnd);
        first = begin;
        last = lineEnd;
        return true;
    }

    // The bytes [first, last) of the next line without its end, writable
    // until the next call; false when the input has ended.
    bool next(char*& first, char*& last) {
        if (position == filled && !refill()) return false;
        if (afterCarriageReturn) {
            // A line feed right after a carriage return belongs to its line end.
            afterCarriageReturn = false;
            if (block[position] == '\n') {
                ++position;
                if (position == filled && !refill()) return false;
            }
        }
        char* begin = block.get() + position;
        char* lineEnd = findLineEnd(begin, filled - position);
        if (lineEnd != nullptr) {
            finishLine(lineEnd);
            first = begin;
            last = lineEnd;
            return true;
        }
        carried.assign(begin, filled - position);
        while (refill()) {
            begin = block.get();
            lineEnd = findLineEnd(begin, filled);
            if (lineEnd == nullptr) {
                carried.append(begin, filled);
                position = filled;
                continue;
            }
            carried.append(begin, static_cast<size_t>(lineEnd - begin));
            finishLine(lineEnd);
            break;
        }
        // A last line without a line end still counts as a line.
        first = carried.data();
        last = first + carried.size();
        return true;
    }

private:
    char* findLineEnd(char* begin, size_t available) const {
        char* lineFeed = static_cast<char*>(std::memchr(begin, '\n', available));
        if (!blockHoldsCarriageReturn) return lineFeed;
        const size_t searched = lineFeed != nullptr ? static_cast<size_t>(lineFeed - begin) : available;
        char* carriageReturn = static_cast<char*>(std::memchr(begin, '\r', searched));
        return carriageReturn != nullptr ? carriageReturn : lineFeed;
    }

    void finishLine(const char* lineEnd) {
        position = static_cast<size_t>(lineEnd - block.get()) + 1;
        afterCarriageReturn = *lineEnd == '\r';
    }

    bool refill() {
        position = 0;
        filled = 0;
        if (stream == nullptr) return false;
        const std::streamsize got = stream->sgetn(block.get(), static_cast<std::streamsize>(READ_BUFFER_SIZE));
        filled = got > 0 ? static_cast<size_t>(got) : 0;
        // What the scan reads past the end is never used, but always the same.
        std::memset(block.get() + filled, 0, SCAN_OVERRUN);
        // Most files have no carriage return at all; then one search per line
        // finds its end.
        blockHoldsCarriageReturn = filled != 0 && std::memchr(block.get(), '\r', filled) != nullptr;
        return filled != 0;
    }

    // The plain-line scan reads whole sixteen-byte chunks and may look at up
    // to fifteen bytes past what was read; the block has room for them.
    static constexpr size_t SCAN_OVERRUN = 16;

    std::streambuf* stream;
    // Left as it is until read into: a small file fills a few bytes of it.
    std::unique_ptr<char[]> block;
    std::string carried;
    size_t position = 0;
    size_t filled = 0;
    bool afterCarriageReturn = false;
    bool blockHoldsCarriageReturn = false;
};

}  // namespace

namespace {

// Reads the statements of one stream into the list, each viewing a copy of
// its filtered text that the SourceFile keeps.
class StatementReader {
public:
    StatementReader(SourceFile& source, std::istream& in, AsmLinePos insertBefore, const std::string& fileName)
        : source(source), splitter(in), insertBefore(insertBefore), fileName(fileName), pooledFileName(fileName) {}

    // Reads the lines of the block at hand, then the line that runs into the
    // next block, until the input ends or a line fails.
    int32_t run() {
        char* first = nullptr;
        char* last = nullptr;
        for (;;) {
            if (source.commentState == COMMENT_STATE_NONE && splitter.nextPlainInBlock(first, last)) {
                ++lineNumber;
                filtered = std::string_view(first, static_cast<size_t>(last - first));
            } else if (splitter.nextInBlock(first, last)) {
                if (!filter(first, last)) return READ_ERROR_REPORTED;
            } else if (splitter.next(first, last)) {
                if (!filter(first, last)) return READ_ERROR_REPORTED;
            } else {
                return READ_OK;
            }
            if (!filtered.empty()) insert(filtered, lineNumber);
        }
    }

private:
    // Filters the next physical line in place into `filtered`; false after
    // reporting a byte outside ASCII.
    bool filter(char* first, char* last) {
        ++lineNumber;
        char* newEnd = first;
        try {
            filterSourceLine(source, newEnd, first, last, first);
        } catch (const NonAsciiCharacterException& nonAscii) {
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_NONASCII(fileName, lineNumber, nonAscii.code));
            // The failed line's comment state is meaningless; a later include
            // into the same file must not start inside a comment.
            source.commentState = COMMENT_STATE_NONE;
            return false;
        }
        filtered = std::string_view(first, static_cast<size_t>(newEnd - first));
        return true;
    }

    void insert(std::string_view text, uint32_t line) {
        source.lines.emplace(insertBefore, LineText::viewOf(source.keepText(text)), line, pooledFileName);
    }

    SourceFile& source;
    LineSplitter splitter;
    AsmLinePos insertBefore;
    const std::string& fileName;
    const PooledString pooledFileName;
    std::string_view filtered;
    uint32_t lineNumber = 0;
};

}  // namespace

static int32_t readStatements(SourceFile& source, std::istream& in, AsmLinePos insertBefore,
                              const std::string& fileName) {
    return StatementReader(source, in, insertBefore, fileName).run();
}

int32_t readSourceFile(SourceFile& source, AsmLinePos insertBefore, const std::string& fileName,
                       bool isMainFile, int openedDescriptor) {
    int32_t result;
    bool readFailed;
    if (fileName == "-") {
        filesReadThisRun().note(identityOfDescriptor(STDIN_FILENO));
        result = readStatements(source, std::cin, insertBefore, fileName);
        // The standard stream reads through the C library, which keeps the
        // difference between an end and a failed read.
        readFailed = std::ferror(stdin) != 0;
    } else {
        const int descriptor = openedDescriptor >= 0 ? openedDescriptor : openFileForReading(fileName);
        if (descriptor < 0) {
            Logger::instance().log(Log::MSG_ASM_ERR_FILE_NOT_FOUND(fileName));
            return READ_FILE_NOT_FOUND;
        }
        filesReadThisRun().note(identityOfDescriptor(descriptor));
        // What a main file leaves on the heap (its statements' texts, the
        // object, its labels and rows) grows with its size.
        struct stat status {};
        if (isMainFile && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
            prepareHeapGrowth(static_cast<size_t>(status.st_size));
        // The splitter reads in blocks of its own; the stream needs no buffer.
        DescriptorReadBuffer buffer(descriptor, true);
        std::istream in(&buffer);
        result = readStatements(source, in, insertBefore, fileName);
        readFailed = buffer.readError() != 0;
    }
    if (readFailed) {
        Logger::instance().log(Log::MSG_ASM_ERR_FILE_CANNOT_BE_OPENED(fileName));
        return READ_INPUT_FAILED;
    }
    if (result != READ_OK) return result;

    if (!isOutsideComment(source)) {
        Logger::instance().log(Log::MSG_ASM_ERR_MULTILINE_COMMENT_UNENDED());
        source.commentState = COMMENT_STATE_NONE;
        return READ_ERROR_REPORTED;
    }
    if (!isMainFile && insertBefore != source.lines.begin()) {
        const AsmLine& lastStatement = *std::prev(insertBefore);
        if (boost::algorithm::iequals(lastStatement.text.str(), ".end")) {
            Logger::instance().log(
                Log::MSG_ASM_WARN_END_IN_INCLUDED_FILE(fileName, lastStatement.line));
        }
    }
    return READ_OK;
}

std::string_view SourceFile::keepText(std::string_view text) {
    // The first two blocks, from the heap, hold the texts of most files (some
    // 60,000 lines); a file that fills them goes on in huge-page blocks. A
    // text too long to share a block goes into one of its own.
    static constexpr size_t TEXT_BLOCK_SIZE = size_t{1} << 20;
    static constexpr size_t OWN_BLOCK_TEXT = TEXT_BLOCK_SIZE / 16;
    static constexpr size_t HEAP_TEXT_BLOCKS = 2;
    if (text.size() > blockLeft) {
        if (text.size() > OWN_BLOCK_TEXT) {
            textBlocks.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
            std::memcpy(textBlocks.back().get(), text.data(), text.size());
            return {textBlocks.back().get(), text.size()};
        }
        if (heapTextBlocks < HEAP_TEXT_BLOCKS) {
            textBlocks.push_back(std::make_unique_for_overwrite<char[]>(TEXT_BLOCK_SIZE));
            blockFree = textBlocks.back().get();
            blockLeft = TEXT_BLOCK_SIZE;
            ++heapTextBlocks;
        } else {
            hugeTextBlocks.emplace_back();
            blockFree = hugeTextBlocks.back().data();
            blockLeft = huge_pages::BLOCK_BYTES;
        }
        populatedEnd = blockFree;
    }
    // The block's pages are brought in a stretch at a time, ahead of the
    // texts that fill them.
    if (text.size() > static_cast<size_t>(populatedEnd - blockFree)) {
        static constexpr size_t POPULATED_STRETCH = size_t{1} << 18;
        const size_t stretch = std::min(POPULATED_STRETCH, static_cast<size_t>(blockFree + blockLeft - populatedEnd));
        huge_pages::populateRange(populatedEnd, stretch);
        populatedEnd += stretch;
    }
    short_text::copyText(blockFree, text.data(), text.size());
    const std::string_view kept(blockFree, text.size());
    blockFree += text.size();
    blockLeft -= text.size();
    return kept;
}

bool dumpSourceLines(const SourceFile& source, const std::string& path, const std::string& shownPath) {
    std::ofstream out(path);
    for (const AsmLine& statement : source.lines) {
        if (!out) break;
        out << statement.text.str() << '\n';
    }
    out.close();
    // A dump the user asked for and did not get must not pass in silence.
    if (out) return true;
    Logger::instance().log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(shownPath));
    return false;
}

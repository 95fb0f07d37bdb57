// ".include", ".rept"/".repeat" and ".irp": the directives that produce lines
// in place of their own, walked in turn like source lines.

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "common/asm_options.h"
#include "common/expression.h"
#include "common/paths.h"
#include "common/tokenizer.h"
#include "common/work_count.h"
#include "preprocessor/line_report.h"
#include "preprocessor/preprocessor.h"

static const TokenSeparator OPERAND_SEPARATOR{" ,;", TOKEN_MODE_QUOTE_AWARE};
static const TokenSeparator VALUE_SEPARATOR{" ,", TOKEN_MODE_QUOTE_AWARE};

// A repetition count of all ones is refused (it is what a failed count
// looked like), and so is any count that does not evaluate.
static constexpr uint32_t INVALID_REPEAT_COUNT = 0xFFFFFFFFu;

AsmLinePos Preprocessor::include(AsmLinePos cursor) {
    const AsmLine& line = *cursor;
    const std::string_view operand = restAfterFirstWordView(line.text.str());
    if (operand.empty()) {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_INCLUDE_FILE_NAME>(line);
        return eraseLine(cursor);
    }
    if (asmOptions().debug) reportAtLine<Log::MSG_ASM_INFO_INCLUDE_FOUND>(line);
    // A name that cannot be read is not searched for: one message.
    std::string name;
    switch (readFileOperand(operand, name)) {
    case FileOperand::QUOTE_NOT_CLOSED:
        reportAtLine<Log::MSG_ASM_ERR_INVALID_INCLUDE_QUOTES>(line);
        return eraseLine(cursor);
    case FileOperand::TEXT_AFTER_NAME:
        reportAtLine<Log::MSG_ASM_ERR_MANY_OPERANDS>(line, std::string());
        return eraseLine(cursor);
    case FileOperand::NAME:
        break;
    }

    const FoundFile found = resolveIncludeFile(name, includePaths, directoryOf(line.fileName.str()));
    if (!found.found) {
        reportAtLine<Log::MSG_ASM_ERR_FILEERR_FILE_NOT_FOUND>(line, name);
        return eraseLine(cursor);
    }
    if (line.includeDepth >= MAX_INCLUDE_NESTING) return rejectIncludeTooDeep(cursor);

    const AsmLinePos afterDirective = std::next(cursor);
    readSourceFile(*source, afterDirective, found.path, false);
    for (AsmLinePos read = std::next(cursor); read != afterDirective; ++read) {
        read->includeDepth = static_cast<uint16_t>(line.includeDepth + 1);
        read->macroDepth = line.macroDepth;
    }
    const AsmLinePos firstRead = eraseLine(cursor);
    externalServices->addSourceFileEntry(stripDotSlash(directoryOf(found.path)), fileNameOf(found.path));
    return firstRead;
}

// A file that includes itself (directly or through others) would be read
// without end, and twice per level when it includes itself twice; so at the
// limit the rest of the nested material is dropped along with the line.
AsmLinePos Preprocessor::rejectIncludeTooDeep(AsmLinePos cursor) {
    reportGeneralAtLine(*cursor, "Include nesting exceeds " + std::to_string(MAX_INCLUDE_NESTING) + " levels");
    AsmLinePos next = eraseLine(cursor);
    while (next != source->lines.end() && next->includeDepth > 0) next = eraseLine(next);
    return next;
}

// The body runs from the line after the directive up to the first line that
// is empty or begins with '.', which must be the closing ".endr".
bool Preprocessor::findRepetitionBlock(AsmLinePos directive, AsmLinePos& closing) {
    AsmLinePos position = std::next(directive);
    while (position != source->lines.end() && !position->text.empty() && position->text.str().front() != '.') {
        countWork(WorkKind::LinesScanned);
        ++position;
    }
    closing = position;
    return position != source->lines.end() && lookupLineDirectiveId(position->text.str()) == DIRECTIVE_ENDR;
}

// The closing ".endr" of a block takes no operand: one written there is
// refused, and the line still closes the block, so that the lines after it
// are not read as a body that never ends. Reported after the directive's
// own messages, in the order of the lines.
static void checkClosingEndr(const AsmLine& closing) {
    reportForbiddenOperand(DIRECTIVE_ENDR, closing.text.str(), closing);
}

bool Preprocessor::readRepeatCount(const AsmLine& directive, uint32_t& count) {
    const std::string countText =
        boost::algorithm::trim_left_copy(restAfterFirstToken(std::string(directive.text.str()), OPERAND_SEPARATOR));
    if (countText.empty()) {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_SYNTAX_SYMBOL>(directive);
        return false;
    }
    if (evaluateExpression(countText, count, directive.fileName.str(), directive.line) != 0 ||
        count == INVALID_REPEAT_COUNT) {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_REPEAT_SPECIFIER>(directive);
        return false;
    }
    return true;
}

AsmLinePos Preprocessor::repeat(AsmLinePos cursor) {
    AsmLinePos closing;
    if (!findRepetitionBlock(cursor, closing)) {
        reportAtLine<Log::MSG_ASM_ERR_NO_ENDR_FOR_REPEAT>(*cursor);
        return eraseToEnd(cursor);
    }
    const AsmLinePos afterBlock = std::next(closing);
    uint32_t count = 0;
    const bool counted = readRepeatCount(*cursor, count);
    checkClosingEndr(*closing);
    if (!counted) return source->lines.erase(cursor, afterBlock);

    const AsmLinePos firstBody = std::next(cursor);
    const bool bodyEmpty = firstBody == closing;
    const size_t bodyLength = static_cast<size_t>(std::distance(firstBody, closing));
    // The body stays as the first copy; a count of 0 or below keeps it once.
    const int32_t copies = static_cast<int32_t>(count);
    if (!bodyEmpty && copies > 1) {
        uint64_t bodyBytes = 0;
        for (AsmLinePos line = firstBody; line != closing; ++line) bodyBytes += line->text.size();
        // Every copy counts, the body kept in place too, as ".irp" counts
        // its: a limit of N lines then lets N lines through and no more.
        const auto allCopies = static_cast<uint64_t>(copies);
        if (!claimProduction(*cursor, bodyLength * allCopies, bodyBytes * allCopies)) {
            return source->lines.erase(cursor, afterBlock);
        }
    }
    eraseLine(cursor);
    eraseLine(closing);
    if (bodyEmpty) return afterBlock;

    for (int32_t copy = 1; copy < copies; ++copy) {
        AsmLinePos original = firstBody;
        // A copy of a statement as read views the same text, which the
        // file keeps for as long as any of its statements.
        for (size_t i = 0; i < bodyLength; ++i, ++original) source->lines.insert(afterBlock, *original);
    }
    return firstBody;
}

AsmLinePos Preprocessor::irp(AsmLinePos cursor) {
    AsmLinePos closing;
    if (!findRepetitionBlock(cursor, closing)) {
        reportAtLine<Log::MSG_ASM_ERR_NO_ENDR_FOR_IRP>(*cursor);
        return eraseToEnd(cursor);
    }
    const AsmLinePos afterBlock = std::next(closing);
    std::string placeholder;
    std::string values;
    const bool read = readIrpOperands(*cursor, placeholder, values);
    checkClosingEndr(*closing);
    if (!read) return source->lines.erase(cursor, afterBlock);

    const AsmLinePos firstBody = std::next(cursor);
    const bool bodyEmpty = firstBody == closing;
    if (!bodyEmpty && !claimIrpProduction(*cursor, firstBody, closing, values)) {
        return source->lines.erase(cursor, afterBlock);
    }
    eraseLine(cursor);
    eraseLine(closing);
    if (bodyEmpty) return afterBlock;
    return expandIrp(firstBody, afterBlock, values, placeholder);
}

bool Preprocessor::readIrpOperands(const AsmLine& directive, std::string& placeholder, std::string& values) {
    const std::string operand = restAfterFirstToken(std::string(directive.text.str()), OPERAND_SEPARATOR);
    placeholder = firstToken(operand, OPERAND_SEPARATOR);
    if (placeholder.empty()) {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_SYNTAX_SYMBOL>(directive);
        return false;
    }
    values = boost::algorithm::trim_copy(restAfterFirstToken(operand, OPERAND_SEPARATOR));
    if (values.empty()) {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_SYNTAX_VALUE_SYMBOL>(directive);
        return false;
    }
    return true;
}

// Copies are grouped by body line: L1(a), L1(b), L2(a), L2(b).
AsmLinePos Preprocessor::expandIrp(AsmLinePos firstBodyLine, AsmLinePos afterBlock, const std::string& values,
                                   const std::string& placeholder) {
    std::vector<std::string> valueList;
    const Tokenizer tokens(values, VALUE_SEPARATOR);
    for (TokenIterator value = tokens.begin(); value != tokens.end(); ++value) valueList.push_back(value.token());

    const std::string reference = "\\" + placeholder;
    const size_t bodyLength = static_cast<size_t>(std::distance(firstBodyLine, afterBlock));
    AsmLinePos firstGenerated = afterBlock;
    AsmLinePos bodyLine = firstBodyLine;
    for (size_t i = 0; i < bodyLength; ++i) {
        for (const std::string& value : valueList) {
            AsmLine generated = *bodyLine;
            generated.text = boost::algorithm::replace_all_copy(std::string(bodyLine->text.str()), reference, value);
            AsmLinePos inserted = source->lines.insert(afterBlock, std::move(generated));
            if (firstGenerated == afterBlock) firstGenerated = inserted;
        }
        bodyLine = eraseLine(bodyLine);
    }
    return firstGenerated;
}

// What an ".irp" block will produce: one copy of each body line per value,
// counted as if each line named the placeholder once.
bool Preprocessor::claimIrpProduction(const AsmLine& directive, AsmLinePos firstBody, AsmLinePos closing,
                                      const std::string& values) {
    uint64_t valueCount = 0;
    uint64_t valueBytes = 0;
    const Tokenizer tokens(values, VALUE_SEPARATOR);
    for (TokenIterator value = tokens.begin(); value != tokens.end(); ++value) {
        ++valueCount;
        valueBytes += value.token().size();
    }
    uint64_t bodyLength = 0;
    uint64_t bodyBytes = 0;
    for (AsmLinePos line = firstBody; line != closing; ++line) {
        ++bodyLength;
        bodyBytes += line->text.size();
    }
    return claimProduction(directive, bodyLength * valueCount, bodyBytes * valueCount + bodyLength * valueBytes);
}

bool Preprocessor::claimProduction(const AsmLine& at, uint64_t lineCount, uint64_t byteCount) {
    if (!productionLimitReached && producedLines + lineCount <= MAX_PRODUCED_LINES &&
        producedBytes + byteCount <= MAX_PRODUCED_BYTES) {
        producedLines += lineCount;
        producedBytes += byteCount;
        return true;
    }
    if (!productionLimitReached) {
        productionLimitReached = true;
        reportGeneralAtLine(at, "Repetitions and macro expansions produce more than " +
                                    std::to_string(MAX_PRODUCED_LINES) + " lines or " +
                                    std::to_string(MAX_PRODUCED_BYTES) + " bytes");
    }
    return false;
}

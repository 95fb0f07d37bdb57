// The debugging directives of compiler output: .file fills the file table,
// .loc prepares the line row that the next line pushes, and the call-frame
// directives build one frame description per procedure.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "assembler/assembler.h"
#include "assembler/directive_report.h"
#include "assembler/line_processor.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/register_token.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/call_frame_info.h"
#include "objfile/object_file.h"
#include "objfile/symbols.h"

namespace {

const char OFFSET_FIELD_DELIMITERS[] = " ,;";
const uint32_t FIRST_VECTOR_DWARF_REGISTER = 31;


// The sub-directives of .loc that only set a flag of the row.
struct LocFlagWord {
    const char* word;
    uint32_t flag;
};

static const LocFlagWord LOC_FLAG_WORDS[] = {
    {"basic_block", LINE_FLAG_BASIC_BLOCK},
    {"epilogue_begin", LINE_FLAG_EPILOGUE_BEGIN},
    {"prologue_end", LINE_FLAG_PROLOGUE_END},
};

const LocFlagWord* findLocFlagWord(std::string_view word) {
    for (const LocFlagWord& entry : LOC_FLAG_WORDS)
        if (word == entry.word) return &entry;
    return nullptr;
}

bool isLocFieldDelimiter(char c) { return c == ' ' || c == ',' || c == ';'; }

// The fields of a .loc operand text: the runs of bytes between blanks,
// commas and semicolons, read in place one after the other.
class LocFields {
public:
    explicit LocFields(std::string_view operands) : text(operands) { findField(0); }
    bool atEnd() const { return begin == text.size(); }
    std::string_view current() const { return text.substr(begin, end - begin); }
    void advance() { findField(end); }

private:
    void findField(size_t from) {
        begin = from;
        while (begin < text.size() && isLocFieldDelimiter(text[begin])) ++begin;
        end = begin;
        while (end < text.size() && !isLocFieldDelimiter(text[end])) ++end;
    }

    std::string_view text;
    size_t begin = 0;
    size_t end = 0;
};

// Line and column numbers are nearly always short decimals: nine digits at
// most, which no reading of their spelling or range needs more than this.
bool readShortDecimal(std::string_view field, uint32_t& value) {
    const size_t MAX_SAFE_DIGITS = 9;  // below 2^32 whatever the digits
    if (field.empty() || field.size() > MAX_SAFE_DIGITS) return false;
    uint32_t decimal = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        decimal = decimal * 10 + static_cast<uint32_t>(c - '0');
    }
    value = decimal;
    return true;
}

// Anything but a short decimal goes to the general number reader, which
// takes the field only as a whole.
NumberReading readLocNumber(std::string_view field, uint32_t& value) {
    if (readShortDecimal(field, value)) return NumberReading::NUMBER;
    return readWholeNumber(std::string(field), value);
}

// How a .loc line field reads: a line, no line (the field is no whole
// number: the directive is then ignored), or a number no line table holds.
enum class LocLine : uint8_t { LINE, NO_LINE, OUT_OF_RANGE };

// A line is a whole number from 0 to 4294967295, read with its sign: "-1",
// "0b-1" and "4294967296" are out of range, where the 32-bit reading would
// take them modulo 2^32. A field that only begins with a number is no line,
// unless the number it begins with is itself out of range ("-5x",
// "4294967296x"). A float is the line its bits make, as it always was.
LocLine readLocLine(std::string_view field, uint32_t& line) {
    if (readShortDecimal(field, line)) return LocLine::LINE;
    const std::string text(field);
    int64_t value = 0;
    const NumberReading whole = readWholeNumber(text, value);
    const NumberReading leading = whole == NumberReading::MALFORMED ? readLeadingNumber(text, value) : whole;
    if (leading == NumberReading::OUT_OF_RANGE ||
        (leading == NumberReading::NUMBER && (value < 0 || value > int64_t{UINT32_MAX}))) {
        return LocLine::OUT_OF_RANGE;
    }
    if (whole != NumberReading::NUMBER) return LocLine::NO_LINE;
    line = static_cast<uint32_t>(value);
    return LocLine::LINE;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The name of a .file operand that begins with a double quote: the text
// between it and the quote that closes it, escapes as written; `after` is
// what follows the closing quote. A quote never closed leaves the text as
// written, the name.
std::string quotedFileName(const std::string& text, std::string_view& after) {
    const QuotedSpan name = splitQuoted(text);
    if (!name.closed) return text;
    after = name.after;
    return std::string(name.inside);
}

// The number that begins a .file operand: its first word, up to a blank or
// the quote of the name, when that begins with a digit (after an optional
// sign, and the blanks after it: "- 5" is a number with a blank inside, no
// name). Returns the characters it takes (0 when the operand begins with no
// number); `valid` is false for a word that is no number as a whole, a
// float, or a number outside 0 to the largest signed 32-bit one.
size_t readFileNumber(const std::string& text, uint32_t& number, bool& valid) {
    valid = true;
    size_t digit = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) digit = std::min(text.find_first_not_of(" \t", 1), text.size());
    if (digit >= text.size() || !isDecimalDigit(text[digit])) return 0;
    const size_t end = std::min(text.find_first_of(" \t\"", digit), text.size());
    const std::string word = text.substr(0, end);
    uint32_t value = 0;
    valid = parseNumber(word, value, NumberSpan::WHOLE) && !isFloatLiteral(word) &&
            static_cast<int32_t>(value) >= 0;
    number = valid ? value : 0;
    return end;
}

// The start symbol of the function whose first bundle is at the code offset:
// its FUNC ELF symbol, else the section's ".Lfunc_begin" assembler symbol.
void setFunctionStartSymbol(ObjectFile& objectFile, LineRow& row) {
    ObjectFile& object = objectFile;
    const uint32_t section = static_cast<uint32_t>(object.currentSection);
    const int32_t function = object.lastSymbolAt(section, objectFile.codeOffset, [](const Elf32_Sym& symbol) {
        return symbolType(symbol) == SYMBOL_TYPE_FUNC;
    });
    if (function >= 0) {
        row.symbolIndex = static_cast<uint32_t>(function);
        return;
    }
    row.symbolIsAsm = 1;
    const uint32_t begin = object.asmSymbols.functionBegin(section);
    row.symbolIndex = begin != ASM_SYMBOL_NOT_FOUND ? begin : static_cast<uint32_t>(object.asmSymbols.size());
}

// The value of the next field, which is consumed even when it is no number.
NumberReading readLocValue(LocFields& fields, uint32_t& value) {
    if (fields.atEnd()) return NumberReading::NO_NUMBER;
    const std::string_view field = fields.current();
    fields.advance();
    return readLocNumber(field, value);
}

}  // namespace

uint32_t findDebugFileNumber(FileTable& files, const std::string& path) {
    const uint32_t number = files.firstNumberOf(stripDotSlash(directoryOf(path)), fileNameOf(path));
    return number == 0 ? NO_DEBUG_FILE : number;
}

uint32_t LineProcessor::procedurePosition() const {
    if (sectionOpen && objectFile.currentSection == procedureSection) return sectionPosition();
    return procedureSectionEnd;
}

void LineProcessor::closeOpenProcedure() {
    std::vector<FdeRecord>& procedures = objectFile.cfi.fdes;
    if (!procedures.empty()) {
        FdeRecord& procedure = procedures.back();
        // The range never runs backwards, whatever happened to the section.
        closeProcedure(procedure, std::max(procedurePosition(), procedure.addressRange));
    }
    objectFile.cfiProcedureOpen = 0;
    objectFile.cfiProcedureEnded = 1;
}

void emitCfaAdvance(LineProcessor& processor, FdeRecord& record) {
    const uint32_t position = processor.procedurePosition();
    if (position >= record.lastLocation) appendCfaAdvance(record, position);
}

int32_t LineProcessor::file(const std::string& operands, const AsmLine& line) {
    emitHeldBundle(line);
    uint32_t number = 0;
    bool valid = true;
    const size_t numberLength = readFileNumber(operands, number, valid);
    if (!valid) return reportAt<Log::MSG_ASM_ERR_INVALID_FILE_NO>(line);
    std::string rest = operands.substr(numberLength);
    if (numberLength != 0) rest.erase(0, rest.find_first_not_of(' '));
    if (!rest.empty() && rest[0] == '"') {
        // A quoted name is the whole name, ended by its closing quote as
        // every string is: a second name or a checksum after it is one
        // operand too many, never part of the name.
        std::string_view after;
        std::string name = quotedFileName(rest, after);
        // `after` looks into `rest`: read before `rest` is replaced.
        if (after.find_first_not_of(' ') != std::string_view::npos)
            return refuseFileEntry(number, reportAt<Log::MSG_ASM_ERR_MANY_OPERANDS>(line, std::string()));
        rest = std::move(name);
    }
    const std::string directory = directoryOf(rest);
    const std::string name = fileNameOf(rest);
    if (name.empty()) return refuseFileEntry(number, reportAt<Log::MSG_ASM_ERR_INVALID_FILE_SYNTAX>(line));
    ObjectFile& object = objectFile;
    object.locFiles.add(directory, name, number);
    if (!refusedFileNumbers.empty()) refusedFileNumbers.erase(number);
    defineElfSymbol(objectFile, DEFINE_FILE, rest, ABSOLUTE_SECTION_INDEX, rest, line.line);
    return LINE_DONE;
}

int32_t LineProcessor::refuseFileEntry(uint32_t number, int32_t status) {
    refusedFileNumbers.insert(number);
    return status;
}

int32_t LineProcessor::loc(const std::string& operands, const AsmLine& line) {
    emitHeldBundle(line);
    // The row is built apart and only replaces the pending one when the
    // whole directive is valid.
    LineRow row;
    row.file = 1;
    row.line = 1;
    row.hasSymbol = isAtFunctionBegin(objectFile, objectFile.codeOffset) ? 1 : 0;
    if (row.hasSymbol) setFunctionStartSymbol(objectFile, row);

    LocFields fields(operands);
    uint32_t fileNumber = 0;
    uint32_t lineNumber = 0;
    uint32_t column = 0;
    // A file number that is no number counts as 0; one that only begins as
    // a number ("1x", "0x2g") or passes 32 bits names no file.
    const NumberReading fileReading = readLocValue(fields, fileNumber);
    if (fileReading == NumberReading::NO_NUMBER) fileNumber = 0;
    else if (fileReading != NumberReading::NUMBER) return reportAt<Log::MSG_ASM_ERR_INVALID_FILE_NO>(line);
    if (!fields.atEnd()) {
        const LocLine lineReading = readLocLine(fields.current(), lineNumber);
        if (lineReading == LocLine::OUT_OF_RANGE)
            return reportAt<Log::MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND>(line, UINT32_MAX, std::string(fields.current()));
        // A line that is no number as a whole ("12x") is no line: line 0.
        if (lineReading == LocLine::NO_LINE) lineNumber = 0;
        fields.advance();
    }
    // The column may be left out before the sub-directives.
    if (!fields.atEnd() && readLocNumber(fields.current(), column) != NumberReading::NUMBER) column = 0;
    else if (!fields.atEnd()) fields.advance();

    if (lineNumber == 0) {
        Logger::instance().log(Log::MSG_ASM_WARN_INVALID_LINE_NO(fileOf(line), line.line));
        return LINE_DONE;
    }
    const FileEntries& files = objectFile.locFiles.files;
    const bool undefined = files.empty();
    if (undefined || fileNumber > files.size() || (fileNumber > 0 && files[fileNumber - 1].name.size == 0)) {
        // The .file line that was to give the number has its own error:
        // each line of that file would only repeat it.
        if (refusedFileNumbers.count(fileNumber) != 0) return LINE_ERROR;
        return undefined ? reportAt<Log::MSG_ASM_ERR_UNDEFINED_FILE_NO>(line)
                         : reportAt<Log::MSG_ASM_ERR_INVALID_FILE_NO>(line);
    }
    row.file = fileNumber;
    row.line = lineNumber;
    row.column = column;

    while (!fields.atEnd()) {
        const std::string_view word = fields.current();
        fields.advance();
        if (const LocFlagWord* flagWord = findLocFlagWord(word)) {
            row.flags |= flagWord->flag;
            continue;
        }
        uint32_t value = 0;
        if (word == "is_stmt") {
            if (readLocValue(fields, value) != NumberReading::NUMBER || value > 1)
                return reportAt<Log::MSG_ASM_ERR_INVALID_VALUE_LOC_ISA>(line);
            setLocStatementFlag(row.flags, value != 0);
        } else if (word == "isa" || word == "discriminator") {
            if (readLocValue(fields, value) != NumberReading::NUMBER || static_cast<int32_t>(value) < 0)
                return reportAt<Log::MSG_ASM_ERR_INVALID_VALUE_LOC_ISA>(line);
            (word == "isa" ? row.isa : row.discriminator) = value;
        } else {
            return reportAt<Log::MSG_ASM_ERR_UNKNOWN_LOC_SUBDIRECTIVE>(line);
        }
    }
    if (objectFile.functionEndPending) {
        row.flags |= LINE_FLAG_END_SEQUENCE;
        objectFile.functionEndPending = 0;
    }
    row.address = objectFile.codeOffset;
    pendingLocRow = row;
    locPending = 1;
    return LINE_DONE;
}

int32_t LineProcessor::cfiStartproc(const AsmLine& line) {
    emitHeldBundle(line);
    if (objectFile.cfiProcedureOpen) {
        Logger::instance().log(Log::MSG_ASM_WARN_MISSING_CFI_ENDPROC_FILEWARNING(fileOf(line), line.line));
        // The procedure left open ends where the new one begins.
        closeOpenProcedure();
    }
    ObjectFile& object = objectFile;
    const uint32_t section = static_cast<uint32_t>(object.currentSection);
    const uint32_t begin = object.asmSymbols.functionBegin(section);
    const uint32_t position = sectionPosition();
    FdeRecord procedure;
    procedure.initialLocation = begin != ASM_SYMBOL_NOT_FOUND ? begin : static_cast<uint32_t>(object.asmSymbols.size());
    procedure.addressRange = position;
    procedure.lastLocation = position;
    procedure.sourceFile = fileOf(line);
    procedure.sourceLine = line.line;
    object.cfi.fdes.push_back(std::move(procedure));
    objectFile.cfiProcedureOpen = 1;
    objectFile.cfiProcedureEnded = 0;
    procedureSection = object.currentSection;
    procedureSectionEnd = position;
    return LINE_DONE;
}

int32_t LineProcessor::cfiEndproc(const AsmLine& line) {
    emitHeldBundle(line);
    ObjectFile& object = objectFile;
    if (!objectFile.cfiProcedureOpen || object.cfi.fdes.empty()) {
        Logger::instance().log(Log::MSG_ASM_WARN_INVALID_CFI_ENDPROC(fileOf(line), line.line));
        return LINE_DONE;
    }
    FdeRecord& procedure = object.cfi.fdes.back();
    if (procedure.lastLocation < procedurePosition()) emitCfaAdvance(*this, procedure);
    closeOpenProcedure();
    if (!object.locRows.empty()) {
        // The next line marks the end of the procedure in the line table.
        pendingLocRow = object.locRows.back();
        pendingLocRow.address = objectFile.codeOffset;
        pendingLocRow.isa = 0;
        pendingLocRow.flags = 0;
        pendingLocRow.discriminator = 0;
        pendingLocRow.hasSymbol = 0;
        pendingLocRow.symbolIsAsm = 0;
        locPending = 1;
    }
    return LINE_DONE;
}

int32_t LineProcessor::cfiDefCfaOffset(const std::string& operands, const AsmLine& line) {
    // An offset is a number as a whole: "2*8" is no offset of 2.
    uint32_t offset = 0;
    if (!parseNumber(boost::algorithm::trim_copy(operands), offset, NumberSpan::WHOLE))
        return reportAt<Log::MSG_ASM_ERR_INVALID_OFFSET>(line);
    ObjectFile& object = objectFile;
    if (!objectFile.cfiProcedureOpen || object.cfi.fdes.empty()) {
        Logger::instance().log(Log::MSG_ASM_WARN_INVALID_CFI_DEF_CFA_OFFSET(fileOf(line), line.line));
        return LINE_DONE;
    }
    FdeRecord& procedure = object.cfi.fdes.back();
    emitCfaAdvance(*this, procedure);
    appendDefCfaOffset(procedure, static_cast<int32_t>(offset));
    return LINE_DONE;
}

int32_t LineProcessor::cfiOffset(const std::string& operands, const AsmLine& line) {
    const std::string text = boost::algorithm::to_upper_copy(operands);
    const RegisterToken named = parseRegisterToken(text);
    if (named.letter == 0) return reportAt<Log::MSG_ASM_ERR_INVALID_REGISTER_NAME>(line);
    const size_t offsetStart = text.find_first_not_of(OFFSET_FIELD_DELIMITERS, registerTokenText(text).size());
    const size_t offsetEnd =
        offsetStart == std::string::npos ? std::string::npos : text.find_first_of(OFFSET_FIELD_DELIMITERS, offsetStart);
    const std::string offsetText = offsetStart == std::string::npos
                                       ? std::string()
                                       : text.substr(offsetStart, offsetEnd == std::string::npos
                                                                      ? std::string::npos
                                                                      : offsetEnd - offsetStart);
    // The offset is the last field: "8 1" is a number with a blank inside,
    // no offset 8.
    const bool fieldAfter =
        offsetEnd != std::string::npos && text.find_first_not_of(OFFSET_FIELD_DELIMITERS, offsetEnd) != std::string::npos;
    uint32_t offset = 0;
    if (fieldAfter || !parseNumber(offsetText, offset, NumberSpan::WHOLE))
        return reportAt<Log::MSG_ASM_ERR_INVALID_OFFSET>(line);
    ObjectFile& object = objectFile;
    if (!objectFile.cfiProcedureOpen || object.cfi.fdes.empty()) {
        Logger::instance().log(Log::MSG_ASM_WARN_INVALID_CFI_OFFSET(fileOf(line), line.line));
        return LINE_DONE;
    }
    FdeRecord& procedure = object.cfi.fdes.back();
    if (procedure.lastLocation < procedurePosition()) emitCfaAdvance(*this, procedure);
    const uint32_t dwarfRegister = named.letter == 'I' ? named.number : named.number + FIRST_VECTOR_DWARF_REGISTER;
    appendRegisterOffset(procedure, dwarfRegister, static_cast<int32_t>(offset));
    return LINE_DONE;
}

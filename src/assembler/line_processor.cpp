#include "assembler/line_processor.h"

#include <algorithm>
#include <cstring>

#include "analyzer/analyzer_feed.h"
#include "assembler/assembler.h"
#include "assembler/bundle_state.h"
#include "assembler/directive_report.h"
#include "assembler/line_marks.h"
#include "assembler/output_files.h"
#include "assembler/pass_messages.h"
#include "common/asm_options.h"
#include "common/expression.h"
#include "common/paths.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/no_bits.h"
#include "objfile/object_file.h"
#include "objfile/objfile_extra_messages.h"
#include "objfile/symbols.h"
#include "preprocessor/directive_table.h"
#include "preprocessor/source_file.h"

namespace {

// A ";" outside double quotes starts a comment of another language; the
// caller has seen that the text holds a ";". The quotes are read as a string
// list reads them, so a ";" is text in every string a list can hold.
bool holdsUnquotedSemicolon(std::string_view text) {
    for (TokenIterator it(text, QUOTED_ITEM_SEPARATOR); !it.exhausted(); ++it)
        if (!it.isQuoted() && it.tokenView().find(';') != std::string_view::npos) return true;
    return false;
}

// Data directives: the item size the handler is given, by directive id; every
// other directive has NOT_DATA.
constexpr uint8_t NOT_DATA = 0xFF;

struct DataDirectiveSizes {
    uint8_t sizeOf[DIRECTIVE_NONE + 1];
    constexpr DataDirectiveSizes() : sizeOf() {
        for (uint8_t& size : sizeOf) size = NOT_DATA;
        sizeOf[DIRECTIVE_ASCII] = 0;
        sizeOf[DIRECTIVE_ASCIIZ] = 1;
        sizeOf[DIRECTIVE_BYTE] = 1;
        sizeOf[DIRECTIVE_STRING] = 1;
        sizeOf[DIRECTIVE_SHORT] = 2;
        sizeOf[DIRECTIVE_FLOAT16] = 2;
        sizeOf[DIRECTIVE_HWORD] = 2;
        sizeOf[DIRECTIVE_FILL] = 4;
        sizeOf[DIRECTIVE_INT] = 4;
        sizeOf[DIRECTIVE_LONG] = 4;
        sizeOf[DIRECTIVE_SINGLE] = 4;
        sizeOf[DIRECTIVE_FLOAT] = 4;
        sizeOf[DIRECTIVE_FLOAT32] = 4;
        sizeOf[DIRECTIVE_WORD] = 4;
        sizeOf[DIRECTIVE_LABEL] = 4;
        sizeOf[DIRECTIVE_LONGLONG] = 8;
    }
};

constexpr DataDirectiveSizes DATA_DIRECTIVE_SIZES;

uint8_t dataItemSize(DirectiveId id) {
    return id >= 0 && id <= DIRECTIVE_NONE ? DATA_DIRECTIVE_SIZES.sizeOf[id] : NOT_DATA;
}

// The directives that put bytes into the current section.
bool storesBytes(DirectiveId id) { return dataItemSize(id) != NOT_DATA || id == DIRECTIVE_ESC_DBRK; }

// The text after the directive word (a view into the text) and the blanks
// that follow it, as restAfterFirstWord gives it, without finding the word again.
std::string_view operandsAfter(std::string_view text, std::string_view word) {
    size_t at = static_cast<size_t>(word.data() + word.size() - text.data());
    while (at < text.size() && text[at] == ' ') ++at;
    return text.substr(at);
}

}  // namespace

LineProcessor::LineProcessor(SourceFile* sourceFile, Assembler* fileAssembler, AsmPlatform* targetPlatform,
                             SymbolList* symbolList)
    : objectFile(fileAssembler->objectFile),
      source(sourceFile),
      assembler(fileAssembler),
      symbols(symbolList),
      platform(targetPlatform) {}

LineProcessor::~LineProcessor() = default;

void LineProcessor::resetPass() {
    objectFile.currentSectionType = 0;
    Logger& logger = Logger::instance();
    logger.nowarnLevel = 0;
    logger.clearSrcDisabled();
    listingDepth = asmOptions().listing ? 1 : 0;
}

// The pass takes the preprocessed statements from the front, erasing each
// once it is processed; after ".abort" the rest stays unprocessed.
FileEnd LineProcessor::run() {
    AsmLineList& lines = source->lines;
    while (!lines.empty()) {
        processLine(lines.front());
        lines.pop_front();
        if (objectFile.passEnd == FileEnd::ABORTED) break;
    }
    assembler->finishPass();
    if (objectFile.cfiProcedureOpen && !objectFile.cfiProcedureEnded) {
        closeOpenProcedure();
        Logger::instance().log(Log::MSG_ASM_WARN_MISSING_CFI_ENDPROC());
    }
    return objectFile.passEnd;
}

int32_t LineProcessor::processLine(const AsmLine& line) {
    const std::string_view text = line.text.str();
    const LineMarks marks = findLineMarks(text);
    if (marks.semicolon && holdsUnquotedSemicolon(text)) {
        reportNonCStyleComment(line);
        return LINE_DONE;
    }
    if (locPending || objectFile.locRows.empty()) pushPendingLocRow();
    if (isDirectiveLine(text)) return dispatchDirective(line);
    if (!text.empty() && text[0] == '#') return LINE_DONE;

    if (!marks.openParenthesis) return processStatement(line, line);
    const AsmLine statement(evaluateGroups(line), line.line, line.fileName);
    const int32_t status = processStatement(statement, line);
    assembler->refusedGroupInStatement = false;
    return status;
}

int32_t LineProcessor::processStatement(const AsmLine& statement, const AsmLine& line) {
    if (statement.text.empty()) return LINE_DONE;
    const int32_t status = assembler->processStatement(statement, *source, listingDepth > 0);
    if (asmOptions().debugLines && objectFile.currentSectionType == SECTION_TYPE_PROGBITS &&
        !startsWithDoublePipe(statement.text.str()))
        addDebugLineRows(line);
    return status;
}

void LineProcessor::pushPendingLocRow() {
    std::vector<LineRow>& rows = objectFile.locRows;
    const uint32_t section = static_cast<uint32_t>(objectFile.currentSection);
    if (rows.empty()) {
        LineRow initial;
        initial.address = objectFile.codeOffset;
        initial.section = section;
        initial.file = 1;
        initial.line = 1;
        rows.push_back(initial);
        return;
    }
    LineRow row = pendingLocRow;
    row.section = section;
    if (!row.hasSymbol) row.symbolIndex = 0;
    if (!objectFile.bundleSinceLocRow && rows.back().section == section) {
        // No code since the previous row: this row replaces it.
        const LineRow replaced = rows.back();
        rows.pop_back();
        mergeReplacedLocRow(replaced, row);
    }
    // Under "-g" the line program is made from the statements, and of the
    // ".loc" rows only the last is ever read again: it alone is kept.
    if (asmOptions().debugLines && !rows.empty()) rows.pop_back();
    rows.push_back(row);
    objectFile.bundleSinceLocRow = 0;
    locPending = 0;
}

void LineProcessor::addDebugLineRows(const AsmLine& line) {
    FileTable& files = objectFile.debugFiles;
    if (!(line.fileName == debugFileOfLine) || debugFilesSeen != files.files.size()) {
        debugFileOfLine = line.fileName;
        debugFilesSeen = files.files.size();
        debugFileNumber = findDebugFileNumber(files, line.fileName.str());
    }
    const auto section = static_cast<uint32_t>(objectFile.currentSection);
    if (lineRows.empty()) lineRows.append(objectFile.codeOffset, section, debugFileNumber, 1);
    lineRows.append(objectFile.codeOffset, section, debugFileNumber, line.line);
}

std::string LineProcessor::evaluateGroups(const AsmLine& line) {
    const std::string_view text = line.text.str();
    std::string result;
    result.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) {
        if (text[position] != '(') {
            result += text[position++];
            continue;
        }
        int32_t depth = 0;
        size_t close = position;
        for (; close < text.size(); ++close) {
            if (text[close] == '(') ++depth;
            else if (text[close] == ')' && --depth == 0) break;
        }
        if (close == text.size()) {
            // No matching ")": the statement cannot be read, and assembling
            // what stands before the "(" would hide the mistake.
            Logger::instance().log(Log::MSG_ASM_ERR_MANY_OPEN_PARANTHESIS(fileOf(line), line.line, ""));
            result.clear();
            return result;
        }
        const std::string group(text.substr(position, close - position + 1));
        const std::string value = evaluateParenthesizedGroups(group, fileOf(line), line.line);
        if (value == "ERROR") assembler->refusedGroupInStatement = true;
        result += value == "ERROR" ? group : value;
        position = close + 1;
    }
    return result;
}

void LineProcessor::reportNonCStyleComment(const AsmLine& line) {
    if (pendingLocRow.file != 0) {
        FileTable& files = objectFile.locFiles;
        if (const FileEntry* entry = files.firstNumbered(pendingLocRow.file)) {
            std::string path(files.dirOf(*entry));
            if (!path.empty()) path += '\\';
            path += files.nameOf(*entry);
            Logger::instance().log(Log::MSG_ASM_ERR_STRICT_C_STYLE_COMMENTS(path, pendingLocRow.line));
            return;
        }
    }
    Logger::instance().log(Log::MSG_ASM_ERR_STRICT_C_STYLE_COMMENTS(fileOf(line), line.line));
}

void LineProcessor::emitHeldBundle(const AsmLine& line) { assembler->emitCurrentBundle(fileOf(line), line.line); }

int32_t LineProcessor::dispatchDirective(const AsmLine& line) {
    assembler->flushPipe();
    const std::string_view text = line.text.str();
    const std::string_view word = firstWordView(text);
    const DirectiveId id = lookupDirectiveId(word);
    if (id == DIRECTIVE_NONE) return LINE_ERROR;
    if (assembler->analyzer != nullptr) {
        analyzer_feed::addDirective(*assembler->analyzer, word, fileOf(line), line.line);
    }
    assembler->lastLineKind = LAST_LINE_DIRECTIVE;
    // One buffer for every directive's operands: no allocation per line.
    const std::string_view operands = operandsAfter(text, word);
    const OperandEnd kind = operandEndOf(id);
    const bool list = kind == OperandEnd::LIST || kind == OperandEnd::LIST_HEAD;
    directiveOperands.assign(list ? listWithoutEnd(operands) : operands);
    const size_t itemLeftOut = list ? listItemLeftOut(directiveOperands) : NO_ITEM_LEFT_OUT;
    const int32_t status = itemLeftOut != NO_ITEM_LEFT_OUT ? refuseItemLeftOut(id, itemLeftOut, line)
                           : objectFile.currentSectionType == SECTION_TYPE_NOBITS && storesBytes(id)
                               ? storeZerosOnly(id, directiveOperands, line)
                               : runDirective(id, directiveOperands, line);
    if (!objectFile.sectionFull) return status;
    objectFile.sectionFull = false;
    Logger::instance().log(Log::MSG_ASM_ERR_SECTION_SIZE_LIMIT(fileOf(line), line.line, std::string(word), MAX_SECTION_BYTES));
    return LINE_ERROR;
}

// An item left out is refused with the message the directive gives a bad
// operand at that place.
int32_t LineProcessor::refuseItemLeftOut(DirectiveId id, size_t item, const AsmLine& line) {
    if (id == DIRECTIVE_ALIAS) return reportAt<Log::MSG_ASM_ERR_INVALID_ALIAS_ARGS>(line);
    if (id == DIRECTIVE_SECTION) {
        // As every refused .section, it leaves the current section: what
        // follows is in none until the next section directive.
        leaveSection(objectFile.sections, line);
        switch (item) {
        case 0: return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_NAME>(line);
        case 1: return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_FLAGS>(line);
        case 2: return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_TYPE>(line);
        default: break;
        }
    }
    return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);
}

int32_t LineProcessor::runDirective(DirectiveId id, const std::string& operands, const AsmLine& line) {
    const uint8_t itemSize = dataItemSize(id);
    if (itemSize != NOT_DATA) return dataDirective(operands, line, id, itemSize);
    // .lalign, .bss and .noload refuse an operand with messages of their own.
    if (id != DIRECTIVE_LALIGN && id != DIRECTIVE_NOLOAD && operandsForbidden(id, operands))
        return reportAt<Log::MSG_ASM_ERR_OPERATION_NO_PARAMETER>(line);
    switch (id) {
    case DIRECTIVE_ABORT:
        Logger::instance().log(Log::MSG_ASM_ERR_ASSEMBLY_ABORTED(fileOf(line), line.line));
        objectFile.passEnd = FileEnd::ABORTED;
        return LINE_ERROR;
    case DIRECTIVE_ALIAS: return alias(operands, line);
    case DIRECTIVE_ALIGN: return align(operands, line);
    case DIRECTIVE_LALIGN: return lalign(operands, line);
    case DIRECTIVE_CODE: return codeSection(operands, line);
    case DIRECTIVE_CSR: csrOffset = objectFile.codeOffset; return LINE_DONE;
    case DIRECTIVE_DATA: return dataSection(operands, line);
    case DIRECTIVE_DEBUG: return debugSection(operands, line);
    case DIRECTIVE_ERR: return err(line);
    case DIRECTIVE_FILE: return file(operands, line);
    case DIRECTIVE_INCBIN: return incbin(line);
    case DIRECTIVE_LINKONCE: return linkonce(line);
    case DIRECTIVE_LIST: ++listingDepth; return LINE_DONE;
    case DIRECTIVE_LOC: return loc(operands, line);
    case DIRECTIVE_NOLIST: return nolist(line);
    case DIRECTIVE_NOWARN: return nowarn(operands, line);
    case DIRECTIVE_NOWARNEND: return nowarnEnd(line);
    case DIRECTIVE_PRINT: return print(line);
    case DIRECTIVE_SECTION: return namedSection(operands, line);
    case DIRECTIVE_ESC_DBRK: return escDebugBreak(line);
    case DIRECTIVE_SIZE: return size(operands, line);
    case DIRECTIVE_TYPE: return type(operands, line);
    case DIRECTIVE_VERSION: return version(operands, line);
    case DIRECTIVE_WEAK: return weak(operands, line);
    case DIRECTIVE_128: return begin128Block(line);
    case DIRECTIVE_64: return begin64Block(line);
    case DIRECTIVE_ENDB: return endBlock(line);
    case DIRECTIVE_SALIGN: return salign(operands, line);
    case DIRECTIVE_NOLOAD: return noBits(operands, line);
    case DIRECTIVE_CFI_STARTPROC: return cfiStartproc(line);
    case DIRECTIVE_CFI_ENDPROC: return cfiEndproc(line);
    case DIRECTIVE_CFI_DEF_CFA_OFFSET: return cfiDefCfaOffset(operands, line);
    case DIRECTIVE_CFI_OFFSET: return cfiOffset(operands, line);
    default:
        // Preprocessor directives (consumed before the pass), .global,
        // .hidden and .cfi_sections: nothing to do here.
        return LINE_DONE;
    }
}

// A section of no bits takes zeros alone. What a line stored there is looked
// at before it is kept, and a line refused for whatever reason adds nothing:
// no byte, no word left for the object writer to compute.
int32_t LineProcessor::storeZerosOnly(DirectiveId id, const std::string& operands, const AsmLine& line) {
    std::vector<uint8_t>& code = assembler->code;
    const size_t bytesBefore = code.size();
    const uint32_t locationBefore = objectFile.locationCounter;
    const uint32_t codeOffsetBefore = objectFile.codeOffset;
    const uint64_t recordsBefore = objectFile.relocations.size();
    int32_t status = runDirective(id, operands, line);
    // A line that would pass the section's size limit is refused for that
    // alone (dispatchDirective says so).
    if (status == LINE_DONE && objectFile.sectionFull) status = LINE_ERROR;
    if (status == LINE_DONE && !holdsOnlyZeros(code, bytesBefore))
        status = reportAt<Log::MSG_ASM_ERR_NONZERO_DATA_IN_NOBITS_SECTION>(line, currentSectionName);
    if (status == LINE_DONE) return status;
    code.resize(bytesBefore);
    objectFile.locationCounter = locationBefore;
    objectFile.codeOffset = codeOffsetBefore;
    objectFile.relocations.removeIf([](const RelocationRecord&) { return true; }, recordsBefore);
    return status;
}

int32_t LineProcessor::nolist(const AsmLine& line) {
    if (listingDepth == 0) {
        Logger::instance().log(Log::MSG_ASM_ERR_NOLIST_EXCEEDED_NUMBER_LIST(fileOf(line), line.line));
        return LINE_ERROR;
    }
    --listingDepth;
    return LINE_DONE;
}

int32_t LineProcessor::nowarnEnd(const AsmLine& line) {
    emitHeldBundle(line);
    Logger& logger = Logger::instance();
    if (logger.nowarnLevel > 0 || !logger.srcDisabledWarnings.empty()) {
        logger.nowarnLevel = 0;
        logger.clearSrcDisabled();
    } else {
        logger.log(Log::MSG_ASM_WARN_NOWARN_NO_EFFECT(fileOf(line), line.line));
    }
    return LINE_DONE;
}

int32_t LineProcessor::escDebugBreak(const AsmLine& line) {
    // Its byte needs a section to go to; before the first section directive
    // it would land in the empty record 0.
    if (!sectionOpen) {
        Logger::instance().log(Log::MSG_ASM_ERR_FOUND_OUTSIDE_DATA_SECTION(fileOf(line), line.line, ".ESC_DBRK"));
        return LINE_ERROR;
    }
    static const uint8_t DEBUG_BREAK_BYTE = 0x01;
    appendSectionBytes(objectFile, &DEBUG_BREAK_BYTE, 1, assembler->code);
    return LINE_DONE;
}

void LineProcessor::leaveSection(std::vector<SectionRecord>& sections, const AsmLine& line) {
    emitHeldBundle(line);
    ObjectFile& object = objectFile;
    if (objectFile.cfiProcedureOpen && !objectFile.cfiProcedureEnded && object.currentSection == procedureSection)
        procedureSectionEnd = sectionPosition();
    if (sectionOpen && !sections.empty()) {
        if (SectionRecord* current = object.currentSectionRecord())
            finalizeSection(objectFile, *current, std::move(assembler->code));
    }
    assembler->code.clear();
    object.sectionLabelCount = 0;
    objectFile.sectionAlignment = 0;
    sectionFlags = 0;
    objectFile.currentSectionType = 0;
    currentSectionName.clear();
    objectFile.locationCounter = 0;
    pendingLocRow = LineRow{};
    sectionOpen = false;
}

void LineProcessor::enterSection(const AsmLine& line, SectionRecord record) {
    ObjectFile& object = objectFile;
    const std::string name = record.name;
    const uint32_t index = record.index;
    object.sections.push_back(std::move(record));
    defineElfSymbol(objectFile, DEFINE_SECTION, name, index, fileOf(line), line.line);
    objectFile.locationCounter = 0;
    objectFile.codeOffset = 0;
    objectFile.sectionAlignment = object.sections.back().addralign;
    // A procedure still open in the section left gets its end there, so its
    // frame description stays well formed.
    if (objectFile.cfiProcedureOpen && !objectFile.cfiProcedureEnded) closeOpenProcedure();
    objectFile.cfiProcedureOpen = 0;
    objectFile.cfiProcedureEnded = 0;
}

void LineProcessor::switchToSection(uint32_t type, const AsmLine& line) {
    ObjectFile& object = objectFile;
    const int32_t found = object.findSectionByName(currentSectionName, type);
    sectionOpen = true;
    // A delay-slot byte count still running belongs to the code left behind:
    // entering any section, new or known, ends it, so that it is never
    // written into the bytes of another section.
    BranchSizeFixup& fixup = assembler->branchSizeFixup();
    fixup.sectionSwitched = 1;
    fixup.branchKind = BRANCH_NONE;
    if (found >= 0) {
        object.currentSection = found;
        // Labels, rows and the listing go on at the section's end.
        objectFile.locationCounter = static_cast<uint32_t>(object.sections[static_cast<size_t>(found)].bytes.size());
        objectFile.codeOffset = objectFile.locationCounter;
        return;
    }
    SectionRecord record;
    record.name = currentSectionName;
    record.type = type;
    record.addralign = objectFile.sectionAlignment;
    record.flags = sectionFlags;
    record.line = line.line;
    record.symbolIndex = static_cast<uint32_t>(object.elfSymbols.size());
    record.index = static_cast<uint32_t>(object.sections.size());
    object.currentSection = static_cast<int32_t>(record.index);
    enterSection(line, std::move(record));
}

uint32_t LineProcessor::sectionPosition() const {
    const SectionRecord* current = sectionOpen ? objectFile.currentSectionRecord() : nullptr;
    const size_t stored = current ? current->bytes.size() : 0;
    return static_cast<uint32_t>(stored + assembler->code.size());
}

void appendSectionBytes(ObjectFile& objectFile, const void* bytes, size_t count, std::vector<uint8_t>& buffer) {
    if (!objectFile.claimRoom(count)) return;
    objectFile.locationCounter += static_cast<uint32_t>(count);
    // The next bundle follows these bytes too.
    objectFile.codeOffset += static_cast<uint32_t>(count);
    appendBytes(buffer, bytes, count);
}

void appendSectionZeros(ObjectFile& objectFile, size_t count, std::vector<uint8_t>& buffer) {
    if (!objectFile.claimRoom(count)) return;
    objectFile.locationCounter += static_cast<uint32_t>(count);
    objectFile.codeOffset += static_cast<uint32_t>(count);
    buffer.insert(buffer.end(), count, 0);
}

bool isAtFunctionBegin(ObjectFile& objectFile, uint32_t offset) {
    ObjectFile& object = objectFile;
    const uint32_t begin = object.asmSymbols.functionBegin(static_cast<uint32_t>(object.currentSection));
    if (begin == ASM_SYMBOL_NOT_FOUND || objectFile.bundleSinceLabel) return false;
    return object.asmSymbols.at(begin).offset == offset;
}

bool isBuiltinSymbolName(const std::string& name) {
    static constexpr std::string_view BUILTIN_SYMBOL_NAMES[] = {
        "__CODE_VERSION__", "__VERSION__", "__FILE_NAME__", "__DATE_TIME__", "__CODE_SIZE__", "__LINE_NUMBER__",
    };
    // Every built-in name starts with "__": most names are refused by the
    // first byte, the rest by their length before any text is compared.
    if (name.size() < 2 || name[0] != '_' || name[1] != '_') return false;
    for (std::string_view builtin : BUILTIN_SYMBOL_NAMES)
        if (std::string_view(name) == builtin) return true;
    return false;
}

namespace {

// What the look-ahead makes of a statement after the one just collected.
enum class LookAheadKind { Skipped, Label, AlignedLabel, Other };

// Directives are passed over, except those that end the look-ahead: .lalign
// (the label after it is aligned) and the section switches.
LookAheadKind classifyLookAhead(std::string_view text) {
    if (text.empty()) return LookAheadKind::Other;
    if (text[0] != '.') return isLabelDefinition(text) ? LookAheadKind::Label : LookAheadKind::Other;
    if (text.starts_with(".lalign")) return LookAheadKind::AlignedLabel;
    if (isLabelDefinition(text)) return LookAheadKind::Label;
    if (text.starts_with(".code") || text.starts_with(".data") || text.starts_with(".debug")) return LookAheadKind::Other;
    return LookAheadKind::Skipped;
}

}  // namespace

bool labelMustStartAligned(SourceFile& source) {
    AsmLineList& lines = source.lines;
    if (lines.empty()) return false;
    for (auto it = std::next(lines.begin());; ++it) {
        if (it == lines.end()) return false;
        const LookAheadKind kind = classifyLookAhead(it->text.str());
        if (kind == LookAheadKind::Skipped) continue;
        return (kind == LookAheadKind::Label && asmOptions().optimizeLabels) || kind == LookAheadKind::AlignedLabel;
    }
}

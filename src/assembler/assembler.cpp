#include "assembler/assembler.h"

#include <algorithm>
#include <cctype>

#include "analyzer/analyzer_feed.h"
#include "assembler/asm_instruction.h"
#include "assembler/asm_platform.h"
#include "assembler/bundle_state.h"
#include "assembler/line_processor.h"
#include "assembler/output_files.h"
#include "common/asm_options.h"
#include "common/tokenizer.h"
#include "common/work_count.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/assembly_pass_facts.h"
#include "objfile/elf_records.h"
#include "objfile/object_file.h"
#include "objfile/symbols.h"
#include "preprocessor/source_file.h"

namespace {

constexpr std::string_view DOUBLE_PIPE = "||";
constexpr std::string_view CONTINUATION_PREFIX = "|| ";
constexpr std::string_view FUNCTION_END_PREFIX = ".Lfunc_end";

constexpr uint8_t BINDING_GLOBAL_BITS = 0x10;
constexpr uint8_t GLOBAL_FUNCTION_INFO = 0x12;
constexpr uint8_t GLOBAL_NO_TYPE_INFO = 0x10;

// Labels a compiler makes for line information (".Ltmp" and digits) are no
// branch targets, so they leave the latency bookkeeping alone.
bool isLineInfoLabel(const std::string& name) {
    constexpr std::string_view prefix = ".Ltmp";
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + prefix.size(), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string trimmed(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return std::string(text.substr(first, last - first));
}

// The bytes isspace() accepts in the "C" locale, tested without a call.
bool isSpaceByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

size_t skipBlanks(std::string_view text, size_t position) {
    while (position < text.size() && isSpaceByte(text[position])) ++position;
    return position;
}

SectionRecord* currentSection(ObjectFile& objectFile) { return objectFile.currentSectionRecord(); }

uint32_t currentSectionIndex(ObjectFile& objectFile) {
    const SectionRecord* section = currentSection(objectFile);
    return section ? section->index : static_cast<uint32_t>(objectFile.currentSection);
}

uint32_t sectionSymbolAt(ObjectFile& objectFile, uint32_t sectionIndex) {
    const std::vector<SectionRecord>& sections = objectFile.sections;
    return sectionIndex < sections.size() ? sections[sectionIndex].symbolIndex : UNDEFINED_SECTION_SYMBOL;
}

}  // namespace

LoopLabel Assembler::LabelPassFacts::loopLabel(const std::string& labelName) const {
    auto found = labels.find(labelName);
    if (found == labels.end()) return {};
    if (!found->inCode) return {LoopLabel::Kind::NOT_IN_CODE, 0};
    return {LoopLabel::Kind::IN_CODE, found->delaySlotBytes};
}

Assembler::Assembler(ObjectFile& objectModel, AsmPlatform* asmPlatform, SymbolList* symbolList)
    : objectFile(objectModel), platform(asmPlatform), symbols(symbolList) {
    delaySlotCounter = delaySlotIdle;
    setAssemblyPassFacts(objectFile, &labelPassFacts);
}

Assembler::~Assembler() {
    if (objectFile.passFacts == &labelPassFacts)
        setAssemblyPassFacts(objectFile, nullptr);
}

int32_t Assembler::delaySlots() const { return platform ? platform->delaySlots : DEFAULT_DELAY_SLOTS; }

// --- statements -------------------------------------------------------------

int32_t Assembler::processStatement(const AsmLine& line, SourceFile& source, bool listingSwitch) {
    listing = listingSwitch ? 1 : 0;
    const std::string_view text = line.text.str();
    if (isLabelDefinition(text)) {
        defineLabel(line);
        return STATEMENT_OK;
    }
    int32_t status = checkCodeLine(line);
    if (status != STATEMENT_OK) return status;
    if (startsWithDoublePipe(text)) {
        if (lastLineKind != LAST_LINE_INSTRUCTION) {
            const std::string after = lastLineKind == LAST_LINE_LABEL ? "label" : "preproc directive";
            Logger::instance().log(Log::MSG_ASM_ERR_INVALID_CONTINUED_PIPE(line.fileName.str(), line.line, after));
            return STATEMENT_ERROR;
        }
    } else {
        flushPipe();
        lastLineKind = LAST_LINE_INSTRUCTION;
    }
    status = splitInstructions(line);
    continuation = 0;
    if (status == STATEMENT_OK && labelMustStartAligned(source)) alignRequest = true;
    return status;
}

int32_t Assembler::checkCodeLine(const AsmLine& line) {
    if (objectFile.currentSectionType == SECTION_TYPE_PROGBITS) {
        if (line.text.str().ends_with(DOUBLE_PIPE)) {
            emitCurrentBundle(line.fileName.str(), line.line);
            Logger::instance().log(Log::MSG_ASM_ERR_LINE_ENDED_INCORRECT(line.fileName.str(), line.line));
            return STATEMENT_ERROR;
        }
        return STATEMENT_OK;
    }
    Logger::instance().log(Log::MSG_ASM_ERR_CODE_LINE_OUTSIDE_CODE_SECTION(line.fileName.str(), line.line));
    return STATEMENT_ERROR;
}

// The instructions of a line enter the pipe from the last one written to the
// first; every one but the last written carries the continuation mark. The
// pieces are found left to right and added in reverse, without recursion, so
// that a line with very many "||" cannot exhaust the stack.
int32_t Assembler::splitInstructions(const AsmLine& line) {
    const std::string_view text = line.text.str();
    if (text.empty()) return STATEMENT_OK;
    if (text.ends_with(DOUBLE_PIPE)) {
        emitCurrentBundle(line.fileName.str(), line.line);
        Logger::instance().log(Log::MSG_ASM_ERR_LINE_ENDED_INCORRECT(line.fileName.str(), line.line));
        return STATEMENT_ERROR;
    }
    using Piece = PieceBounds;
    std::vector<Piece>& pieces = pieceBounds;
    pieces.clear();
    auto addPiece = [&](const Piece& piece) {
        return addInstructionText(text.substr(piece.begin, piece.end - piece.begin), line.fileName, line.line);
    };

    if (startsWithDoublePipe(text)) {
        // A continuation line: every piece is marked, and a piece that fails
        // stops the pieces written before it.
        continuation = 1;
        size_t begin = DOUBLE_PIPE.size();
        for (size_t found = text.find(DOUBLE_PIPE, begin); found != std::string::npos;
             found = text.find(DOUBLE_PIPE, begin)) {
            pieces.emplace_back(begin, found);
            begin = found + DOUBLE_PIPE.size();
        }
        pieces.emplace_back(begin, text.size());
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
            int32_t status = addPiece(*piece);
            if (status != STATEMENT_OK) return status;
        }
        return STATEMENT_OK;
    }

    bool doublePipe = false;
    size_t begin = 0;
    for (;;) {
        size_t found = text.find(DOUBLE_PIPE, begin);
        if (found == std::string::npos) {
            pieces.emplace_back(begin, text.size());
            break;
        }
        size_t next = skipBlanks(text, found + DOUBLE_PIPE.size());
        if (next + 1 < text.size() && text[next] == '|' && text[next + 1] == '|') {
            doublePipe = true;
            break;
        }
        pieces.emplace_back(begin, found);
        begin = next;
    }
    if (doublePipe) {
        Logger::instance().log(Log::MSG_ASM_ERR_DOUBLE_PIPE(line.fileName.str(), line.line));
        if (pieces.empty()) return STATEMENT_ERROR;
    }
    int32_t status = STATEMENT_OK;
    bool lastWritten = !doublePipe;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (!lastWritten) continuation = 1;
        lastWritten = false;
        // Blanks after the last "||" leave an empty last instruction: nothing to add.
        if (!doublePipe && piece == pieces.rbegin() && piece->begin == piece->end) continue;
        status = addPiece(*piece);
    }
    return status;
}

// The pieces of a line are not interned: a line of many instructions would
// otherwise pay for pooling and releasing every piece.
// The listing lines of an instruction piece, kept out of the common road.
[[gnu::noinline]] void Assembler::listInstructionText(std::string_view text) {
    const std::string_view prefix = continuation ? CONTINUATION_PREFIX : std::string_view();
    if (asmOptions().debug) {
        if (listingStream != nullptr && listingStream->is_open())
            *listingStream << "          " << prefix << text << '\n';
    }
    if (listing) {
        Logger::instance().log(
            Log::MSG_ASM_INFO_OTHER(static_cast<int32_t>(objectFile.codeOffset), std::string(prefix), std::string(text)));
    }
}

int32_t Assembler::addInstructionText(std::string_view text, const PooledString& file, uint32_t line) {
    if (asmOptions().debug || listing) [[unlikely]] {
        listInstructionText(text);
    }
    AsmInstruction& instruction = pipe.appendSlot();
    instruction.assignPooled(text, file, line, platform, analyzer);
    if (refusedGroupInStatement) [[unlikely]] {
        instruction.markRefusedGroup();
    }
    if (!instruction.mnemonicKnown()) {
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_OPERATION(file, line, instruction.mnemonic()));
        pipe.dropLast();
        return STATEMENT_ERROR;
    }
    pipe.addLast();
    return STATEMENT_OK;
}

// --- pipe flush ---------------------------------------------------------------

void Assembler::commitInstruction(AsmInstruction& instruction, bool firstRepetition, bool lastOfPipe) {
    if (firstRepetition) {
        ObjectFile& object = objectFile;
        if (!object.stagedRelocations.empty()) object.commitStagedRelocations();
        const std::vector<uint32_t>& tags = instruction.relocationTags();
        relocationTags.insert(relocationTags.end(), tags.begin(), tags.end());
    }
    if (analyzer == nullptr) return;
    analyzer_feed::addInstruction(*analyzer, analyzerView.fill(instruction), delaySlotCounter != delaySlotIdle ? 1 : 0,
                                  pipe.flagsOr, pipe.portMaskAnd);
    if (pipe.size() > 1 && !lastOfPipe) analyzer_feed::addSeparator(*analyzer, flushFileEntry, instruction.line());
}

[[gnu::always_inline]] inline bool Assembler::leftOutWhenPlaced(AsmInstruction& instruction) {
    const bool leftOut = instruction.encode(*this) != ENCODE_OK || storeUnitWord(bundle, instruction);
    // What a left-out instruction staged must not reach the next
    // instruction's relocations.
    if (leftOut) objectFile.stagedRelocations.clear();
    return leftOut;
}

// The pipe's repeat count and lane-enable ports are what its instructions
// store, so that the checks, the latency and the analyzer follow what the
// hardware does: those instructions are encoded and placed before the
// others. Their rows relocate nothing, so encoding them first stages
// nothing that the others' encoding would drop.
void Assembler::placeStoredOperandInstructions() {
    if (leftOutInstructions.size() < pipe.instructions.size()) leftOutInstructions.resize(pipe.instructions.size());
    for (size_t i = 0; i < pipe.instructions.size(); ++i) {
        AsmInstruction& instruction = pipe.instructions[i];
        if (!(instruction.categoryFlags() & STORED_OPERAND_FLAGS)) continue;
        const bool leftOut = leftOutWhenPlaced(instruction);
        leftOutInstructions[i] = leftOut ? 1 : 0;
        pipe.foldPlaced(instruction, leftOut);
    }
}

// Encodes and stores each instruction of the pipe once (those of
// STORED_OPERAND_FLAGS were, before the pipe was checked), then commits the
// assembled ones for every repetition.
void Assembler::assemblePipe(bool placedEarly) {
    const size_t count = pipe.instructions.size();
    std::vector<uint8_t>& leftOut = leftOutInstructions;
    if (leftOut.size() < count) leftOut.resize(count);
    // Under "-a" a repetition after the first commits nothing: only the
    // first one's relocations, and no analyzer feed.
    const bool analyzerDisabled = asmOptions().analyzerDisabled;
    for (uint32_t repetition = 0; repetition < pipe.repeatCount; ++repetition) {
        countWork(WorkKind::PipeRepetitions);
        const bool first = repetition == 0;
        bool anyAssembled = false;
        for (size_t i = 0; i < count; ++i) {
            AsmInstruction& instruction = pipe.instructions[i];
            if (first && !(placedEarly && (instruction.categoryFlags() & STORED_OPERAND_FLAGS))) {
                leftOut[i] = leftOutWhenPlaced(instruction) ? 1 : 0;
            }
            if (leftOut[i]) continue;
            anyAssembled = true;
            if (analyzerDisabled && !first) continue;
            commitInstruction(instruction, first, i + 1 == count);
        }
        if (!(pipe.flagsOr & INSTR_NOP)) advanceDelaySlotCounter(1);
        if (pipe.flagsOr & (INSTR_JUMP | INSTR_BRANCH | INSTR_SWIH)) delaySlotCounter = 0;
        // A pipe whose every instruction was left out has nothing to repeat.
        if (!anyAssembled) break;
    }
}

void Assembler::flushPipe() {
    if (pipe.empty()) return;
    const AsmInstruction& front = pipe.instructions.front();
    // Pipes mostly follow one another in the same file.
    const PooledString& frontEntry = front.pooledFile();
    if (frontEntry.empty() || !(flushFileEntry == frontEntry)) {
        flushFileEntry = frontEntry;
        if (flushFile != front.file()) flushFile.assign(front.file());
    }
    const std::string& pipeFile = flushFile;
    const uint32_t pipeLine = front.line();
    const bool nopPipe = front.categoryFlags() & INSTR_NOP;
    const bool placedEarly = !nopPipe && (pipe.flagsOr & STORED_OPERAND_FLAGS);
    if (placedEarly) placeStoredOperandInstructions();
    pipe.check();
    if (nopPipe) {
        emitNopPipe(pipe.instructions.front());
    } else {
        trackLatency();
        assemblePipe(placedEarly);
        checkSwizzleVrfInput(pipe);
    }
    emitCurrentBundle(pipeFile, pipeLine);
    pipe.reset();
}

// --- labels -------------------------------------------------------------------

void Assembler::defineLabel(const AsmLine& line) {
    const std::string_view text = line.text.str();
    const std::string name = trimmed(text.substr(0, text.empty() ? 0 : text.size() - 1));
    flushPipe();
    lastLineKind = LAST_LINE_LABEL;
    const std::string& file = line.fileName.str();

    objectFile.bundleSinceLabel = 0;
    afterLabelCounter = 0;
    afterLabelIndex = 0;
    afterLabelSizes.fill(0);
    labelCodeOffset = objectFile.locationCounter;

    if (checkLabelName("Label name", name, file, line.line) != STATEMENT_OK) return;
    // Only a label in code has bundles after it to count for a loop's end.
    labels.insert(LabelRecord{name, objectFile.codeOffset, line.line, delaySlots(), 0,
                              static_cast<uint32_t>(objectFile.currentSection),
                              objectFile.currentSectionType == SECTION_TYPE_PROGBITS});
    if (objectFile.currentSectionType == 0) {
        Logger::instance().log(Log::MSG_ASM_ERR_LABEL_OUTSIDE_SECTION(file, line.line));
        return;
    }
    ObjectFile& object = objectFile;
    const bool dataSection = objectFile.currentSectionType == SECTION_TYPE_DATA;
    const int32_t type = dataSection ? DEFINE_LABEL_DATA : DEFINE_LABEL_CODE;
    if (defineElfSymbol(objectFile, type, name, static_cast<uint32_t>(object.currentSection), file, line.line) &&
        (dataSection || objectFile.currentSectionType == SECTION_TYPE_NOBITS)) {
        ++object.sectionLabelCount;
    }

    // The first alias still waiting for this label.
    const auto waiting = aliasesByTarget.find(name);
    if (waiting != aliasesByTarget.end()) {
        const size_t position = waiting->second.front();
        const int32_t elfIndex = findElfSymbol(objectFile, name);
        const uint32_t asmIndex = elfIndex >= 0 ? ASM_SYMBOL_NOT_FOUND : findAsmSymbol(objectFile, name);
        if (elfIndex >= 0 || asmIndex != ASM_SYMBOL_NOT_FOUND) {
            if (elfIndex >= 0) bindAlias(pendingAliases[position], true, static_cast<uint32_t>(elfIndex));
            else bindAlias(pendingAliases[position], false, asmIndex);
            aliasBound[position] = true;
            waiting->second.erase(waiting->second.begin());
            if (waiting->second.empty()) aliasesByTarget.erase(waiting);
        }
    }

    // The section offset of the next byte: labels and symbols of a section
    // that was entered again count from the section's start, not from the
    // bytes collected since.
    const uint32_t sectionOffset = objectFile.locationCounter;
    const uint32_t sectionIndex = currentSectionIndex(objectFile);
    if (name.starts_with(FUNCTION_END_PREFIX)) {
        objectFile.functionEndPending = 1;
        // The last function whose size is still open.
        const int32_t open = object.lastOpenFunction();
        if (open >= 0) {
            Elf32_Sym& symbol = object.changeSymbol(static_cast<size_t>(open));
            if (symbol.st_shndx == sectionIndex && symbol.st_value <= sectionOffset)
                symbol.st_size = sectionOffset - symbol.st_value;
        }
    }
    if (assemblyPassFacts(objectFile).isAtFunctionBegin(objectFile, objectFile.codeOffset)) {
        // The last global symbol at the label's offset.
        const int32_t global = object.lastSymbolAt(sectionIndex, sectionOffset, [](const Elf32_Sym& symbol) {
            return (symbol.st_info & 0xF0) == BINDING_GLOBAL_BITS;
        });
        if (global >= 0) object.changeSymbol(static_cast<size_t>(global)).st_info = GLOBAL_FUNCTION_INFO;
    }
    if (!isLineInfoLabel(name)) {
        const int32_t latest = static_cast<int32_t>(analyzer_feed::maxLatency(analyzer));
        remainingLatency = latest > 0 ? static_cast<uint32_t>(latest) : 0;
    }
}

int32_t Assembler::checkLabelName(const std::string& what, const std::string& name, const std::string& file,
                                  uint32_t line) {
    if (isBuiltinSymbolName(name)) {
        Logger::instance().log(Log::MSG_ASM_ERR_ALREADY_DEFINED_SYMBOL(file, line, what));
        return NAME_ALREADY_DEFINED;
    }
    if (labels.find(name) != labels.end()) {
        Logger::instance().log(Log::MSG_ASM_ERR_ALREADY_DEFINED_LABEL(file, line, what));
        return NAME_ALREADY_DEFINED;
    }
    if (platform && platform->hasMnemonic(name)) {
        Logger::instance().log(Log::MSG_ASM_ERR_CANNOT_BE_KEYWORD(file, line, what));
        return NAME_IS_KEYWORD;
    }
    return STATEMENT_OK;
}

// --- aliases --------------------------------------------------------------------

// A target that is only declared so far (a forward reference) waits for its
// definition like an unknown one: binding now would give the alias the
// undefined state for good.
void Assembler::addAlias(const std::string& target, const std::string& alias, const AsmLine& statement) {
    AliasRecord record{target, alias, statement};
    const int32_t elfIndex = findElfSymbol(objectFile, target);
    if (elfIndex >= 0 && isSymbolDefined(objectFile.elfSymbols[static_cast<size_t>(elfIndex)])) {
        bindAlias(record, true, static_cast<uint32_t>(elfIndex));
        return;
    }
    const uint32_t asmIndex = findAsmSymbol(objectFile, target);
    if (elfIndex < 0 && asmIndex != ASM_SYMBOL_NOT_FOUND &&
        (objectFile.asmSymbols.at(asmIndex).flags & ASM_SYMBOL_DEFINED)) {
        bindAlias(record, false, asmIndex);
        return;
    }
    aliasesByTarget[record.target].push_back(pendingAliases.size());
    pendingAliases.push_back(std::move(record));
    aliasBound.push_back(false);
}

void Assembler::bindAlias(const AliasRecord& record, bool toElfSymbol, uint32_t symbolIndex) {
    ObjectFile& object = objectFile;
    const std::string& file = record.statement.fileName.str();
    const uint32_t line = record.statement.line;
    Elf32_Sym aliasSymbol;
    if (toElfSymbol) {
        const Elf32_Sym target = object.elfSymbols.at(symbolIndex);
        if (isLocalLabelName(record.alias)) {
            defineAsmSymbol(objectFile, target.st_info & 15, record.alias, true, file, line, sectionSymbolAt(objectFile, target.st_shndx),
                            target.st_shndx, target.st_value, target.st_value);
            return;
        }
        aliasSymbol = target;
    } else {
        const AsmSymbol target = object.asmSymbols.at(symbolIndex);
        if (isLocalLabelName(record.alias)) {
            defineAsmSymbol(objectFile, target.type, record.alias, true, file, line, target.sectionSymbol, target.section,
                            target.offset, target.value);
            return;
        }
        aliasSymbol.st_value = target.value;
        aliasSymbol.st_size = 0;
        aliasSymbol.st_info = GLOBAL_NO_TYPE_INFO;
        aliasSymbol.st_other = 0;
        // The alias lies where its target lies, whichever section is current.
        aliasSymbol.st_shndx = static_cast<uint16_t>(target.section);
    }
    const int32_t existing = findElfSymbol(objectFile, record.alias);
    if (existing >= 0) {
        Elf32_Sym& known = object.changeSymbol(static_cast<size_t>(existing));
        if (isSymbolDefined(known)) {
            Logger::instance().log(Log::MSG_ASM_ERR_DUPLICATE_SYMBOL_DEFINITION(file, line, record.alias));
            return;
        }
        // A name referenced before the alias made it: the references resolve to it.
        aliasSymbol.st_name = known.st_name;
        known = aliasSymbol;
        return;
    }
    aliasSymbol.st_name = stringTableSize(objectFile);
    object.strtab.add(record.alias);
    object.elfSymbols.push_back(aliasSymbol);
}

void Assembler::finishPass() {
    flushPipe();
    reportUnusedAliases();
}

void Assembler::reportUnusedAliases() {
    for (size_t position = 0; position < pendingAliases.size(); ++position) {
        if (aliasBound[position]) continue;
        const AliasRecord& record = pendingAliases[position];
        reportMissingAtFileEnd(objectFile, Log::MSG_ASM_WARN_UNUSED_ALIAS(record.statement.fileName.str(), record.statement.line,
                                                                         std::string(record.statement.text.str())));
    }
}

Zenthra2Assembler::Zenthra2Assembler(ObjectFile& objectModel, AsmPlatform* asmPlatform, SymbolList* symbolList)
    : Assembler(objectModel, asmPlatform, symbolList) {}

Zenthra2Assembler::~Zenthra2Assembler() = default;

#pragma once
// The one assembly pass over the preprocessed lines of a file: takes each
// statement from the front of the list, executes the assembler directives
// (sections, data, alignment, symbols, .file/.loc and the call-frame
// directives) and hands labels and instruction lines to the Assembler. It
// also keeps the per-file directive state and the "-g" line rows.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/string_pool.h"
#include "objfile/assembly_pass_facts.h"
#include "objfile/debug_line_rows.h"
#include "objfile/line_row.h"
#include "preprocessor/asm_line.h"
#include "preprocessor/directive_table.h"

class Assembler;
class AsmPlatform;
struct ObjectFile;
struct AsmOptions;
class SymbolList;
struct SourceFile;
struct SectionRecord;
struct FdeRecord;

// Status of every line step and directive handler. The pass treats every
// status alike: what ends it early is the `ObjectFile::passEnd` that
// ".abort" sets.
inline constexpr int32_t LINE_DONE = 0;
inline constexpr int32_t LINE_ERROR = 2;

// The section name before the first section directive.
inline constexpr char NO_SECTION_NAME[] = "*";

// ELF section flags the section directives give.
inline constexpr uint32_t CODE_SECTION_FLAGS = 6;   // alloc + execinstr
inline constexpr uint32_t DATA_SECTION_FLAGS = 3;   // alloc + write
inline constexpr uint32_t INITIAL_SECTION_FLAGS = 66;

// Number in the "-g" file table when the file is not in it.
inline constexpr uint32_t NO_DEBUG_FILE = 0xFFFFFFFF;

class LineProcessor {
public:
    LineProcessor(SourceFile* source, Assembler* assembler, AsmPlatform* platform, SymbolList* symbols);
    ~LineProcessor();
    LineProcessor(const LineProcessor&) = delete;
    LineProcessor& operator=(const LineProcessor&) = delete;

    // --- the pass ------------------------------------------------------------
    void resetPass();
    // The whole pass; how it ended (`ObjectFile::passEnd`).
    FileEnd run();
    int32_t processLine(const AsmLine& line);
    int32_t dispatchDirective(const AsmLine& line);
    // The statement text with each top-level parenthesised group evaluated;
    // empty, after the error is reported, when a "(" is never closed.
    std::string evaluateGroups(const AsmLine& line);
    void reportNonCStyleComment(const AsmLine& line);
    // Emits the bundle under construction before a directive acts.
    void emitHeldBundle(const AsmLine& line);

    // --- section switches ----------------------------------------------------
    void leaveSection(std::vector<SectionRecord>& sections, const AsmLine& line);
    void enterSection(const AsmLine& line, SectionRecord record);
    // Makes (currentSectionName, type) current: the existing record of that
    // name and type, continued at its end, or a new one.
    void switchToSection(uint32_t type, const AsmLine& line);
    // Offset in the current section of the next byte: the bytes already
    // stored there and those of the code buffer.
    uint32_t sectionPosition() const;

    // --- section, block and alignment directives ----------------------------
    int32_t codeSection(const std::string& operands, const AsmLine& line);
    int32_t dataSection(const std::string& operands, const AsmLine& line);
    int32_t debugSection(const std::string& operands, const AsmLine& line);
    int32_t namedSection(const std::string& operands, const AsmLine& line);
    // Fills currentSectionName, the flags text and the type text.
    int32_t parseSectionArguments(const std::string& operands, const AsmLine& line, std::string& flagsText,
                                  std::string& typeText);
    int32_t noBits(const std::string& operands, const AsmLine& line);
    // Whether the current data section holds what a section of no bits would lose.
    bool sectionHoldsData();
    int32_t begin128Block(const AsmLine& line);
    int32_t begin64Block(const AsmLine& line);
    int32_t endBlock(const AsmLine& line);
    int32_t align(const std::string& operands, const AsmLine& line);
    int32_t salign(const std::string& operands, const AsmLine& line);
    int32_t lalign(const std::string& operands, const AsmLine& line);

    // --- data directives -----------------------------------------------------
    int32_t dataDirective(const std::string& operands, const AsmLine& line, DirectiveId id, uint32_t size);
    int32_t incbin(const AsmLine& line);

    // --- symbol, built-in symbol and message directives ----------------------
    int32_t alias(const std::string& operands, const AsmLine& line);
    int32_t err(const AsmLine& line);
    int32_t linkonce(const AsmLine& line);
    int32_t nowarn(const std::string& operands, const AsmLine& line);
    int32_t print(const AsmLine& line);
    int32_t size(const std::string& operands, const AsmLine& line);
    int32_t type(const std::string& operands, const AsmLine& line);
    int32_t version(const std::string& operands, const AsmLine& line);
    int32_t weak(const std::string& operands, const AsmLine& line);
    // The built-in value of the name, else its preprocessor symbol value.
    bool substituteName(const std::string& name, const AsmLine& line, std::string& value) const;

    // --- .file, .loc and call-frame directives -------------------------------
    int32_t file(const std::string& operands, const AsmLine& line);
    int32_t loc(const std::string& operands, const AsmLine& line);
    int32_t cfiStartproc(const AsmLine& line);
    int32_t cfiEndproc(const AsmLine& line);
    int32_t cfiDefCfaOffset(const std::string& operands, const AsmLine& line);
    int32_t cfiOffset(const std::string& operands, const AsmLine& line);
    // Where the open procedure's code stands now: the current position while
    // its section is current, else where its section was left.
    uint32_t procedurePosition() const;
    // Gives the open procedure its length at its current end.
    void closeOpenProcedure();

    // --- state ---------------------------------------------------------------
    DebugLineRows lineRows;                    // the "-g" rows
    std::array<uint32_t, 4> codeVersion{};     // major, minor, build, revision
    // The object model of the file, the assembler's.
    ObjectFile& objectFile;
    SourceFile* source = nullptr;
    Assembler* assembler = nullptr;
    SymbolList* symbols = nullptr;
    AsmPlatform* platform = nullptr;
    uint32_t codeSectionAlignment = 1;
    std::string currentSectionName = NO_SECTION_NAME;
    uint32_t sectionFlags = INITIAL_SECTION_FLAGS;
    uint32_t listingDepth = 0;
    uint8_t in128Block = 0;
    uint8_t in64Block = 0;
    uint32_t csrOffset = 0;
    LineRow pendingLocRow;
    uint8_t locPending = 0;

    // A section directive succeeded and no later one failed: bytes have a
    // section to go to.
    bool sectionOpen = false;
    // The section of the open call-frame procedure and its code end when
    // that section was last left.
    int32_t procedureSection = -1;
    uint32_t procedureSectionEnd = 0;

private:
    // The statement (the line, or its text with groups evaluated) to the assembler.
    int32_t processStatement(const AsmLine& statement, const AsmLine& line);
    // Pushes the row a .loc prepared, or the initial row when there is none
    // yet; the pass calls it only then.
    void pushPendingLocRow();
    void addDebugLineRows(const AsmLine& line);
    int32_t runDirective(DirectiveId id, const std::string& operands, const AsmLine& line);
    // runDirective in a section of no bits, for a directive that stores bytes.
    int32_t storeZerosOnly(DirectiveId id, const std::string& operands, const AsmLine& line);
    int32_t refuseItemLeftOut(DirectiveId id, size_t item, const AsmLine& line);
    int32_t nowarnEnd(const AsmLine& line);
    int32_t nolist(const AsmLine& line);
    int32_t escDebugBreak(const AsmLine& line);

    // Records the number of a refused .file line; returns the status.
    int32_t refuseFileEntry(uint32_t number, int32_t status);
    // File numbers whose .file line was refused and that no later one gave.
    std::unordered_set<uint32_t> refusedFileNumbers;

    // Reused for every directive line so that none allocates.
    std::string directiveOperands;

    // Cache of the "-g" file number of the last line's file.
    LineFileName debugFileOfLine;
    uint32_t debugFileNumber = NO_DEBUG_FILE;
    size_t debugFilesSeen = 0;
};

// --- services of the pass used by the assembler and the object model ----------
// Whether the statement that follows the directives after the one being
// processed is a label that must start aligned: the bundle being collected
// must then end on an alignment boundary.
bool labelMustStartAligned(SourceFile& source);
// True when no bundle was emitted since the last ".Lfunc_begin" symbol of the
// current section and that symbol stands at the offset.
bool isAtFunctionBegin(ObjectFile& objectFile, uint32_t offset);
// The six names whose values the pass produces itself.
bool isBuiltinSymbolName(const std::string& name);

// --- shared by the directive handlers ----------------------------------------
// Appends bytes to the current section's buffer, advancing the section
// offsets of the next byte and of the next bundle.
void appendSectionBytes(ObjectFile& objectFile, const void* bytes, size_t count, std::vector<uint8_t>& buffer);
void appendSectionZeros(ObjectFile& objectFile, size_t count, std::vector<uint8_t>& buffer);
// Position (1-based) of the "-g" file table entry of that source path, or
// NO_DEBUG_FILE.
uint32_t findDebugFileNumber(FileTable& files, const std::string& path);
// Appends the advance from the record's last location to the procedure's
// current position.
void emitCfaAdvance(LineProcessor& processor, FdeRecord& record);

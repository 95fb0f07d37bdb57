#pragma once
// The assembler of one input file: receives every statement that is not a
// directive (labels and instruction lines), collects the unit instructions
// of a pipe, encodes and checks them, packs the bundle with its header into
// the code buffer and keeps the cycle bookkeeping that depends on emitted
// bundles (delay slots, NOP cycles, latencies, stalls after labels).

#include <array>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/analyzer_view.h"
#include "assembler/asm_pipe.h"
#include "assembler/branch_fixup_recorder.h"
#include "assembler/bundle_bytes.h"
#include "assembler/bundle_state.h"
#include "assembler/label_table.h"
#include "objfile/assembly_pass_facts.h"
#include "preprocessor/asm_line.h"

class AsmPlatform;
class AsmInstruction;
class SymbolList;
class CodeAnalyzer;
struct ObjectFile;
struct SourceFile;
struct SectionRecord;

// What the statement before the current one was (Assembler::lastLineKind).
inline constexpr uint32_t LAST_LINE_INSTRUCTION = 0;
inline constexpr uint32_t LAST_LINE_LABEL = 1;
inline constexpr uint32_t LAST_LINE_DIRECTIVE = 4;

// Results of the statement and name checks.
inline constexpr int32_t STATEMENT_OK = 0;
inline constexpr int32_t STATEMENT_ERROR = 2;
inline constexpr int32_t NAME_IS_KEYWORD = 5;
inline constexpr int32_t NAME_ALREADY_DEFINED = 6;

// Header forms (bits 0-3 of a bundle header).
inline constexpr uint32_t FORM_COMPRESSED_NOP = 0;
inline constexpr uint32_t FORM_FOUR_UNITS = 14;
inline constexpr uint32_t FORM_SLOT_ALL = 15;

// Entries of the table of bundle sizes after a label: one per delay slot, as
// many as "-forceDelaySlots:" allows.
inline constexpr uint32_t MAX_DELAY_SLOTS = 11;

// One pending ".alias" request: waits until the symbol it names exists.
struct AliasRecord {
    std::string target;  // the symbol the alias stands for
    std::string alias;   // the new name
    AsmLine statement;   // the .alias line, for the unused-alias warning
};

class Assembler : public BranchFixupRecorder {
public:
    Assembler(ObjectFile& objectFile, AsmPlatform* platform, SymbolList* symbols);
    ~Assembler() override;
    Assembler(const Assembler&) = delete;
    Assembler& operator=(const Assembler&) = delete;

    // --- statements and pipes -------------------------------------------
    // One label or instruction line; 0, or 2 when the line was refused.
    int32_t processStatement(const AsmLine& line, SourceFile& source, bool listing);
    // 0 when an instruction line may be assembled in the current section.
    int32_t checkCodeLine(const AsmLine& line);
    // Splits the line at "||" and adds its instructions, last written first.
    int32_t splitInstructions(const AsmLine& line);
    // Checks, encodes and emits the collected pipe (nothing when it is empty).
    void flushPipe();
    void defineLabel(const AsmLine& line);
    // 0 when the name may be defined; 5 (keyword) or 6 (already defined).
    int32_t checkLabelName(const std::string& what, const std::string& name, const std::string& file,
                           uint32_t line);
    void addAlias(const std::string& target, const std::string& alias, const AsmLine& statement);
    // The last pipe, then the aliases that never found their symbol (none
    // after ".abort": the lines it left unread may define it).
    void finishPass();
    void reportUnusedAliases();

    // --- emission, NOP cycles and delay slots ------------------------------
    // Emits the bundle held in the bundle state, if any; always 0.
    int32_t emitCurrentBundle(const std::string& file, uint32_t line);
    // Emits one bundle whose header has been chosen.
    virtual void emitBundle(const std::string& file, uint32_t line) = 0;
    void appendBundleBytes();
    void emitNopPipe(AsmInstruction& nop);
    void emitNopCycles(AsmInstruction& nop, int32_t cycles);
    // NOP cycles up to and including the last delay slot; returns the cycles
    // left for after the delay slots.
    int32_t emitDelaySlotNops(AsmInstruction& nop, int32_t cycles);
    void trackLatency();
    void checkAfterLabel(uint32_t bundleBits, const std::string& file, uint32_t line);
    // Moves the delay-slot counter on by that many cycles.
    void advanceDelaySlotCounter(int32_t cycles);

    // --- header selection and bit layout -----------------------------------
    virtual void buildBundleBits() = 0;
    virtual uint32_t selectHeader(const std::string& file, uint32_t line) = 0;
    uint32_t promoteHeaderForAlignment(const std::string& file, uint32_t line);
    void addSlotAllPadding();

    // --- listing and end of file -------------------------------------------
    // The symbol dump (with "-debug"), then the code buffer into the section
    // and the loops' label fields filled, as the pass ended.
    void finishFile(std::ostream& listingStream, SectionRecord& section);
    void dumpSymbols(std::ostream& listingStream);

    // --- state ----------------------------------------------------------------
    // The object model of the file being assembled.
    ObjectFile& objectFile;
    // The bundle being built and the pending delay-slot byte count.
    BundleState bundle;
    BranchSizeFixup byteCountFixup;
    BundleState& bundleState() { return bundle; }
    BranchSizeFixup& branchSizeFixup() { return byteCountFixup; }
    // The file's labels.
    LabelTable labels;
    // The bundle being collected must end on an alignment boundary: the
    // statement after it is a label that must start aligned.
    bool alignRequest = false;
    // The listing stream of "-debug", or null.
    std::ofstream* listingStream = nullptr;
    // The file's code analyzer, fed as the pass goes; null with "-a".
    CodeAnalyzer* analyzer = nullptr;

private:
    // The labels answer the object model's question about a loop's label
    // (the RPL/RPS label fields).
    class LabelPassFacts : public AssemblyPassFacts {
    public:
        explicit LabelPassFacts(const LabelTable& labels) : labels(labels) {}
        LoopLabel loopLabel(const std::string& labelName) const override;

    private:
        const LabelTable& labels;
    };
    LabelPassFacts labelPassFacts{labels};

public:
    BundleBytes bundleBytes;             // the laid-out bundle, least significant byte first
    std::vector<uint8_t> code;           // bytes of the current section
    int32_t delaySlotIdle = -1;
    int32_t afterLabelIdle = -1;
    std::array<uint32_t, 8> bundleWidths{};  // payload bits per unit of the current bundle
    // Payload bits by unit and size class (4 x unit + class; class 0 has
    // none), read from `payloadWidthSource` once rather than per bundle.
    std::array<uint32_t, 32> payloadWidthTable{};
    const AsmPlatform* payloadWidthSource = nullptr;
    uint32_t extraBytes = 0;             // 1 for a compressed NOP
    uint32_t relocationCursor = 0;
    uint32_t totalBits = 0;              // bits of the chosen header and payloads (alignment test)
    uint64_t header = 0;
    int32_t afterLabelCounter = -1;      // bundles since the last label, or idle
    std::array<uint32_t, MAX_DELAY_SLOTS> afterLabelSizes{};
    uint32_t afterLabelIndex = 0;
    uint32_t labelCodeOffset = 0;
    int32_t delaySlotCounter = -1;       // cycles since the last jump-type pipe, or idle
    AsmPlatform* platform = nullptr;
    uint32_t lastLineKind = LAST_LINE_INSTRUCTION;
    SymbolList* symbols = nullptr;
    AsmPipe pipe;
    uint32_t remainingLatency = 0;       // cycles until every issued result is written
    uint8_t continuation = 0;            // adding the instructions after a line's first "||"
    uint8_t listing = 0;                 // the line processor's listing switch
    // The statement being added held a group the evaluator refused (the line
    // processor sets it while it hands the statement over).
    bool refusedGroupInStatement = false;
    std::vector<uint32_t> relocationTags;  // unit of each relocation moved by a pipe
    // Aliases waiting for their target, in the order written; a bound one
    // stays in place, marked, so that the positions below stay valid.
    std::vector<AliasRecord> pendingAliases;
    std::vector<bool> aliasBound;
    // Target -> positions of its waiting aliases, ascending: a label finds
    // the first alias waiting for it without walking the others.
    std::unordered_map<std::string, std::vector<size_t>> aliasesByTarget;
    uint32_t slotAllHeaderBits = 24;
    bool byteCountPlaced = false;        // the current bundle placed a delay-slot byte count
    uint32_t headerBits = 0;             // 8, 16 or 24 + 8 x padding
    uint32_t bundleCycles = 0;           // cycles the current bundle takes

protected:
    // The pipe's relocations and analyzer feed for one instruction.
    void commitInstruction(AsmInstruction& instruction, bool firstRepetition, bool lastOfPipe);
    // Builds one unit instruction from a piece of a line and adds it to the pipe.
    int32_t addInstructionText(std::string_view text, const PooledString& file, uint32_t line);
    void listInstructionText(std::string_view text);
    void assemblePipe(bool placedEarly);
    // Encodes and places the instructions of STORED_OPERAND_FLAGS before the
    // pipe is checked, and folds what they store into the pipe.
    void placeStoredOperandInstructions();
    // Encodes the instruction and places its word in the bundle; true when
    // it is left out (refused, or its unit taken).
    bool leftOutWhenPlaced(AsmInstruction& instruction);
    void emitOneNopBundle(AsmInstruction& nop);
    void feedNopCycle(AsmInstruction& nop);
    void feedNopCycles(AsmInstruction& nop, uint32_t cycles);
    void emitCompressedNop(uint32_t cycles, const std::string& file, uint32_t line);
    void bindAlias(const AliasRecord& record, bool toElfSymbol, uint32_t symbolIndex);
    int32_t delaySlots() const;
    // The file of the pipe being flushed (its first instruction's).
    const PooledString& pipeFile() const { return flushFileEntry; }

private:
    // Where the pieces of a line begin and end; kept so that a line costs no
    // allocation.
    struct PieceBounds {
        // Made in place by emplace_back, with a constructor every compiler
        // of the project accepts there.
        PieceBounds(size_t first, size_t last) : begin(first), end(last) {}
        size_t begin;
        size_t end;
    };
    std::vector<PieceBounds> pieceBounds;
    // Per pipe, reused: the file of its first instruction and which of its
    // instructions were left out.
    std::string flushFile;
    // The pool's entry of the first instruction's file (empty for an empty
    // name); its text is flushFile.
    PooledString flushFileEntry;
    std::vector<uint8_t> leftOutInstructions;
    // The analyzer's view of the instruction handed over last, reused by every one.
    AnalyzerView analyzerView;
};

// The only implementation: the bundle format of every KESTAV generation.
class Zenthra2Assembler : public Assembler {
public:
    Zenthra2Assembler(ObjectFile& objectFile, AsmPlatform* platform, SymbolList* symbols);
    ~Zenthra2Assembler() override;

    void emitBundle(const std::string& file, uint32_t line) override;
    void buildBundleBits() override;
    uint32_t selectHeader(const std::string& file, uint32_t line) override;
    bool recordBranchFixup(std::vector<uint32_t>& relocationTags, std::string_view labelOperand,
                           uint32_t branchKind, uint32_t& matchedOperands, uint32_t line) override;
    void disarmBranchFixup() override;
    ObjectFile& stagingObject() override { return objectFile; }

private:
    void runBranchSizeFixup(uint32_t bundleBytes, const std::string& file);
    void placeRelocations(const std::array<uint32_t, 8>& payloadStart, const std::array<bool, 8>& inForm);
};

// The text begins with "||".
inline bool startsWithDoublePipe(std::string_view text) {
    return text.size() >= 2 && text[0] == '|' && text[1] == '|';
}


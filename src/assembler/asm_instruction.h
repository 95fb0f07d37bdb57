#pragma once
// One unit instruction of a pipe: split into mnemonic and operands and
// classified when it is built, matched against the encoding variants of its
// mnemonic and encoded into its unit word when the pipe is flushed.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/instr_resource_record.h"
#include "common/string_pool.h"
#include "common/text_span.h"
#include "assembler/mnemonic_traits.h"
#include "assembler/operand_reading.h"

class AsmPlatform;
class CodeAnalyzer;
class BranchFixupRecorder;
struct ObjectFile;
struct AsmLine;
struct EncodingRow;

inline constexpr uint32_t NO_UNIT = 8;
inline constexpr uint32_t ALL_PORTS = 0xFFFF;

// Results of AsmInstruction::encode.
inline constexpr int32_t ENCODE_OK = 0;
inline constexpr int32_t ENCODE_FAILED = 2;

// The value the encoder computed for an operand written as an expression.
struct EvaluatedOperand {
    int32_t position;
    uint32_t value;
};

// What one encoding of an instruction produced; reset when the
// instruction is assigned anew.
struct EncodingAttempt {
    uint64_t encodedWord = 0;
    const EncodingRow* matched = nullptr;
    // One entry per relocation staged by the matched row's fields: the
    // instruction's unit.
    std::vector<uint32_t> relocationTags;
    uint64_t variantCount = 0;
    // Where the encoding stages its relocation records: the object model of
    // the file being assembled.
    ObjectFile* relocationObject = nullptr;
    // The immediates the encoder computed from an expression ("3+2"), by
    // position: one text gives one value, whichever variant computed it.
    std::vector<EvaluatedOperand> evaluated;
    // A field of a variant tried read its operand otherwise than the
    // analyzer's tables would read the text: a computed immediate, a vector
    // half written as a digit, an inverted element past 1, a special
    // register not by its name. (Set by a variant that did not match, it
    // costs a look that finds nothing to respell.)
    bool readOtherwise = false;
    // Warning 23 was given while this instruction was encoded.
    bool sliceLocalReported = false;
    std::optional<int32_t> result;  // set once encode() has answered
};

class AsmInstruction {
public:
    // The first operands, whose whole-register readings the analyzer takes
    // with the texts.
    static constexpr size_t PLAIN_REGISTER_SLOTS = PLAIN_REGISTER_READINGS;

    // An empty instruction of no mnemonic, to be given one by assign().
    AsmInstruction() = default;
    // The instruction is found in the platform's table and classified by
    // the rows of the file's analyzer; without an analyzer ("-a"), by its
    // mnemonic alone.
    AsmInstruction(const AsmLine& line, AsmPlatform* platform, const CodeAnalyzer* analyzer = nullptr);
    AsmInstruction(std::string_view text, const std::string& fileName, uint32_t lineNumber, AsmPlatform* platform,
                   const CodeAnalyzer* analyzer = nullptr);

    // Makes this object the instruction of that text, as if built anew; the
    // texts and lists it held keep their storage, so that a pipe reusing its
    // instructions allocates nothing per instruction. The file name is
    // entered into the string pool, as assignPooled() takes it.
    void assign(std::string_view text, const std::string& fileName, uint32_t lineNumber, AsmPlatform* platform,
                const CodeAnalyzer* analyzer = nullptr);
    // The same for a file name of the string pool: while the object holds
    // the pool's entry of its file name, a name of that entry is known to be
    // the one held without comparing the texts.
    void assignPooled(std::string_view text, const PooledString& fileName, uint32_t lineNumber,
                      AsmPlatform* platform, const CodeAnalyzer* analyzer = nullptr);
    // The pool's entry of the file name (empty for an empty name and before
    // the first assign). Its text is that of file.
    const PooledString& pooledFile() const { return fileEntry; }

    // Tries the variants of the mnemonic in table order. ENCODE_OK sets
    // encodedWord, relocationTags and matched (and leaves the relocations of
    // the matching variant staged); ENCODE_FAILED means every message is
    // logged (none of its own for an unknown mnemonic), nothing stays staged
    // and the word is 0. An instruction is encoded once: a later call
    // returns the first result.
    int32_t encode(BranchFixupRecorder& assembler);

    // The operands as split by the last assign(), as strings of their own.
    std::vector<std::string> operandList() const;
    size_t operandCount() const { return operandBounds.size(); }
    // The text of the operand at that position (below operandCount()).
    std::string_view operandView(size_t position) const {
        const OperandBounds& bounds = operandBounds[position];
        return std::string_view(operandSource() + bounds.begin, bounds.size);
    }
    // Where each operand lies in operandSource().
    const TextSpan* operandSpans() const { return operandBounds.data(); }
    const char* operandSource() const { return parsed.operandText.data(); }
    // The operands as the encoder read them, for the analyzer: where the
    // text spells a register, a part of one, a special register or a
    // computed immediate otherwise than the analyzer's tables do ("I04",
    // "V3.0x2", a half written "1", "T20", "1+2"), the encoded instruction
    // holds them respelled, so that the analyzer reads the registers and
    // numbers the encoder stored; otherwise these are the texts themselves.
    const TextSpan* analyzedOperandSpans() const {
        return respelled ? respelledBounds.data() : operandBounds.data();
    }
    const char* analyzedOperandSource() const {
        return respelled ? respelledText.data() : parsed.operandText.data();
    }
    // The relocating kind of the mnemonic (a RelocatingMnemonic).
    uint8_t relocatingKind() const;
    // Whether the mnemonic is an LSU swizzle ("LSU0.SWZ..." or "LSU1.SWZ...").
    bool namesSwizzle() const;
    // The branch kind of the mnemonic (a BranchKind): what its branch-size
    // field arms.
    uint32_t branchKind() const;
    // What each of the first operands (as split by the last assign()), up to
    // PLAIN_REGISTER_SLOTS of them, is as a plain register: no letter when it
    // is none.
    std::span<const RegisterToken> plainRegisterReadings() const {
        return std::span<const RegisterToken>(plainRegisters.data(), plainRegisterCount);
    }
    // The text of the operand at that position; a missing operand reads as
    // an empty text.
    std::string_view operandTextAt(int32_t position) const {
        if (position < 0 || static_cast<size_t>(position) >= operandBounds.size()) {
            return {};
        }
        return operandView(static_cast<size_t>(position));
    }
    // Set after assign() when the statement held a group the evaluator
    // refused (and reported) when the line was read.
    void markRefusedGroup() { refusedGroup = true; }
    // Whether the operand at that position, or the operands as a whole,
    // hold such a group (holdsRefusedGroup).
    bool refusedGroupAt(int32_t position) const {
        return refusedGroup && holdsRefusedGroup(operandTextAt(position));
    }
    bool refusedGroupInOperands() const { return refusedGroup && holdsRefusedGroup(parsed.operandText); }
    // What the operand at that position is, as the split read it; a missing
    // operand reads as MISSING_OPERAND.
    const OperandReading& readingAt(int32_t position) const {
        const size_t slot = static_cast<size_t>(position);
        if (position < 0 || slot >= operandBounds.size()) {
            return MISSING_OPERAND;
        }
        return slot < READING_SLOTS ? firstReadings[slot] : laterReadings[slot - READING_SLOTS];
    }

    // What the instruction is, fixed when it is built or assigned.
    const std::string& file() const { return parsed.file; }
    uint32_t line() const { return parsed.line; }
    const std::string& mnemonic() const { return parsed.mnemonic; }
    uint8_t mnemonicKnown() const { return parsed.mnemonicKnown; }
    uint64_t unit() const { return parsed.unit; }
    const std::string& operandText() const { return parsed.operandText; }
    AsmPlatform* platform() const { return parsed.platform; }
    InstrFlags categoryFlags() const { return parsed.categoryFlags; }
    // The port-enable bits its operands claim. A lane-enable byte is read
    // from the encoded word: ALL_PORTS until the instruction is encoded.
    uint32_t portMask() const {
        return (parsed.categoryFlags & INSTR_LANE_ENABLE_MASK) ? enabledLanePorts() : parsed.portMask;
    }
    uint32_t analyzerId() const { return parsed.analyzerId; }
    // The latency of the analyzer row, read with the row (the largest
    // latency of the rows when it has none): every instruction's latency is
    // asked when its bundle is emitted. UNKNOWN_LATENCY when no analyzer
    // classified it.
    static constexpr uint32_t UNKNOWN_LATENCY = 0xFFFFFFFF;
    uint32_t latency() const { return parsed.latency; }

    // What encode() produced.
    uint64_t encodedWord() const { return attempt.encodedWord; }
    const EncodingRow* matched() const { return attempt.matched; }
    const std::vector<uint32_t>& relocationTags() const { return attempt.relocationTags; }
    uint64_t variantCount() const { return attempt.variantCount; }
    // The bits the matched variant's immediate field of that operand holds
    // in the encoded word: the value as stored, for whatever reads the
    // operand's value after the encoder. Empty when the instruction is not
    // encoded or no immediate field reads that operand.
    std::optional<uint64_t> storedImmediate(size_t operand) const;

private:
    void assignText(std::string_view text, uint32_t lineNumber, AsmPlatform* platform, const CodeAnalyzer* analyzer);
    void splitText(std::string_view rest);
    void splitLongText(std::string_view rest);
    void addOperand(size_t begin, size_t end);
    void classify(uint32_t slot, const CodeAnalyzer* analyzer);
    // Builds the respelled operands of the encoded instruction, when any
    // operand needs it (analyzedOperandSpans).
    void respellOperandsAsRead();
    // The spelling of the operand the analyzer's tables use for what the
    // matched variant read there; empty when the text spells it so already.
    std::string spellingAsRead(size_t position) const;
    uint32_t enabledLanePorts() const;
    // The bits the field holds in the encoded word.
    uint64_t storedBits(const RowField& field) const;

    struct Parsed {
        uint32_t analyzerId = 0xFFFFFFFF;
        uint32_t latency = UNKNOWN_LATENCY;
        std::string file;
        uint32_t line = 0;
        uint8_t mnemonicKnown = 0;
        std::string mnemonic;
        uint64_t unit = NO_UNIT;
        std::string operandText;
        AsmPlatform* platform = nullptr;
        InstrFlags categoryFlags = 0;
        uint32_t portMask = ALL_PORTS;
    };
    Parsed parsed;
    EncodingAttempt attempt;

    PooledString fileEntry;
    std::span<const EncodingRow> variants;  // the rows of the mnemonic
    // The traits of the mnemonic, in the platform's table; null when the
    // table does not hold it.
    const MnemonicTraits* traits = nullptr;
    // Each operand as the split read it: the first ones in place, the
    // others (rare) in a list.
    static constexpr size_t READING_SLOTS = 8;
    std::array<OperandReading, READING_SLOTS> firstReadings{};
    std::vector<OperandReading> laterReadings;
    // The whole registers among the first operands, which the analyzer
    // takes with the texts (plainRegisterCount of them).
    std::array<RegisterToken, PLAIN_REGISTER_SLOTS> plainRegisters{};
    size_t plainRegisterCount = 0;
    // The statement held a group the evaluator refused: only then is an
    // operand's text searched for it.
    bool refusedGroup = false;
    // The OperandReading flags of all the operands, ORed.
    uint8_t readingFlags = 0;
    // Where each operand lies in operandSource().
    using OperandBounds = TextSpan;
    std::vector<OperandBounds> operandBounds;
    // The operands as the encoder read them, when some were respelled.
    bool respelled = false;
    std::string respelledText;
    std::vector<OperandBounds> respelledBounds;
};

// The cycles until the instruction's results are written: empty under "-a",
// else the analyzer's latency of its row (the largest latency when it has
// none).
std::optional<uint32_t> analyzerLatency(const AsmInstruction& instruction);

// The port-enable bits an instruction of these category bits claims, from
// its operands: an element mask "[DEED]" as operand 2 (bits 31, 32), or a
// lane pair after the point of operand 0 (bit 15); ALL_PORTS otherwise or
// when the operand is missing. A lane-enable byte (bit 33) is an immediate
// the encoder may compute, so its ports are taken from the encoded word
// (portsOfEnabledLanes), never from the text: ALL_PORTS here.
uint32_t portMaskFor(InstrFlags categoryFlags, const std::vector<std::string>& operands);
// The ports of the lanes a lane-enable byte enables: two for each bit.
uint32_t portsOfEnabledLanes(uint32_t enableByte);
// The category bits of the instructions that portMaskFor() may give fewer
// than ALL_PORTS.
inline constexpr InstrFlags PORT_MASK_FLAGS =
    INSTR_LANE_PAIR_MASK | INSTR_ELEMENT_MASK_VSZM | INSTR_ELEMENT_MASK_CMB | INSTR_LANE_ENABLE_MASK;

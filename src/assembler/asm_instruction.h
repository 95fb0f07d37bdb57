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
#include "assembler/register_text.h"

class AsmPlatform;
class BranchFixupRecorder;
struct ObjectFile;
struct AsmLine;
struct EncodingRow;
struct MnemonicFacts;

inline constexpr uint32_t NO_UNIT = 8;
inline constexpr uint32_t ALL_PORTS = 0xFFFF;

// Results of AsmInstruction::encode.
inline constexpr int32_t ENCODE_OK = 0;
inline constexpr int32_t ENCODE_FAILED = 2;

class AsmInstruction {
public:
    // The operands read before as plain registers; beyond this many they are
    // read through their text.
    static constexpr size_t PLAIN_REGISTER_SLOTS = PLAIN_REGISTER_READINGS;

    // An empty instruction of no mnemonic, to be given one by assign().
    AsmInstruction() = default;
    AsmInstruction(const AsmLine& line, AsmPlatform* platform);
    AsmInstruction(std::string_view text, const std::string& fileName, uint32_t lineNumber, AsmPlatform* platform);

    // Makes this object the instruction of that text, as if built anew; the
    // texts and lists it held keep their storage, so that a pipe reusing its
    // instructions allocates nothing per instruction. The file name is
    // entered into the string pool, as assignPooled() takes it.
    void assign(std::string_view text, const std::string& fileName, uint32_t lineNumber, AsmPlatform* platform);
    // The same for a file name of the string pool: while the object holds
    // the pool's entry of its file name, a name of that entry is known to be
    // the one held without comparing the texts.
    void assignPooled(std::string_view text, const PooledString& fileName, uint32_t lineNumber,
                      AsmPlatform* platform);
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

    const std::string& getOperandText() const { return operandText; }
    // The operands as split by the last assign() (or as set by
    // setOperands()). Their strings are built on the first request: most
    // instructions are encoded from their plain registers and the operand
    // count alone.
    const std::vector<std::string>& operandList() const {
        if (!operandStringsBuilt) {
            buildOperandStrings();
        }
        return operandStrings;
    }
    size_t operandCount() const { return operandStringsBuilt ? operandStrings.size() : operandBounds.size(); }
    // The text of the operand at that position (below operandCount()),
    // without building its string.
    std::string_view operandView(size_t position) const {
        if (operandStringsBuilt) {
            return operandStrings[position];
        }
        const OperandBounds& bounds = operandBounds[position];
        return std::string_view(operandText).substr(bounds.begin, bounds.size);
    }
    // Where each operand lies in operandSource(), or null when the operands
    // are held as strings (operandView then reads them).
    const TextSpan* operandSpans() const { return operandStringsBuilt ? nullptr : operandBounds.data(); }
    const char* operandSource() const { return operandText.data(); }
    // The operand at that position (below operandCount()); when the list is
    // not built, only this operand's string is.
    const std::string& operandAt(size_t position) const {
        if (operandStringsBuilt) {
            return operandStrings[position];
        }
        return buildOperandString(position);
    }
    // Gives the instruction these operands in place of those split from its
    // text; none of them is then read as a plain register.
    void setOperands(std::vector<std::string> list);
    const std::vector<uint32_t>& getRelocationTags() const { return relocationTags; }
    // The relocating kind of the mnemonic (a RelocatingMnemonic).
    uint8_t relocatingKind() const;
    // Whether the mnemonic is an LSU swizzle ("LSU0.SWZ..." or "LSU1.SWZ...").
    bool namesSwizzle() const;
    // What the operand at that position (as split by the last assign()) is
    // as a plain register; no letter when it is none, missing, or beyond
    // PLAIN_REGISTER_SLOTS.
    PlainRegisterOperand plainRegisterAt(int32_t position) const {
        if (position < 0 || static_cast<size_t>(position) >= plainRegisterCount) {
            return {};
        }
        return plainRegisters[static_cast<size_t>(position)];
    }
    // The readings of the first operands, as plainRegisterAt gives them.
    std::span<const PlainRegisterOperand> plainRegisterReadings() const {
        return std::span<const PlainRegisterOperand>(plainRegisters.data(), plainRegisterCount);
    }
    // What the operand at that position is as a register, as the split
    // read it (operands beyond PLAIN_REGISTER_SLOTS, and those given by
    // setOperands(), are read when asked); a missing operand reads as an
    // empty text.
    OperandReading readingAt(int32_t position) const {
        if (position >= 0 && static_cast<size_t>(position) < readingCount) {
            const size_t slot = static_cast<size_t>(position);
            OperandReading reading;
            reading.whole = plainRegisters[slot];
            reading.cannotNameRegister = ((cannotNameBits >> slot) & 1) != 0;
            if (reading.whole.letter == 0 && !reading.cannotNameRegister) {
                reading.pointed = pointedRegisters[slot];
            }
            return reading;
        }
        if (position < 0 || static_cast<size_t>(position) >= operandCount()) {
            return {};
        }
        return operandReadingOf(operandView(static_cast<size_t>(position)));
    }

    uint32_t analyzerId = 0xFFFFFFFF;
    // The latency of the row classification found, read with the row: every
    // instruction's latency is asked when its bundle is emitted.
    uint32_t latencyRow = 0xFFFFFFFF;
    uint32_t latencyOfRow = 0;
    std::string file;
    uint32_t line = 0;
    uint8_t isNop = 0;
    uint8_t mnemonicKnown = 0;
    uint64_t variantCount = 0;
    std::string mnemonic;
    uint64_t unit = NO_UNIT;
    std::string operandText;
    AsmPlatform* platform = nullptr;
    InstrFlags categoryFlags = 0;
    uint64_t encodedWord = 0;
    uint32_t portMask = ALL_PORTS;
    std::vector<uint32_t> relocationTags;
    // Where the encoding stages its relocation records (set by encode).
    ObjectFile* relocationObject = nullptr;
    const EncodingRow* matched = nullptr;
    // Warning 23 was given while this instruction was encoded.
    bool sliceLocalReported = false;

private:
    void assignText(std::string_view text, uint32_t lineNumber, AsmPlatform* platform);
    void splitText(std::string_view rest);
    void splitLongText(std::string_view rest);
    void addOperand(size_t begin, size_t end);
    void buildOperandStrings() const;
    const std::string& buildOperandString(size_t position) const;
    void writeOperandString(size_t position) const;
    void classify();
    // The rows of the mnemonic as it is now (it may have been changed since
    // the instruction was built).
    std::span<const EncodingRow> currentVariants();

    PooledString fileEntry;
    std::optional<int32_t> encodeResult;
    std::span<const EncodingRow> knownVariants;  // the rows found when the instruction was built
    MnemonicFacts* facts = nullptr;
    // The first operands as the split read them (readingAt() puts the
    // parts together): as whole registers, which the analyzer also takes
    // with the texts (plainRegisterCount of them); as registers with a
    // point, set where an operand can name a register and is no whole one;
    // and bit i set when operand i cannot name a register. readingCount of
    // them are valid: none after setOperands().
    std::array<PlainRegisterOperand, PLAIN_REGISTER_SLOTS> plainRegisters{};
    size_t plainRegisterCount = 0;
    std::array<PointedRegister, PLAIN_REGISTER_SLOTS> pointedRegisters{};
    uint8_t cannotNameBits = 0;
    size_t readingCount = 0;
    static_assert(PLAIN_REGISTER_SLOTS <= 8, "one bit of cannotNameBits per slot");
    // Where each operand lies in operandText.
    using OperandBounds = TextSpan;
    std::vector<OperandBounds> operandBounds;
    // Built from operandBounds on request; their storage is kept for reuse.
    mutable std::vector<std::string> operandStrings;
    mutable bool operandStringsBuilt = true;
    // Bit i: the string at position i holds operand i (the first 64 only).
    mutable uint64_t builtOperands = 0;
};

// The cycles until the instruction's results are written: empty under "-a",
// else the analyzer's latency of its row (the largest latency when it has
// none).
std::optional<uint32_t> analyzerLatency(const AsmInstruction& instruction);

// The port-enable bits an instruction of these category bits claims, from
// its operands: a lane-enable byte (bit 33), an element mask "[DEED]" as
// operand 2 (bits 31, 32), or a lane pair after the point of operand 0
// (bit 15); ALL_PORTS otherwise or when the operand is missing.
uint32_t portMaskFor(InstrFlags categoryFlags, const std::vector<std::string>& operands);
// The category bits of the instructions that portMaskFor() may give fewer
// than ALL_PORTS.
inline constexpr InstrFlags PORT_MASK_FLAGS =
    INSTR_LANE_PAIR_MASK | INSTR_ELEMENT_MASK_VSZM | INSTR_ELEMENT_MASK_CMB | INSTR_LANE_ENABLE_MASK;

// Unit whose name begins the mnemonic (NOP is BRU's), or NO_UNIT.
uint32_t unitOfMnemonic(const std::string& mnemonic);
// "LSU0.SWZ" / "LSU1.SWZ": the swizzle mnemonics name their consumer unit
// by the letter after this prefix.
inline constexpr size_t SWIZZLE_PREFIX_LENGTH = 8;
bool isSwizzleMnemonic(std::string_view mnemonic);

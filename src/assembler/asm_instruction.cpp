#include "assembler/asm_instruction.h"

#include <array>
#include <bit>
#include <cctype>
#include <cstring>
#include <iterator>
#include <span>
#include <unordered_map>

#include "analyzer/analyzer_feed.h"
#include "assembler/analyzed_operands.h"
#include "assembler/asm_platform.h"
#include "assembler/branch_fixup_recorder.h"
#include "assembler/operand_encoders.h"
#include "assembler/operand_separator_bits.h"
#include "assembler/register_field.h"
#include "assembler/symbol_operands.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "common/numbers.h"
#include "common/short_text.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/object_file.h"
#include "preprocessor/asm_line.h"

static constexpr InstrFlags PORT_MASK_FLAGS_ELEMENTS = INSTR_ELEMENT_MASK_VSZM | INSTR_ELEMENT_MASK_CMB;

AsmInstruction::AsmInstruction(const AsmLine& source, AsmPlatform* targetPlatform, const CodeAnalyzer* analyzer) {
    assignPooled(source.text.str(), source.fileName, source.line, targetPlatform, analyzer);
}

AsmInstruction::AsmInstruction(std::string_view text, const std::string& fileName, uint32_t lineNumber,
                               AsmPlatform* targetPlatform, const CodeAnalyzer* analyzer) {
    assign(text, fileName, lineNumber, targetPlatform, analyzer);
}

namespace {

// The first blank-separated word of a text and what follows the blanks
// after it (empty when nothing does).
struct FirstWordSplit {
    std::string_view word;
    std::string_view rest;
};

// The first space from that position on, or the end: eight bytes at a time
// while eight remain.
const char* firstSpace(const char* position, const char* end) {
    constexpr uint64_t EVERY_BYTE = 0x0101010101010101ull;
    while (end - position >= 8) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, position, 8);
        const uint64_t spacesZeroed = chunk ^ (uint64_t{' '} * EVERY_BYTE);
        // The lowest marked byte is the first zero byte (marks above it may be false).
        const uint64_t zeroBytes = (spacesZeroed - EVERY_BYTE) & ~spacesZeroed & (0x80 * EVERY_BYTE);
        if (zeroBytes != 0) {
            return position + (std::countr_zero(zeroBytes) >> 3);
        }
        position += 8;
    }
    while (position != end && *position != ' ') ++position;
    return position;
}

// Blanks here are spaces only: a tab belongs to the word.
FirstWordSplit splitAtFirstWord(std::string_view text) {
    const char* position = text.data();
    const char* const end = position + text.size();
    while (position != end && *position == ' ') ++position;
    if (position == end) {
        return {};
    }
    const char* const wordEnd = firstSpace(position, end);
    const char* rest = wordEnd;
    while (rest != end && *rest == ' ') ++rest;
    return {std::string_view(position, static_cast<size_t>(wordEnd - position)),
            std::string_view(rest, static_cast<size_t>(end - rest))};
}

// The operand text is read one table look-up per byte.
constexpr uint8_t SEPARATOR_BYTE = 1;  // comma, space, tab
constexpr uint8_t BLANK_BYTE = 2;      // space, tab

constexpr std::array<uint8_t, 256> OPERAND_BYTE_CLASSES = [] {
    std::array<uint8_t, 256> classes{};
    classes[static_cast<unsigned char>(',')] = SEPARATOR_BYTE;
    classes[static_cast<unsigned char>(' ')] = SEPARATOR_BYTE | BLANK_BYTE;
    classes[static_cast<unsigned char>('\t')] = SEPARATOR_BYTE | BLANK_BYTE;
    return classes;
}();

inline bool hasClass(char c, uint8_t byteClass) {
    return (OPERAND_BYTE_CLASSES[static_cast<unsigned char>(c)] & byteClass) != 0;
}

}  // namespace

void AsmInstruction::assign(std::string_view text, const std::string& fileName, uint32_t lineNumber,
                            AsmPlatform* targetPlatform, const CodeAnalyzer* analyzer) {
    assignPooled(text, PooledString(fileName), lineNumber, targetPlatform, analyzer);
}

void AsmInstruction::assignPooled(std::string_view text, const PooledString& fileName, uint32_t lineNumber,
                                  AsmPlatform* targetPlatform, const CodeAnalyzer* analyzer) {
    // The empty name has no entry of its own: it is compared. A reused
    // object mostly held an instruction of the same file already.
    if (fileName.empty() || !(fileEntry == fileName)) {
        fileEntry = fileName;
        if (parsed.file != fileName.str()) {
            parsed.file.assign(fileName.str());
        }
    }
    assignText(text, lineNumber, targetPlatform, analyzer);
}

[[gnu::always_inline]] inline void AsmInstruction::assignText(std::string_view text, uint32_t lineNumber,
                                                              AsmPlatform* targetPlatform,
                                                              const CodeAnalyzer* analyzer) {
    parsed.analyzerId = 0xFFFFFFFF;
    parsed.latency = UNKNOWN_LATENCY;
    parsed.line = lineNumber;
    parsed.mnemonicKnown = 0;
    parsed.unit = NO_UNIT;
    parsed.platform = targetPlatform;
    parsed.categoryFlags = 0;
    parsed.portMask = ALL_PORTS;
    attempt.encodedWord = 0;
    attempt.matched = nullptr;
    attempt.relocationTags.clear();
    attempt.variantCount = 0;
    attempt.sliceLocalReported = false;
    attempt.evaluated.clear();
    attempt.readOtherwise = false;
    attempt.result.reset();
    respelled = false;
    variants = {};
    traits = nullptr;

    const FirstWordSplit split = splitAtFirstWord(text);
    // Sized, then written upper-cased while it is hashed: the storage is kept.
    parsed.mnemonic.resize(split.word.size());
    const uint64_t hash = copyUpperCasedMnemonic(parsed.mnemonic.data(), split.word.data(), split.word.size());
    const MnemonicLookup lookup = parsed.platform != nullptr ? parsed.platform->findMnemonic(parsed.mnemonic, hash) : MnemonicLookup{};
    if (lookup.rows.empty()) {
        // Reported by the assembler with the word as it was written.
        parsed.mnemonic.assign(split.word);
        splitText({});
        return;
    }
    parsed.mnemonicKnown = 1;
    variants = lookup.rows;
    traits = &parsed.platform->traitsAt(lookup.slot);
    parsed.unit = traits->unit;
    splitText(split.rest);
    if (parsed.unit < NO_UNIT) {
        // Under "-a" nearly every instruction takes its mnemonic's bits and
        // nothing more: that road stays inline.
        if (!traits->unsupportedOnCv6322 && analyzer == nullptr) {
            parsed.categoryFlags = traits->categoryFlags;
        } else {
            classify(lookup.slot, analyzer);
        }
    }
}

uint8_t AsmInstruction::relocatingKind() const {
    return traits != nullptr ? traits->relocating : static_cast<uint8_t>(RelocatingMnemonic::NONE);
}

uint32_t AsmInstruction::branchKind() const {
    return traits != nullptr ? traits->branchKind : static_cast<uint32_t>(BRANCH_NONE);
}

// A pipe asks of every instruction it takes: the mnemonic's trait is one
// load, where the text's test branched on the mnemonic's length and unit.
bool AsmInstruction::namesSwizzle() const { return traits != nullptr && traits->swizzle; }

// Operands are separated by commas and blanks, a run of separators counting
// as one; a trailing comma leaves an empty last operand, trailing blanks do
// not (a pipe's pieces keep the blanks around their "||").
void AsmInstruction::splitText(std::string_view rest) {
    plainRegisterCount = 0;
    refusedGroup = false;
    readingFlags = 0;
    operandBounds.clear();
    laterReadings.clear();
    if (rest.size() > SEPARATOR_BITS_LIMIT) [[unlikely]] {
        splitLongText(rest);
        return;
    }
    const SeparatorBits bits = separatorBitsOf(rest.data(), rest.size());
    const uint64_t kept = lowBits(rest.size()) & ~bits.blanks;
    const size_t size = kept == 0 ? 0 : 64 - static_cast<size_t>(std::countl_zero(kept));
    parsed.operandText.resize(size);
    short_text::copyText(parsed.operandText.data(), rest.data(), size);
    if (size == 0) {
        return;
    }
    const uint64_t separators = bits.separators & lowBits(size);
    const uint64_t words = ~bits.separators & lowBits(size);
    size_t start = 0;
    while (true) {
        const uint64_t after = bitsFrom(separators, start);
        const size_t end = after != 0 ? start + static_cast<size_t>(std::countr_zero(after)) : size;
        addOperand(start, end);
        if (end == size) {
            break;
        }
        const uint64_t next = words >> end;
        start = next != 0 ? end + static_cast<size_t>(std::countr_zero(next)) : size;
    }
}

// The same, a byte at a time, for a text too long for separatorBitsOf().
[[gnu::noinline, gnu::cold]] void AsmInstruction::splitLongText(std::string_view rest) {
    while (!rest.empty() && hasClass(rest.back(), BLANK_BYTE)) {
        rest.remove_suffix(1);
    }
    parsed.operandText.resize(rest.size());
    short_text::copyText(parsed.operandText.data(), rest.data(), rest.size());
    if (parsed.operandText.empty()) {
        return;
    }
    const char* const text = parsed.operandText.data();
    const size_t size = parsed.operandText.size();
    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < size && !hasClass(text[end], SEPARATOR_BYTE)) {
            ++end;
        }
        addOperand(start, end);
        if (end == size) {
            break;
        }
        while (end < size && hasClass(text[end], SEPARATOR_BYTE)) {
            ++end;
        }
        start = end;
    }
}

// The operand's place is noted, and what it is.
inline void AsmInstruction::addOperand(size_t begin, size_t end) {
    const size_t position = operandBounds.size();
    operandBounds.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin)});
    OperandReading& reading = position < READING_SLOTS ? firstReadings[position] : laterReadings.emplace_back();
    readOperand(std::string_view(parsed.operandText.data() + begin, end - begin), reading);
    readingFlags |= reading.flags;
    if (position < PLAIN_REGISTER_SLOTS) {
        plainRegisters[position] =
            reading.form == OperandForm::WHOLE_REGISTER ? reading.registerToken : RegisterToken{};
        plainRegisterCount = position + 1;
    }
}

std::vector<std::string> AsmInstruction::operandList() const {
    std::vector<std::string> list;
    list.reserve(operandBounds.size());
    for (size_t position = 0; position < operandBounds.size(); ++position) {
        list.emplace_back(operandView(position));
    }
    return list;
}

void AsmInstruction::classify(uint32_t slot, const CodeAnalyzer* analyzer) {
    if (traits->unsupportedOnCv6322 && asmOptions().chip.value == chipCV6322.value) {
        Logger::instance().log(Log::MSG_ASM_WARN_UNSUPPORTED_ZENTHRA2_1_INSTR(parsed.file, parsed.line, parsed.mnemonic));
    }
    if (analyzer == nullptr) {
        parsed.categoryFlags = traits->categoryFlags;
        return;
    }
    // A chip whose resource rows are not built yet (an empty table) is
    // classified from the mnemonic, as under "-a": warning 35 on every
    // instruction and NOP cycles refused would say nothing useful.
    const analyzer_feed::AnalyzerRows rows = analyzer_feed::rowsOf(*analyzer);
    if (rows.count == 0) {
        parsed.categoryFlags = traits->categoryFlags;
        parsed.latency = analyzer_feed::maxLatency(analyzer);
        return;
    }
    // The build wrote the mnemonic's row in the constant rows of the table's
    // generation; rows given at run time are searched by comparing texts.
    InstrFlags rowFlags = 0;
    if (const MnemonicAnalyzerRow* written = parsed.platform->analyzerRowAt(slot, rows.generation)) {
        parsed.analyzerId = written->row;
        rowFlags = written->flags;
        parsed.latency = rows.loadsMoved ? analyzer_feed::rowLatency(*analyzer, written->row) : written->latency;
    } else {
        parsed.analyzerId = analyzer_feed::rowOf(*analyzer, parsed.mnemonic);
        rowFlags = analyzer_feed::rowFlags(*analyzer, parsed.analyzerId);
        parsed.latency = analyzer_feed::rowLatency(*analyzer, parsed.analyzerId);
    }
    if (parsed.analyzerId == NO_ANALYZER_ROW) {
        parsed.latency = analyzer_feed::maxLatency(analyzer);
        Logger::instance().log(Log::MSG_ASM_WARN_ANALYZER_INVALID_INSTRUCTION(parsed.file, parsed.line, parsed.mnemonic));
        return;
    }
    parsed.categoryFlags = rowFlags;
    if (parsed.categoryFlags & PORT_MASK_FLAGS) {
        parsed.portMask = portMaskFor(parsed.categoryFlags, operandList());
    }
}

// Each bit i of the byte becomes bits 2i and 2i+1 of the 16 port bits.
static uint32_t doubledBits(uint32_t byte) {
    uint32_t mask = 0;
    for (uint32_t bit = 0; bit < 8; ++bit) {
        if (byte & (1u << bit)) {
            mask |= 3u << (2 * bit);
        }
    }
    return mask;
}

// One nibble per character of "[DEED]": a D disables four ports.
static uint32_t portsOfElementMask(const std::string& pattern) {
    uint32_t disabled = 0;
    for (size_t position = 1; position <= 4 && position < pattern.size(); ++position) {
        bool isD = std::toupper(static_cast<unsigned char>(pattern[position])) == 'D';
        disabled = (disabled << 4) | (isD ? 0xFu : 0u);
    }
    return ~disabled & ALL_PORTS;
}

uint32_t portsOfEnabledLanes(uint32_t enableByte) { return doubledBits(enableByte & 0xFF); }

uint32_t portMaskFor(InstrFlags categoryFlags, const std::vector<std::string>& operands) {
    uint32_t number = 0;
    if (categoryFlags & INSTR_LANE_ENABLE_MASK) {
        // The byte is an immediate, which the encoder may compute: its ports
        // come from the encoded word (AsmInstruction::portMask).
        return ALL_PORTS;
    }
    if (categoryFlags & PORT_MASK_FLAGS_ELEMENTS) {
        if (operands.size() > 2) {
            return portsOfElementMask(operands[2]);
        }
    } else if (categoryFlags & INSTR_LANE_PAIR_MASK) {
        // Eight element pairs fill the 16-bit mask; an element number past
        // them selects no pair, and the mask stays open.
        size_t point = operands.empty() ? std::string::npos : operands[0].find('.');
        if (point != std::string::npos && parseNumber(operands[0].substr(point + 1), number) && number < 8) {
            return 3u << (2 * number);
        }
    }
    return ALL_PORTS;
}

std::optional<uint32_t> analyzerLatency(const AsmInstruction& instruction) {
    if (asmOptions().analyzerDisabled) {
        return std::nullopt;
    }
    // Not classified by an analyzer's rows: the largest latency of the rows
    // the options give.
    if (instruction.latency() == AsmInstruction::UNKNOWN_LATENCY) {
        return analyzer_feed::maxLatency(nullptr);
    }
    return instruction.latency();
}

// ---------------------------------------------------------------------------
// Variant matching

// One trial of one variant: walks its fields, building the word and counting
// the operands they consume.
class VariantTrial {
public:
    VariantTrial(const AsmInstruction& instruction, EncodingAttempt& attempt, BranchFixupRecorder& assembler,
                 bool lastVariant, bool ccWarnings)
        : instruction(instruction),
          attempt(attempt),
          assembler(assembler),
          lastVariant(lastVariant),
          ccWarnings(ccWarnings) {}

    // FIELD_ENCODED when every field took its operand: the row's constant
    // bits, then each operand field's bits placed at its shift. A field that
    // refuses ends the row: FIELD_MISMATCH passes on to the next row,
    // FIELD_ERROR ends the instruction (its message is logged).
    FieldResult run(const EncodingRow& row) {
        word = row.constantBits;
        for (const RowField& field : row.operandFields) {
            uint64_t fieldBits = 0;
            const FieldResult result =
                field.kind == FieldKind::BRANCH_SIZE ? encodeBranchSize(field) : takeField(field, fieldBits);
            if (result != FIELD_ENCODED) {
                return result;
            }
            word |= placedBits(fieldBits, field.shift);
        }
        return FIELD_ENCODED;
    }

    uint64_t word = 0;
    uint32_t matchedOperands = 0;
    bool armedBranchFixup = false;

private:
    // One field of an operand kind: its bits, unshifted, counting the
    // operand it consumes. Each kind's rule is its encoder's: it takes the
    // operand's reading and answers; the text is read only to be quoted or
    // named.
    [[gnu::always_inline]] FieldResult takeField(const RowField& field, uint64_t& bits) {
        const FieldFamily family = familyOf(field.kind);
        // The word, bracket and accumulator kinds read, for an operand that
        // is not there, what the previous field of theirs read.
        const int32_t position = family == FieldFamily::REGISTER || family == FieldFamily::IMMEDIATE
                                     ? field.arg
                                     : keywordPositionOf(field.arg);
        // The evaluator has given the operand's one message.
        if (instruction.refusedGroupAt(position)) {
            return FIELD_ERROR;
        }
        if (family == FieldFamily::REGISTER) {
            const FieldResult result = encodeRegister({instruction, position, field, lastVariant, ccWarnings}, bits);
            if (result == FIELD_ENCODED) {
                if (consumesOperand(field.kind)) {
                    ++matchedOperands;
                } else if (partReadOtherwise(instruction.readingAt(position).registerToken,
                                             registerKindOf(field.kind).role)) {
                    // A part the tables read otherwise however it is spelled
                    // (a register spelled otherwise is marked as it is read).
                    attempt.readOtherwise = true;
                }
            }
            return result;
        }
        const FieldTrial trial{instruction, attempt,     field,     instruction.operandTextAt(position),
                               instruction.readingAt(position), lastVariant, ccWarnings};
        FieldResult result = FIELD_ENCODED;
        switch (family) {
        case FieldFamily::IMMEDIATE: result = encodeImmediate(trial, bits); break;
        case FieldFamily::ACCUMULATOR: result = encodeAccumulator(trial, bits); break;
        case FieldFamily::BRACKET: result = encodeBracket(trial, bits); break;
        default: result = encodeKeyword(trial, bits); break;
        }
        return counted(field, result);
    }

    FieldResult counted(const RowField& field, FieldResult result) {
        if (result == FIELD_ENCODED && consumesOperand(field.kind)) {
            ++matchedOperands;
        }
        return result;
    }

    bool isOperand(int32_t position) const {
        return position >= 0 && static_cast<size_t>(position) < instruction.operandCount();
    }

    int32_t keywordPositionOf(int32_t arg) {
        if (isOperand(arg)) {
            keywordPosition = arg;
        }
        return keywordPosition;
    }

    // A branch's byte count is filled in later: the field places no bits.
    FieldResult encodeBranchSize(const RowField& field) {
        const std::string_view label = instruction.operandTextAt(keywordPositionOf(field.arg));
        const uint32_t kind = instruction.branchKind();
        if (assembler.recordBranchFixup(attempt.relocationTags, label, kind, matchedOperands, instruction.line())) {
            armedBranchFixup = true;
        }
        // A label operand that is not there is counted all the same, so that
        // the count of operands refuses the instruction instead of leaving
        // its label field at 0.
        if (!isOperand(field.arg) && label.empty() && branchFieldTakesLabel(kind)) {
            ++matchedOperands;
        }
        return FIELD_ENCODED;
    }

    const AsmInstruction& instruction;
    EncodingAttempt& attempt;
    BranchFixupRecorder& assembler;
    bool lastVariant;
    bool ccWarnings;
    int32_t keywordPosition = -1;
};

// The variant whose failure is reported: the last one that has fields (a
// variant without fields is never tried).
static size_t lastTriedVariant(std::span<const EncodingRow> variants) {
    for (size_t position = variants.size(); position > 0; --position) {
        if (!variants[position - 1].fields.empty()) {
            return position - 1;
        }
    }
    return variants.size();
}

int32_t AsmInstruction::encode(BranchFixupRecorder& assembler) {
    if (attempt.result) {
        return *attempt.result;
    }
    if (!parsed.mnemonicKnown) {
        attempt.result = ENCODE_FAILED;
        return ENCODE_FAILED;
    }
    attempt.sliceLocalReported = false;
    attempt.variantCount = variants.size();
    size_t lastVariant = lastTriedVariant(variants);
    // What a variant tried before staged must not reach the next one.
    attempt.relocationObject = &assembler.stagingObject();
    std::vector<RelocationRecord>& staged = attempt.relocationObject->stagedRelocations;
    auto fail = [&]() {
        attempt.relocationTags.clear();
        staged.clear();
        attempt.encodedWord = 0;
        attempt.matched = nullptr;
        attempt.result = ENCODE_FAILED;
        return ENCODE_FAILED;
    };
    if (lastVariant == variants.size()) {
        // Only rows without fields: nothing can encode this mnemonic.
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_OPERATION(parsed.file, parsed.line, parsed.mnemonic));
        return fail();
    }
    for (size_t position = 0; position <= lastVariant; ++position) {
        bool isLast = position == lastVariant;
        const EncodingRow& variant = variants[position];
        if (variant.fields.empty()) {
            continue;
        }
        attempt.relocationTags.clear();
        staged.clear();
        // Read here, not kept from before the loop, where it was spilled and read back wider.
        VariantTrial trial(*this, attempt, assembler, isLast, asmOptions().ccWarnings);
        FieldResult result = trial.run(variant);
        if (result != FIELD_ENCODED) {
            if (trial.armedBranchFixup) {
                assembler.disarmBranchFixup();
            }
            if (result == FIELD_ERROR || isLast) {
                return fail();
            }
            continue;
        }
        if (trial.matchedOperands == operandCount()) {
            attempt.encodedWord = trial.word;
            attempt.matched = &variant;
            attempt.result = ENCODE_OK;
            // Nearly every instruction names its registers as the analyzer's
            // tables do, and its fields computed no immediate and read no
            // part otherwise: nothing to respell.
            if ((attempt.readOtherwise || (readingFlags & OperandReading::REGISTER_SPELLED_OTHERWISE)) &&
                !asmOptions().analyzerDisabled) {
                respellOperandsAsRead();
            }
            return ENCODE_OK;
        }
        if (trial.armedBranchFixup) {
            assembler.disarmBranchFixup();
        }
        // A refused group split at its blank makes one operand more: the
        // count is off because of the group, whose message was given.
        if (trial.matchedOperands == 0) {
            if (!refusedGroupInOperands()) {
                Logger::instance().log(Log::MSG_ASM_ERR_OPERATION_NO_PARAMETER(parsed.file, parsed.line));
            }
            return fail();
        }
        if (isLast) {
            if (!refusedGroupInOperands()) {
                Logger::instance().log(
                    Log::MSG_ASM_ERR_INCORRECT_NUMBER_PARAMETERS(parsed.file, parsed.line, trial.matchedOperands));
            }
            return fail();
        }
    }
    return fail();
}

uint64_t AsmInstruction::storedBits(const RowField& field) const {
    return fieldValue(field.width, field.shift < 64 ? attempt.encodedWord >> field.shift : 0);
}

std::optional<uint64_t> AsmInstruction::storedImmediate(size_t operand) const {
    if (attempt.matched == nullptr) {
        return std::nullopt;
    }
    for (const RowField& field : attempt.matched->operandFields) {
        if (familyOf(field.kind) == FieldFamily::IMMEDIATE && field.arg == static_cast<int32_t>(operand)) {
            return storedBits(field);
        }
    }
    return std::nullopt;
}

uint32_t AsmInstruction::enabledLanePorts() const {
    const std::optional<uint64_t> enableByte = storedImmediate(0);
    return enableByte ? portsOfEnabledLanes(static_cast<uint32_t>(*enableByte)) : ALL_PORTS;
}

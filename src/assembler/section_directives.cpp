// The section, block and alignment directives: .code, .data, .debug,
// .section, .bss/.noload, .128, .64, .endb, .align, .salign and .lalign.

#include <algorithm>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "assembler/assembler.h"
#include "assembler/bundle_state.h"
#include "assembler/directive_report.h"
#include "assembler/line_processor.h"
#include "common/expression.h"
#include "common/numbers.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/expression_symbols.h"
#include "objfile/no_bits.h"
#include "objfile/object_file.h"

namespace {

// Handles the directives that choose the current output section, open and close 128-bit and 64-bit
// blocks, and raise the section's alignment. A directive that changes section first calls
// leaveSection, then sets the name, type and flags, and only then calls switchToSection, so the
// new description is complete at the switch. The type kept in objectFile.currentSectionType
// decides afterwards whether the block directives, .lalign and .bss/.noload are accepted. Handlers
// return LINE_DONE, or report an error at the line and return its result.
const TokenSeparator SECTION_NAME_SEPARATOR{" ,;", TOKEN_MODE_QUOTE_AWARE};
// Only a comma separates here, so blanks around an argument stay in its token and
// parseSectionArguments trims them.
const TokenSeparator SECTION_ARGUMENT_SEPARATOR{",", TOKEN_MODE_PLAIN};
const char DEBUG_SECTION_PREFIX[] = ".debug_";
const uint32_t BLOCK_128_ALIGNMENT = 16;
const uint32_t BLOCK_64_ALIGNMENT = 8;
// Alignments from here on do not fit the 32-bit section alignment.
const uint64_t FIRST_UNREPRESENTABLE_ALIGNMENT = 1ULL << 32;

// The word includes its '@' and is compared exactly, so case matters.
struct SectionTypeWord {
    const char* word;
    uint32_t type;
};

static const SectionTypeWord SECTION_TYPE_WORDS[] = {
    {"@nobits", SECTION_TYPE_NOBITS},
    {"@progbits", SECTION_TYPE_PROGBITS},
};

struct SectionFlagLetter {
    char letter;
    uint32_t flag;
};

static const SectionFlagLetter SECTION_FLAG_LETTERS[] = {
    {'a', SECTION_FLAG_ALLOC},
    {'w', SECTION_FLAG_WRITE},
    {'x', SECTION_FLAG_EXECINSTR},
};


// Either case of the prefix counts: "0x10" and "0Xdata" are both refused as names by .code and
// .data.
bool isHexLookingName(const std::string& name) { return boost::algorithm::istarts_with(name, "0x"); }

// 0 means "no such letter", which works because each flag in the table is a non-zero bit. A new
// entry must keep to that.
uint32_t flagOfLetter(char letter) {
    for (const SectionFlagLetter& entry : SECTION_FLAG_LETTERS)
        if (entry.letter == letter) return entry.flag;
    return 0;
}

// Flag letters in double quotes, ended by the closing quote as every string
// is, with nothing after it.
bool isFlagsText(const std::string& text) {
    // The empty test comes first because front() needs at least one character.
    if (text.empty() || text.front() != '"') return false;
    const QuotedSpan flags = splitQuoted(text);
    if (!flags.closed || !flags.after.empty()) return false;
    for (char letter : flags.inside)
        if (flagOfLetter(letter) == 0) return false;
    return true;
}

// Null for any other text, the empty one included; namedSection relies on that when the type
// argument was left out.
const SectionTypeWord* findSectionTypeWord(const std::string& text) {
    for (const SectionTypeWord& entry : SECTION_TYPE_WORDS)
        if (text == entry.word) return &entry;
    return nullptr;
}

// Judged by the section type alone, not by name or flags: .debug and .section with @progbits set
// the same type as .code.
bool inCodeSection(ObjectFile& objectFile) { return objectFile.currentSectionType == SECTION_TYPE_PROGBITS; }

// A power of two shares no bit with the number below it: 16 & 15 is 0, while 12 & 11 is 8. Zero
// would pass that test too, so it is excluded first.
bool isPowerOfTwo(uint64_t value) { return value != 0 && (value & (value - 1)) == 0; }

}  // namespace

int32_t LineProcessor::codeSection(const std::string& operands, const AsmLine& line) {
    ObjectFile& object = objectFile;
    // Runs while the name, type and flags still describe the section being left.
    leaveSection(object.sections, line);
    std::string name = firstToken(operands, SECTION_NAME_SEPARATOR);
    if (name.empty()) name = ".text";
    if (isHexLookingName(name)) return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_NAME>(line);
    currentSectionName = name;
    sectionFlags = CODE_SECTION_FLAGS;
    objectFile.currentSectionType = SECTION_TYPE_PROGBITS;
    switchToSection(SECTION_TYPE_PROGBITS, line);
    // Assigned, not raised with std::max as .align does: a code section starts from
    // codeSectionAlignment whatever value stood here before, and later directives raise it from
    // there.
    objectFile.sectionAlignment = codeSectionAlignment;
    // A CFI procedure still open when a code section begins is closed here, with a warning that
    // its end was missing.
    if (objectFile.cfiProcedureOpen && !objectFile.cfiProcedureEnded) {
        closeOpenProcedure();
        Logger::instance().log(Log::MSG_ASM_WARN_MISSING_CFI_ENDPROC_FILEWARNING(fileOf(line), line.line));
    }
    return LINE_DONE;
}

// Takes the same steps as codeSection with ".data" as the default name, but does not itself set an
// alignment or close an open CFI procedure.
int32_t LineProcessor::dataSection(const std::string& operands, const AsmLine& line) {
    leaveSection(objectFile.sections, line);
    std::string name = firstToken(operands, SECTION_NAME_SEPARATOR);
    if (name.empty()) name = ".data";
    if (isHexLookingName(name)) return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_NAME>(line);
    currentSectionName = name;
    objectFile.currentSectionType = SECTION_TYPE_DATA;
    sectionFlags = DATA_SECTION_FLAGS;
    switchToSection(SECTION_TYPE_DATA, line);
    return LINE_DONE;
}

int32_t LineProcessor::debugSection(const std::string& operands, const AsmLine& line) {
    leaveSection(objectFile.sections, line);
    currentSectionName = firstToken(operands, SECTION_NAME_SEPARATOR);
    // There is no default name: an empty operand fails this test as well. The prefix is matched
    // with case.
    if (!boost::algorithm::starts_with(currentSectionName, DEBUG_SECTION_PREFIX))
        return reportAt<Log::MSG_ASM_ERR_INVALID_DBG_SECTION_NAME>(line);
    objectFile.currentSectionType = SECTION_TYPE_PROGBITS;
    objectFile.locationCounter = 0;
    objectFile.codeOffset = 0;
    objectFile.sectionAlignment = 1;
    sectionFlags = 0;
    switchToSection(SECTION_TYPE_PROGBITS, line);
    // Closed without the warning that .code gives. Both marks are then cleared, so a later .code
    // does not find the same procedure open and close it again.
    if (objectFile.cfiProcedureOpen && !objectFile.cfiProcedureEnded) closeOpenProcedure();
    objectFile.cfiProcedureOpen = 0;
    objectFile.cfiProcedureEnded = 0;
    return LINE_DONE;
}

// Reads name, flags and type in that order, as in .text.f,"ax",@progbits. The last two may be left
// out; their texts then keep what the caller passed in, so the caller must pass empty strings.
int32_t LineProcessor::parseSectionArguments(const std::string& operands, const AsmLine& line,
                                             std::string& flagsText, std::string& typeText) {
    Tokenizer tokens(operands, SECTION_ARGUMENT_SEPARATOR);
    TokenIterator it = tokens.begin();
    std::string name = it != tokens.end() ? boost::algorithm::trim_copy(it.token()) : std::string();
    // After trimming, a blank can only stand inside the name, which makes it two words.
    if (name.empty() || name.find(' ') != std::string::npos)
        return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_NAME>(line);
    currentSectionName = name;
    if (++it == tokens.end()) return LINE_DONE;
    flagsText = boost::algorithm::trim_copy(it.token());
    if (!isFlagsText(flagsText)) return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_FLAGS>(line);
    if (++it == tokens.end()) return LINE_DONE;
    typeText = boost::algorithm::trim_copy(it.token());
    if (findSectionTypeWord(typeText) == nullptr) return reportAt<Log::MSG_ASM_ERR_INVALID_SECTION_TYPE>(line);
    return LINE_DONE;
}

int32_t LineProcessor::namedSection(const std::string& operands, const AsmLine& line) {
    leaveSection(objectFile.sections, line);
    std::string flagsText;
    std::string typeText;
    if (parseSectionArguments(operands, line, flagsText, typeText) != LINE_DONE) return LINE_ERROR;
    // With no type written, typeText is empty, the search gives null and the section gets
    // SECTION_TYPE_NONE. A wrong word never gets here, since parseSectionArguments has refused it.
    const SectionTypeWord* typeWord = findSectionTypeWord(typeText);
    const uint32_t sectionType = typeWord ? typeWord->type : SECTION_TYPE_NONE;
    objectFile.currentSectionType = sectionType;
    // flagsText still carries its quotes, but flagOfLetter gives 0 for them, so they add nothing:
    // "ax" gives SECTION_FLAG_ALLOC | SECTION_FLAG_EXECINSTR.
    sectionFlags = 0;
    // A letter written twice still names one flag ("aa" is alloc, not exec).
    for (char letter : flagsText) sectionFlags |= flagOfLetter(letter);
    switchToSection(sectionType, line);
    return LINE_DONE;
}

// Turns the current data section into one without bits, which is allowed only while it holds
// nothing but zeros. Repeating the directive in such a section is just a warning.
int32_t LineProcessor::noBits(const std::string& operands, const AsmLine& line) {
    if (operandsForbidden(DIRECTIVE_NOLOAD, operands))
        return reportAt<Log::MSG_ASM_ERR_INVALID_BSS_OR_NOLOAD_SYNTAX>(line);
    if (objectFile.currentSectionType == SECTION_TYPE_DATA) {
        if (sectionHoldsData()) {
            Logger::instance().log(Log::MSG_ASM_ERR_BSS_SECTION_HOLDS_DATA(fileOf(line), line.line, currentSectionName));
            return LINE_ERROR;
        }
        objectFile.currentSectionType = SECTION_TYPE_NOBITS;
    } else if (objectFile.currentSectionType == SECTION_TYPE_NOBITS) {
        Logger::instance().log(Log::MSG_ASM_WARN_SECTION_ATTRIBUTE(fileOf(line), line.line));
    } else {
        return reportAt<Log::MSG_ASM_ERR_BSS_OUTSIDE_DATA_SECTION>(line);
    }
    // The type was changed in objectFile only; the section's own record must follow, and the
    // change is noted after the record has its new type.
    if (SectionRecord* current = objectFile.currentSectionRecord()) {
        current->type = objectFile.currentSectionType;
        objectFile.noteSectionChange(current->index);
    }
    return LINE_DONE;
}

// Its bytes, stored and still in the code buffer, are looked at once: a
// section found to hold data keeps that answer, and one found to hold none
// has no bits from then on.
bool LineProcessor::sectionHoldsData() {
    SectionRecord* current = objectFile.currentSectionRecord();
    if (current == nullptr) return false;
    // Only a true answer is final. While holdsData is false, the bytes are examined again.
    if (current->holdsData) return true;
    const std::vector<SymbolDifference>& differences = objectFile.asmSymbols.differences();
    // A symbol difference is listed apart from the bytes, so a section whose bytes are all zero
    // still holds data if one of its differences is known to be non-zero.
    const auto knownNonZero = [&](const DifferenceWord& word) {
        const SymbolDifference& difference = differences.at(word.number);
        return differenceKnownNonZero(objectFile, difference.minuend, difference.subtrahend, difference.constant,
                                      word.width);
    };
    // The differences are evaluated only when both the stored bytes and the code buffer are all
    // zeros.
    current->holdsData = !holdsOnlyZeros(current->bytes) || !holdsOnlyZeros(assembler->code) ||
                         std::any_of(current->differenceWords.begin(), current->differenceWords.end(), knownNonZero);
    return current->holdsData;
}

// Blocks do not nest: an open block of either kind refuses a new one, and the message names the
// kind that is open.
int32_t LineProcessor::begin128Block(const AsmLine& line) {
    if (!inCodeSection(objectFile)) return reportAt<Log::MSG_ASM_ERR_128_OUTSIDE_CODE_SECTION>(line);
    if (in64Block) return reportAt<Log::MSG_ASM_ERR_64_BIT_BLOCK>(line);
    if (in128Block) return reportAt<Log::MSG_ASM_ERR_128_BIT_BLOCK>(line);
    in128Block = 1;
    // Raises and never lowers: 4 becomes 16, while 32 stays 32.
    objectFile.sectionAlignment = std::max(objectFile.sectionAlignment, BLOCK_128_ALIGNMENT);
    return LINE_DONE;
}

int32_t LineProcessor::begin64Block(const AsmLine& line) {
    if (!inCodeSection(objectFile)) return reportAt<Log::MSG_ASM_ERR_64_OUTSIDE_CODE_SECTION>(line);
    if (in64Block) return reportAt<Log::MSG_ASM_ERR_64_BIT_BLOCK>(line);
    if (in128Block) return reportAt<Log::MSG_ASM_ERR_128_BIT_BLOCK>(line);
    in64Block = 1;
    objectFile.sectionAlignment = std::max(objectFile.sectionAlignment, BLOCK_64_ALIGNMENT);
    return LINE_DONE;
}

// Ends a block of either kind. The held bundle is emitted first, while the block marks are still
// set.
int32_t LineProcessor::endBlock(const AsmLine& line) {
    if (!inCodeSection(objectFile)) return reportAt<Log::MSG_ASM_ERR_ENDB_OUTSIDE_CODE_SECTION>(line);
    emitHeldBundle(line);
    if (!in128Block && !in64Block) return reportAt<Log::MSG_ASM_ERR_NO_START_FOR_128_OR_64_BLOCK>(line);
    in128Block = 0;
    in64Block = 0;
    return LINE_DONE;
}

int32_t LineProcessor::align(const std::string& operands, const AsmLine& line) {
    // Comes before locationCounter is read below, so the padding is worked out after the held
    // bundle has been emitted.
    emitHeldBundle(line);
    if (operands.empty()) return reportAt<Log::MSG_ASM_ERR_ALIGN_SPECIFICATOR>(line);
    uint64_t alignment = 0;
    // The whole operand is the number: "2*8" is not 2.
    if (!parseLiteral64(operands, alignment, NumberSpan::WHOLE)) return reportAt<Log::MSG_ASM_ERR_ALIGN_SPECIFIER>(line);
    if (!isPowerOfTwo(alignment)) {
        Logger::instance().log(Log::MSG_ASM_ERR_NOT_POWER_OF_TWO(fileOf(line), line.line, operands));
        return LINE_ERROR;
    }
    // A section alignment is 32 bits wide, and the fill could exceed 4 GiB.
    if (alignment >= FIRST_UNREPRESENTABLE_ALIGNMENT) return reportAt<Log::MSG_ASM_ERR_ALIGN_SPECIFIER>(line);
    // The cast loses nothing: the largest power of two that passes the check above is 2^31.
    const uint32_t boundary = static_cast<uint32_t>(alignment);
    objectFile.sectionAlignment = std::max(objectFile.sectionAlignment, boundary);
    // At location 20 with a boundary of 16 the remainder is 4, so 12 zeros are appended to reach
    // 32. The boundary is at least 1, so there is no division by zero.
    const uint32_t remainder = objectFile.locationCounter % boundary;
    if (remainder != 0) appendSectionZeros(objectFile, boundary - remainder, assembler->code);
    return LINE_DONE;
}

// Unlike .align, this takes an expression, raises only the section's alignment and adds no padding
// at the current position.
int32_t LineProcessor::salign(const std::string& operands, const AsmLine& line) {
    if (operands.empty()) return reportAt<Log::MSG_ASM_ERR_INVALID_SALIGN_SPECIFICATOR>(line);
    uint32_t value = 0;
    if (evaluateExpression(operands, value, fileOf(line), line.line) != 0)
        return reportAt<Log::MSG_ASM_ERR_INVALID_SALIGN_SPECIFICATOR>(line);
    // Refuses values with the top bit set, so -1, held as 0xFFFFFFFF, does not become a huge
    // alignment.
    if (static_cast<int32_t>(value) < 0) return reportAt<Log::MSG_ASM_ERR_INVALID_SALIGN_SPECIFICATOR>(line);
    objectFile.sectionAlignment = std::max(objectFile.sectionAlignment, value);
    return LINE_DONE;
}

// Only checks the line: it must stand in a code section and have no operands.
int32_t LineProcessor::lalign(const std::string& operands, const AsmLine& line) {
    if (!inCodeSection(objectFile)) return reportAt<Log::MSG_ASM_ERR_INVALID_LALIGN>(line);
    if (operandsForbidden(DIRECTIVE_LALIGN, operands)) return reportAt<Log::MSG_ASM_ERR_ALIGNMENT>(line);
    // The alignment of the label that follows was requested by the look-ahead
    // when the instruction before this line was collected.
    return LINE_DONE;
}

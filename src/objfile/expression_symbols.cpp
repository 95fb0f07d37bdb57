#include "objfile/expression_symbols.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/symbol_expression.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/no_bits.h"
#include "objfile/object_file.h"
#include "objfile/objfile_extra_messages.h"
#include "objfile/symbols.h"

namespace {

// The value a symbol name stands for, and the index of the section it is
// defined in; false when it is defined nowhere.
bool symbolValue(ObjectFile& objectFile, const std::string& token, const std::vector<SectionRecord>& sections,
                 uint32_t& value, uint32_t& section) {
    ObjectFile& object = objectFile;
    const uint32_t asmPosition = object.asmSymbols.find(token);
    if (asmPosition != ASM_SYMBOL_NOT_FOUND && object.asmSymbols.at(asmPosition).value != UNDEFINED_SYMBOL_VALUE) {
        const AsmSymbol& symbol = object.asmSymbols.at(asmPosition);
        const bool inKnownSection =
            symbol.section != 0 && findSectionByIndex(static_cast<int32_t>(symbol.section), sections) >= 0;
        value = inKnownSection ? symbol.offset : 0;
        section = symbol.section;
        return true;
    }
    const int32_t elfIndex = findElfSymbol(objectFile, token);
    if (elfIndex >= 0 && isSymbolDefined(object.elfSymbols[static_cast<size_t>(elfIndex)])) {
        value = object.elfSymbols[static_cast<size_t>(elfIndex)].st_value;
        section = object.elfSymbols[static_cast<size_t>(elfIndex)].st_shndx;
        return true;
    }
    return false;
}

// A difference of two symbols has a value only when both lie in one
// section: the offsets of two sections say nothing of their distance once
// the linker has placed them.
struct DifferenceValue {
    bool acrossSections = false;
    uint32_t value = 0;
};

// The difference of the symbols as the symbols stand now; null, or the
// first symbol defined nowhere.
const std::string* computeDifference(ObjectFile& objectFile, const std::string& minuend, const std::string& subtrahend,
                                     uint32_t constant, const std::vector<SectionRecord>& sections,
                                     DifferenceValue& computed) {
    uint32_t values[2] = {0, 0};
    uint32_t sectionsOf[2] = {0, 0};
    const std::string* names[2] = {&minuend, &subtrahend};
    for (int side = 0; side < 2; ++side)
        if (!symbolValue(objectFile, *names[side], sections, values[side], sectionsOf[side])) return names[side];
    computed.acrossSections = sectionsOf[0] != sectionsOf[1];
    computed.value = values[0] - values[1] + constant;
    return nullptr;
}

// False (after reporting the first) when a symbol is defined nowhere.
bool differenceValueOf(ObjectFile& objectFile, const SymbolDifference& difference,
                       const std::vector<SectionRecord>& sections, DifferenceValue& computed) {
    const std::string* missing = computeDifference(objectFile, difference.minuend, difference.subtrahend,
                                                   difference.constant, sections, computed);
    if (missing == nullptr) return true;
    reportMissingAtFileEnd(objectFile, Log::MSG_ASM_ERR_UNDEFINED_LOCAL_SYMBOL(*missing));
    return false;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A symbol declared under a name that is itself an expression over symbols
// ("end-start"): every term between its signs that is no number must name
// a defined symbol. A term is the whole text between two signs, trimmed of
// blanks: one that holds a blank or a comma inside names no symbol. False
// (after reporting the first) when a symbol is defined nowhere.
bool termsAreDefined(ObjectFile& objectFile, const std::string& name, const std::vector<SectionRecord>& sections) {
    return forEachSignedTerm(name, [&](size_t first, size_t last) {
        while (first < last && isBlank(name[first])) ++first;
        while (last > first && isBlank(name[last - 1])) --last;
        const std::string term = name.substr(first, last - first);
        uint32_t value = 0;
        uint32_t section = 0;
        if (term.empty() || parseNumber(term, value)) return true;
        if (symbolValue(objectFile, term, sections, value, section)) return true;
        reportMissingAtFileEnd(objectFile, Log::MSG_ASM_ERR_UNDEFINED_LOCAL_SYMBOL(term));
        return false;
    });
}

bool isDataWordKind(uint32_t kind) { return kind == RELOC_DATA_WORD || kind == RELOC_LOCAL_DATA_WORD; }

// A data word: `width` / 8 bytes at the record's offset.
void storeDataWord(const RelocationRecord& record, uint32_t value, std::vector<SectionRecord>& sections,
                   const std::string& file, const std::string& name) {
    const uint64_t byteCount = record.width / 8;
    if (record.section >= sections.size() ||
        static_cast<uint64_t>(record.offset) + byteCount > sections[record.section].bytes.size()) {
        Logger::instance().log(Log::MSG_ASM_ERR_VALUE_OUTSIDE_SECTION(file, record.line, name));
        return;
    }
    // Computed only now, the value would be lost in a section of no bits.
    if (sections[record.section].type == SECTION_TYPE_NOBITS && storesNonZero(value, record.width)) {
        Logger::instance().log(
            Log::MSG_ASM_ERR_NONZERO_DATA_IN_NOBITS_SECTION(file, record.line, sections[record.section].name));
        return;
    }
    std::vector<uint8_t>& bytes = sections[record.section].bytes;
    const uint8_t signFill = (value & 0x80000000u) ? 0xFF : 0x00;
    for (uint64_t i = 0; i < byteCount; ++i)
        bytes[record.offset + i] = i < 4 ? static_cast<uint8_t>(value >> (8 * i)) : signFill;
}

// The value an immediate field of the record's kind holds for a computed
// value, as for a number written in its place: LDIL keeps the low half, LDIH
// the high half of a value that has one. False for fields that take no
// computed value (branch targets).
bool fieldValueOf(const RelocationRecord& record, uint32_t value, uint32_t& fieldValue) {
    switch (record.kind) {
        case RELOC_LDIL:
        case RELOC_LOCAL_LDIL: fieldValue = value & 0xFFFF; return true;
        case RELOC_LDIH:
        case RELOC_LOCAL_LDIH: fieldValue = value > 0xFFFF ? value >> 16 : value; return true;
        case RELOC_LDA_STA:
        case RELOC_LOCAL_LDA_STA: fieldValue = value; return true;
        default: return false;
    }
}

// An instruction immediate: the field of `width` bits at bit `bitPos` of the
// bundle that starts at the record's offset (bundles are stored least
// significant byte first), with the unsigned range of the field.
void storeFieldValue(const RelocationRecord& record, uint32_t value, std::vector<SectionRecord>& sections,
                     const std::string& file, const std::string& name) {
    uint32_t fieldValue = 0;
    if (!fieldValueOf(record, value, fieldValue) || record.width == 0 || record.width > 32) {
        Logger::instance().log(Log::MSG_ASM_ERR_EXPRESSION_NOT_IN_FIELD(file, record.line, name));
        return;
    }
    const uint64_t maximum = (uint64_t{1} << record.width) - 1;
    if (fieldValue > maximum) {
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND(file, record.line,
                                                                          static_cast<uint32_t>(maximum), name));
        return;
    }
    const uint64_t firstBit = static_cast<uint64_t>(record.offset) * 8 + record.bitPos;
    if (record.section >= sections.size() || firstBit + record.width > sections[record.section].bytes.size() * 8) {
        Logger::instance().log(Log::MSG_ASM_ERR_VALUE_OUTSIDE_SECTION(file, record.line, name));
        return;
    }
    std::vector<uint8_t>& bytes = sections[record.section].bytes;
    for (uint32_t i = 0; i < record.width; ++i) {
        const uint64_t bit = firstBit + i;
        const uint8_t mask = static_cast<uint8_t>(1u << (bit % 8));
        if ((fieldValue >> i) & 1u) bytes[bit / 8] |= mask;
        else bytes[bit / 8] &= static_cast<uint8_t>(~mask);
    }
}

void storeValue(const RelocationRecord& record, uint32_t value, std::vector<SectionRecord>& sections,
                const std::string& file, const std::string& name) {
    if (isDataWordKind(record.kind)) storeDataWord(record, value, sections, file, name);
    else storeFieldValue(record, value, sections, file, name);
}

// Computes each expression in the order it was named, symbols declared
// under an expression's name and differences alike; false once a symbol is
// defined nowhere, which ends the computation (reported once).
class ExpressionResolver {
public:
    ExpressionResolver(ObjectFile& objectFile, std::vector<SectionRecord>& sections, const std::string& file)
        : objectFile(objectFile), sections(sections), file(file) {
        const std::vector<SymbolDifference>& differences = objectFile.asmSymbols.differences();
        if (differences.empty()) return;
        for (RelocationRecord& record : objectFile.relocations.all())
            if (record.difference && record.symbolIndex < differences.size()) wordsOfDifferences.push_back(&record);
        // Each difference's words together, in the order they were made.
        std::stable_sort(wordsOfDifferences.begin(), wordsOfDifferences.end(),
                         [](const RelocationRecord* a, const RelocationRecord* b) { return a->symbolIndex < b->symbolIndex; });
    }

    bool resolveAll() {
        const AsmSymbolTable& symbols = objectFile.asmSymbols;
        const std::vector<SymbolDifference>& differences = symbols.differences();
        uint32_t next = 0;
        for (size_t position = 0; position <= symbols.size(); ++position) {
            for (; next < differences.size() && differences[next].namedAfter <= position; ++next)
                if (!resolveDifference(next)) return false;
            if (position < symbols.size() && !resolveDeclaredName(position)) return false;
        }
        return true;
    }

private:
    bool resolveDeclaredName(size_t position) {
        const AsmSymbol& symbol = objectFile.asmSymbols.at(position);
        if (symbol.value != UNDEFINED_SYMBOL_VALUE) return true;
        if (symbolExpressionOf(symbol.name).terms == SymbolTerms::NEITHER) return true;
        if (!termsAreDefined(objectFile, symbol.name, sections)) return false;
        objectFile.asmSymbols.replace(position, AsmSymbol{});
        return true;
    }

    bool resolveDifference(uint32_t number) {
        const SymbolDifference& difference = objectFile.asmSymbols.differences()[number];
        DifferenceValue computed;
        if (!differenceValueOf(objectFile, difference, sections, computed)) return false;
        // The words are in the order of the differences, and those of the
        // differences before this one are done.
        if (nextWord == wordsOfDifferences.size() || wordsOfDifferences[nextWord]->symbolIndex != number)
            return true;  // its only instructions were left out
        const std::string& text = difference.text;
        for (; nextWord < wordsOfDifferences.size() && wordsOfDifferences[nextWord]->symbolIndex == number; ++nextWord) {
            const RelocationRecord& record = *wordsOfDifferences[nextWord];
            if (computed.acrossSections)
                Logger::instance().log(Log::MSG_ASM_ERR_SYMBOLS_FROM_DIFFERENT_SECTIONS(file, record.line, text));
            else
                storeValue(record, computed.value, sections, file, text);
        }
        return true;
    }

    ObjectFile& objectFile;
    std::vector<SectionRecord>& sections;
    const std::string& file;
    std::vector<RelocationRecord*> wordsOfDifferences;
    size_t nextWord = 0;
};

}  // namespace

bool differenceKnownNonZero(ObjectFile& objectFile, const std::string& minuend, const std::string& subtrahend,
                            uint32_t constant, uint32_t width) {
    DifferenceValue computed;
    if (computeDifference(objectFile, minuend, subtrahend, constant, objectFile.sections, computed) != nullptr ||
        computed.acrossSections)
        return false;
    return storesNonZero(computed.value, width);
}

void resolveExpressionSymbols(ObjectFile& objectFile, std::vector<SectionRecord>& sections, const std::string& file) {
    ObjectFile& object = objectFile;
    const bool resolved = ExpressionResolver(objectFile, sections, file).resolveAll();
    // A difference is no symbol the linker could resolve, computed or not.
    if (!object.asmSymbols.differences().empty())
        object.relocations.removeIf([](const RelocationRecord& record) { return record.difference; });
    if (!resolved) return;
    for (const AsmSymbol& symbol : object.asmSymbols.all())
        if (isLocalLabelName(symbol.name) && symbol.value == UNDEFINED_SYMBOL_VALUE)
            reportMissingAtFileEnd(objectFile, Log::MSG_ASM_ERR_UNDEFINED_LOCAL_SYMBOL(symbol.name));
}

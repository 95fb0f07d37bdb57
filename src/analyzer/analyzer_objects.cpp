#include "analyzer/analyzer_objects.h"

#include <algorithm>
#include <array>

#include "analyzer/analyzer_feed.h"
#include "analyzer/element_lanes.h"
#include "analyzer/instr_resource_table.h"
#include "common/short_text.h"

CAsmObject::CAsmObject(std::string text, uint32_t kind, PooledString file, uint32_t line)
    : objectKind(kind),
      objectText(std::move(text)),
      shownText(objectText),
      fileEntry(std::move(file)),
      lineNumber(line) {}

CAsmObject::~CAsmObject() {
    if (prevObject != nullptr) {
        prevObject->setNext(nextObject);
    }
    if (nextObject != nullptr) {
        nextObject->setPrev(prevObject);
    }
}

// Copies within the capacity the text already has, without the overlap
// checks of a general assignment: a reused object takes a new text per
// instruction.
[[gnu::always_inline]] static inline void copyText(std::string& to, std::string_view from) {
    to.clear();
    to.append(from.data(), from.size());
}

// A reused object mostly held a statement of the same file: with the
// caller's entry that is one comparison of entries; a name alone is compared
// as text, and entered into the pool only when it differs.
[[gnu::always_inline]] static inline void takeFile(PooledString& held, const PooledString* pooledFile,
                                                   std::string_view file) {
    if (pooledFile != nullptr) {
        if (!(held == *pooledFile)) {
            held = *pooledFile;
        }
    } else if (!(held == file)) {
        held = PooledString(file);
    }
}

// Each byte's upper-case form: one load a character, where the compare and
// select took four instructions.
static constexpr std::array<char, 256> UPPER_CASED = [] {
    std::array<char, 256> table{};
    for (size_t c = 0; c < table.size(); ++c) {
        table[c] = static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
    }
    return table;
}();

// Every operand is read upper-cased; copying it so costs no more than
// copying it.
static void copyUpperCased(char* to, std::string_view from) {
    for (const char c : from) {
        *to++ = UPPER_CASED[static_cast<unsigned char>(c)];
    }
}

// Inlined into the two assigns below, the only callers, which run for every
// instruction and separator handed over.
[[gnu::always_inline]] inline void CAsmObject::relocate(const PooledString* pooledFile, std::string_view file,
                                                       uint32_t line) {
    takeFile(fileEntry, pooledFile, file);
    lineNumber = line;
    detach();
}

[[gnu::always_inline]] inline void CAsmObject::relocate(std::string_view text, const PooledString* pooledFile,
                                                       std::string_view file, uint32_t line) {
    copyText(objectText, text);
    shownText = objectText;
    relocate(pooledFile, file, line);
}

[[gnu::always_inline]] inline void CAsmObject::relocateLasting(std::string_view text, const PooledString* pooledFile,
                                                              std::string_view file, uint32_t line) {
    shownText = text;
    relocate(pooledFile, file, line);
}

CInstruction::CInstruction(const AnalyzedInstruction& source, const InstrResourceTable& rows)
    : CAsmObject(std::string(source.mnemonic), OBJECT_INSTRUCTION, PooledString(), source.line),
      table(&rows) {
    assign(source, rows);
}

void CInstruction::assign(const AnalyzedInstruction& source, const InstrResourceTable& rows) {
    table = &rows;
    rowIndex = -1;
    flagsOfRow = 0;
    setCycle(0);
    laneMask = ALL_LANES;
    pipeFlags = 0;
    delaySlot = 0;
    int32_t index = static_cast<int32_t>(source.row);
    if (!rows.contains(index)) {
        relocate(source.mnemonic, source.pooledFile, source.file, source.line);
        resourceUsages.clear();
        operandTotal = 0;
        return;
    }
    // Nearly every instruction is named as its row is: the row's text is
    // shown rather than copied.
    const std::string_view rowText = rows.mnemonicOf(static_cast<uint32_t>(index));
    if (short_text::sameText(rowText, source.mnemonic)) {
        relocateLasting(rowText, source.pooledFile, source.file, source.line);
    } else {
        relocate(source.mnemonic, source.pooledFile, source.file, source.line);
    }
    // The usages of the last use stay until resolution overwrites them all:
    // copying over them costs less than building the list anew.
    rowIndex = index;
    const size_t count = source.operandCount;
    if (operandEnds.size() < count) {
        operandEnds.resize(count);
    }
    uint32_t used = 0;
    for (size_t position = 0; position < count; ++position) {
        const std::string_view operand = source.operand(position);
        const size_t end = used + operand.size();
        if (operandChars.size() < end) {
            operandChars.resize(std::max(end, 2 * operandChars.size()));
        }
        copyUpperCased(operandChars.data() + used, operand);
        used = static_cast<uint32_t>(end);
        operandEnds[position] = used;
    }
    operandTotal = count;
}

void CInstruction::replaceOperandFrom(size_t position, size_t offset, std::string_view tail) {
    const uint32_t begin = (position == 0 ? 0 : operandEnds[position - 1]) + static_cast<uint32_t>(offset);
    const uint32_t end = operandEnds[position];
    operandChars.erase(operandChars.begin() + begin, operandChars.begin() + end);
    operandChars.insert(operandChars.begin() + begin, tail.begin(), tail.end());
    const int64_t shift = static_cast<int64_t>(tail.size()) - static_cast<int64_t>(end - begin);
    for (size_t later = position; later < operandTotal; ++later) {
        operandEnds[later] = static_cast<uint32_t>(operandEnds[later] + shift);
    }
}

std::vector<std::string> CInstruction::operands() const {
    std::vector<std::string> texts;
    for (size_t position = 0; position < operandTotal; ++position) {
        texts.emplace_back(operand(position));
    }
    return texts;
}

// A separator's text is always "||".
void CSeparator::assign(const PooledString& file, uint32_t line) { relocate(&file, file.str(), line); }

// Only lane renaming and reports ask, so the width is read off the mnemonic
// on demand; an instruction without a row has the default width.
uint32_t CInstruction::elementWidth() const {
    static constexpr uint32_t DEFAULT_ELEMENT_WIDTH = 32;
    return rowIndex >= 0 ? elementWidthOf(text()) : DEFAULT_ELEMENT_WIDTH;
}

std::string CInstruction::laneToElement(const std::string& name) const { return ::laneToElement(elementWidth(), name); }

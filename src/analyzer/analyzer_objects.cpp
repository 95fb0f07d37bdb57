#include "analyzer/analyzer_objects.h"

#include <algorithm>
#include <cstring>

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

// Upper-cases the size bytes at text a word at a time, writing up to seven
// bytes past them: the caller's buffer has room for them.
static void upperCaseWords(char* text, size_t size) {
    for (size_t at = 0; at < size; at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, text + at, sizeof word);
        word = short_text::upperCasedWord(word);
        std::memcpy(text + at, &word, sizeof word);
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
    takeOperands(source);
}

// Every operand is read upper-cased. Nearly every instruction hands over its
// operands as one text with their places: that text is copied whole, the
// places with it; one of a caller without such a text is copied operand by
// operand.
void CInstruction::takeOperands(const AnalyzedInstruction& source) {
    const size_t count = source.operandCount;
    if (operandPlaces.size() < count) {
        operandPlaces.resize(count);
    }
    operandTotal = count;
    if (count == 0) {
        return;
    }
    size_t used = 0;
    if (source.operandSpans != nullptr) {
        for (size_t position = 0; position < count; ++position) {
            const TextSpan& span = source.operandSpans[position];
            operandPlaces[position] = span;
            used = std::max<size_t>(used, size_t{span.begin} + span.size);
        }
        reserveOperandChars(used);
        short_text::copyText(operandChars.data(), source.operandSource, used);
    } else {
        for (size_t position = 0; position < count; ++position) {
            const std::string_view operand = source.operand(position);
            reserveOperandChars(used + operand.size());
            short_text::copyText(operandChars.data() + used, operand.data(), operand.size());
            operandPlaces[position] = TextSpan{static_cast<uint32_t>(used), static_cast<uint32_t>(operand.size())};
            used += operand.size();
        }
    }
    upperCaseWords(operandChars.data(), used);
}

void CInstruction::growOperandChars(size_t size) {
    operandChars.resize(std::max(size + OPERAND_WORD_SLACK, 2 * operandChars.size()));
}

void CInstruction::replaceOperandFrom(size_t position, size_t offset, std::string_view tail) {
    TextSpan& span = operandPlaces[position];
    const uint32_t begin = span.begin + static_cast<uint32_t>(offset);
    const uint32_t end = span.begin + span.size;
    operandChars.erase(operandChars.begin() + begin, operandChars.begin() + end);
    operandChars.insert(operandChars.begin() + begin, tail.begin(), tail.end());
    const int64_t shift = static_cast<int64_t>(tail.size()) - static_cast<int64_t>(end - begin);
    span.size = static_cast<uint32_t>(offset + tail.size());
    // The operands after it lie after it in the text.
    for (size_t later = 0; later < operandTotal; ++later) {
        if (later != position && operandPlaces[later].begin >= end) {
            operandPlaces[later].begin = static_cast<uint32_t>(operandPlaces[later].begin + shift);
        }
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

const char* CInstruction::rowMnemonic() const {
    return table->contains(rowIndex) ? table->rows()[static_cast<size_t>(rowIndex)].mnemonic : "";
}


std::string CInstruction::elementToLane(const std::string& operand) const {
    return ::elementToLane(elementWidth(), operand);
}

std::string CInstruction::laneToElement(const std::string& name) const { return ::laneToElement(elementWidth(), name); }

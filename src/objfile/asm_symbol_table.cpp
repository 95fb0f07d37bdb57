/*
 * Keeps symbol records in a vector and finds them through side indexes that hold positions rather
 * than copies. Adding or replacing a record updates the name index and, for function-begin names,
 * both the per-section set of positions and the cached highest one. Differences live in a separate
 * list, where naming the same one again returns its existing number. Since the indexes read names
 * and keys back out of the vectors, the order of vector and index updates matters.
 */
#include "objfile/asm_symbol_table.h"

namespace {
const char FUNCTION_BEGIN_MARK[] = ".Lfunc_begin";
}

// A match anywhere in the name counts, so an expression such as "x-.Lfunc_begin0" passes as well
// as the plain label.
bool isFunctionBeginName(const std::string& name) { return name.find(FUNCTION_BEGIN_MARK) != std::string::npos; }

// The set's comparator reads keys through this pointer, which ties the index to this table's own
// vector.
AsmSymbolTable::AsmSymbolTable() : differenceIndex(DifferenceOrder{&differenceRecords}) {}

void AsmSymbolTable::clear() {
    names.clear();
    records.clear();
    functionBegins.clear();
    functionBeginPositions.clear();
    differenceIndex.clear();
    differenceRecords.clear();
}

namespace {

// "end-start", "end-start+4", "end-start-4".
std::string differenceTextOf(std::string_view minuend, std::string_view subtrahend, uint32_t constant) {
    std::string text;
    text.reserve(minuend.size() + subtrahend.size() + 12);
    text.append(minuend).append(1, '-').append(subtrahend);
    // Widening to 64 bits lets the lowest value be negated: 0xFFFFFFFC gives "-4", and 0x80000000
    // gives "-2147483648" without overflow.
    const int64_t signedConstant = static_cast<int32_t>(constant);
    if (signedConstant != 0)
        text.append(signedConstant > 0 ? "+" : "-")
            .append(std::to_string(signedConstant > 0 ? signedConstant : -signedConstant));
    return text;
}

}  // namespace

uint32_t AsmSymbolTable::nameDifference(std::string_view minuend, std::string_view subtrahend, uint32_t constant,
                                        std::string_view text) {
    // Declared outside the branch because text may go on to view this buffer until the record is
    // stored.
    std::string partsText;
    if (text.empty()) {
        partsText = differenceTextOf(minuend, subtrahend, constant);
        text = partsText;
    }
    const auto found = differenceIndex.find(DifferenceKey{minuend, subtrahend, constant, text});
    if (found != differenceIndex.end()) return *found;
    const auto number = static_cast<uint32_t>(differenceRecords.size());
    differenceRecords.push_back(SymbolDifference{std::string(minuend), std::string(subtrahend), constant,
                                                 std::string(text), static_cast<uint32_t>(records.size())});
    // The record must already be in the vector, as the comparator looks it up by number during the
    // insertion.
    differenceIndex.insert(number);
    return number;
}

uint32_t AsmSymbolTable::find(const std::string& name) const { return names.find(name, nameAt()); }

uint32_t AsmSymbolTable::functionBegin(uint32_t section) const {
    auto found = functionBegins.find(section);
    return found == functionBegins.end() ? ASM_SYMBOL_NOT_FOUND : found->second;
}

uint32_t AsmSymbolTable::lastFunctionBegin(uint32_t section) const {
    auto found = functionBeginPositions.find(section);
    if (found == functionBeginPositions.end() || found->second.empty()) return ASM_SYMBOL_NOT_FOUND;
    return *found->second.rbegin();
}

void AsmSymbolTable::add(AsmSymbol record) {
    const auto position = static_cast<uint32_t>(records.size());
    // Both facts are taken before the move below empties the record.
    const bool beginsFunction = isFunctionBeginName(record.name);
    const uint32_t section = record.section;
    records.push_back(std::move(record));
    names.add(records.back().name, position, nameAt());
    if (beginsFunction) {
        functionBeginPositions[section].insert(position);
        functionBegins[section] = position;
    }
}

void AsmSymbolTable::replace(uint64_t position64, AsmSymbol record) {
    // Compared at full width, so 0x100000000 is ignored instead of being narrowed to position 0.
    if (position64 >= records.size()) return;
    const auto position = static_cast<uint32_t>(position64);
    const uint32_t oldSection = records[position].section;
    if (isFunctionBeginName(records[position].name)) {
        auto positions = functionBeginPositions.find(oldSection);
        if (positions != functionBeginPositions.end()) {
            positions->second.erase(position);
            if (positions->second.empty()) functionBeginPositions.erase(positions);
        }
    }
    // A record that keeps its name keeps its place among the records of
    // that name.
    const bool renamed = records[position].name != record.name;
    // The old name leaves the index while the record still holds it; the new one enters only after
    // the assignment.
    if (renamed) names.remove(records[position].name, position, nameAt());
    records[position] = std::move(record);
    if (renamed) names.add(records[position].name, position, nameAt());
    if (isFunctionBeginName(records[position].name)) functionBeginPositions[records[position].section].insert(position);

    auto oldEntry = functionBegins.find(oldSection);
    if (oldEntry != functionBegins.end() && oldEntry->second == position) {
        // The position set is already up to date here: with begins at 3 and 7, turning 7 into a
        // plain label makes 3 the cached one.
        const uint32_t previous = lastFunctionBegin(oldSection);
        if (previous == ASM_SYMBOL_NOT_FOUND) functionBegins.erase(oldEntry);
        else oldEntry->second = previous;
    }
    const AsmSymbol& updated = records[position];
    if (isFunctionBeginName(updated.name)) {
        auto newEntry = functionBegins.find(updated.section);
        if (newEntry == functionBegins.end() || newEntry->second < position)
            functionBegins[updated.section] = lastFunctionBegin(updated.section);
    }
}

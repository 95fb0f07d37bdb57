#pragma once
// Assembler-internal symbols: ".L" labels, expression symbols (names that are
// expressions over symbol names) and ".Lsection_frame". They never enter
// .symtab; relocation records and call-frame records refer to them by their
// position in the table, which never changes. Beside them, the differences
// of two symbols that operands write ("end-start-4"): no symbol at all, but
// values computed before the object is written, in the order they were
// named among the symbols.

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "objfile/first_position_index.h"

struct AsmSymbol {
    std::string name;
    uint32_t value = 0;           // 0xFFFFFFFF while undefined
    uint32_t flags = 0;           // ASM_SYMBOL_DEFINED once defined
    uint8_t type = 0;             // ELF symbol type when defined
    uint8_t notLocalLabel = 0;    // 0 for a ".L" name
    uint32_t offset = 0;          // offset in its section; 255 while only declared
    uint32_t sectionSymbol = 0;   // its section's STT_SECTION symbol; UNDEFINED_SECTION_SYMBOL while undefined
    uint32_t section = 0;         // position of its section; 0 while undefined
};

// One symbol less another, plus a constant, as an operand wrote it.
struct SymbolDifference {
    std::string minuend;
    std::string subtrahend;
    uint32_t constant = 0;  // two's complement when taken away
    // What messages call it: an instruction operand as written; a data word,
    // which may hold blanks, by its two names and its number in decimal
    // ("end-start-4").
    std::string text;
    // How many symbols the table held when the difference was first named:
    // it is computed after those and before the ones named later.
    uint32_t namedAfter = 0;
};

inline constexpr uint32_t ASM_SYMBOL_DEFINED = 4;
inline constexpr uint32_t ASM_SYMBOL_NOT_FOUND = 0xFFFFFFFF;
inline constexpr uint32_t DECLARED_SYMBOL_OFFSET = 255;
// Wide enough for files with more than 65535 ELF symbols.
inline constexpr uint32_t UNDEFINED_SECTION_SYMBOL = 0xFFFFFFFF;

// True when the name marks the start of a function.
bool isFunctionBeginName(const std::string& name);

class AsmSymbolTable {
public:
    AsmSymbolTable();
    AsmSymbolTable(const AsmSymbolTable&) = delete;
    AsmSymbolTable& operator=(const AsmSymbolTable&) = delete;

    // Position of the record with that name, or ASM_SYMBOL_NOT_FOUND. A name
    // is added only when no record has it, so records share a name only
    // where resolved expression symbols are emptied: the one emptied first.
    uint32_t find(const std::string& name) const;
    // The last ".Lfunc_begin" record of a section, or ASM_SYMBOL_NOT_FOUND.
    uint32_t functionBegin(uint32_t section) const;
    // The same found from the records themselves: the highest position of a
    // record of the section whose name contains ".Lfunc_begin".
    uint32_t lastFunctionBegin(uint32_t section) const;
    void add(AsmSymbol record);
    void replace(uint64_t position, AsmSymbol record);
    void clear();

    // The number of the difference, which is added when it is named for the
    // first time: every operand that writes the same difference, called the
    // same, shares it. An empty text calls it by its parts.
    uint32_t nameDifference(std::string_view minuend, std::string_view subtrahend, uint32_t constant,
                            std::string_view text);
    const std::vector<SymbolDifference>& differences() const { return differenceRecords; }

    size_t size() const { return records.size(); }
    bool contains(uint64_t position) const { return position < records.size(); }
    const AsmSymbol& at(uint64_t position) const { return records.at(position); }
    // For changes in place other than the name: a name changes only through
    // replace, which tells the index.
    AsmSymbol& at(uint64_t position) { return records.at(position); }
    const std::vector<AsmSymbol>& all() const { return records; }

private:
    struct DifferenceKey {
        std::string_view minuend;
        std::string_view subtrahend;
        uint32_t constant;
        std::string_view text;
        auto operator<=>(const DifferenceKey&) const = default;
    };
    struct DifferenceOrder {
        using is_transparent = void;
        const std::vector<SymbolDifference>* records;
        DifferenceKey keyOf(uint32_t number) const {
            const SymbolDifference& record = (*records)[number];
            return {record.minuend, record.subtrahend, record.constant, record.text};
        }
        bool operator()(uint32_t a, uint32_t b) const { return keyOf(a) < keyOf(b); }
        bool operator()(uint32_t a, const DifferenceKey& b) const { return keyOf(a) < b; }
        bool operator()(const DifferenceKey& a, uint32_t b) const { return a < keyOf(b); }
    };

    // The name of a record, for the index to compare against.
    auto nameAt() const {
        return [this](uint32_t position) -> const std::string& { return records[position].name; };
    }

    std::vector<AsmSymbol> records;
    // The position of each name, told of every name a record takes or
    // leaves (add, replace).
    FirstPositionIndex names;
    // Section position -> highest position of a ".Lfunc_begin" record there.
    std::map<uint32_t, uint32_t> functionBegins;
    // Section position -> every position of a ".Lfunc_begin" record there, so
    // that the next lower one is found without walking the records.
    std::map<uint32_t, std::set<uint32_t>> functionBeginPositions;
    std::vector<SymbolDifference> differenceRecords;
    // Numbers of the differences, in the order of what they are.
    std::set<uint32_t, DifferenceOrder> differenceIndex;
};

#pragma once
// Relocation records: every symbol operand of an instruction or data word
// becomes one. The list keeps a name index that is rebuilt only when a look-up
// by name needs it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/string_pool.h"

// What a relocation record was made for.
enum RelocationKind : uint32_t {
    RELOC_LDIL = 1,               // LDIL immediate naming an ELF symbol
    RELOC_LDIH = 2,               // LDIH immediate (upper 16 bits)
    RELOC_BRA_TARGET = 3,         // BRA target
    RELOC_LDA_STA = 4,            // LDA/STA immediate
    RELOC_JUMP_DELAY_BYTES = 5,   // SWP/JMP delay-slot byte count, resolved by the assembler
    RELOC_LABEL_FIELD = 6,        // RPL/RPS label field, filled by the assembler when the file ends
    RELOC_BRA_DELAY_BYTES = 7,    // BRA delay-slot byte count, resolved by the assembler
    RELOC_LOCAL_LDIL = 11,        // the 1x forms name an assembler-internal symbol
    RELOC_LOCAL_LDIH = 12,
    RELOC_LOCAL_BRA_TARGET = 13,
    RELOC_LOCAL_LDA_STA = 14,
    RELOC_LOCAL_DATA_WORD = 19,   // data word naming an assembler-internal symbol
    RELOC_DATA_WORD = 208,        // data word naming an ELF symbol
};

// Kinds 10 to 19 store an assembler-internal symbol number.
inline bool refersToAsmSymbol(uint32_t kind) { return kind >= 10 && kind <= 19; }

struct RelocationRecord {
    std::string symbol;          // "bsize" for kinds 5 and 7; empty for a difference
    uint32_t offset = 0;
    uint32_t section = 0;        // position of the section holding the word
    uint32_t bitPos = 0;         // bit position of the field; the addend for data words
    uint32_t width = 0;
    uint32_t kind = 0;
    uint32_t symbolIndex = 0;    // assembler symbol number for kinds 10-19, else ELF index
    uint32_t sectionType = 0;
    uint32_t line = 0;
    uint32_t originalOffset = 0;
    // An instruction field's addend ("name+4" in an immediate); data words
    // keep theirs in bitPos.
    int32_t fieldAddend = 0;
    // The word holds a difference of two symbols, whose number among the
    // assembler's differences symbolIndex is (so the kind is one of the
    // internal forms): the object writer computes it into the word, and it
    // never becomes a relocation of the object.
    bool difference = false;
    // The file of the instruction, kept only for an RPL/RPS label field:
    // that field is filled when the file ends (at its last line or its
    // ".abort"), once every label's delay-slot count is complete, long after
    // the line was read, and a label it cannot take or a count it cannot
    // hold is reported at the instruction.
    PooledString file;
};

class RelocationList {
public:
    using Position = std::vector<RelocationRecord>::size_type;

    RelocationRecord& at(uint64_t position) { return records.at(position); }
    const RelocationRecord& at(uint64_t position) const { return records.at(position); }
    uint64_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    void pushBack(RelocationRecord record);
    // Deletes one record; returns the same position (the record that followed).
    Position erase(Position position);
    void clear();
    // The records named so, in index order.
    std::vector<RelocationRecord*> findByName(const std::string& name);
    // Removes every record whose symbol is one of the names, keeping the order
    // of the others.
    void removeNamed(std::vector<std::string> names);
    // Removes every record the predicate selects, in one pass over the
    // records from `from` on (the caller knows none below it is selected).
    template <class Predicate>
    void removeIf(Predicate predicate, uint64_t from = 0);

    bool isSorted() const { return sorted; }
    // Records of kind 6 still waiting for their label field to be patched.
    uint64_t pendingLabelFields() const { return labelFieldCount; }
    // No record of kind 6 lies below this position: a section's label fields
    // are found without walking the records of every earlier section.
    uint64_t labelFieldFloor() const { return std::min<uint64_t>(labelFieldLowest, records.size()); }
    const std::vector<RelocationRecord>& all() const { return records; }
    std::vector<RelocationRecord>& all() { return records; }

private:
    void rebuildIndex();
    void recountLabelFields();

    std::vector<RelocationRecord> records;
    std::vector<uint32_t> index;  // positions sorted by symbol
    bool sorted = true;
    uint64_t labelFieldCount = 0;
    uint64_t labelFieldLowest = 0;  // kept at or below the first record of kind 6
};

template <class Predicate>
void RelocationList::removeIf(Predicate predicate, uint64_t from) {
    size_t kept = static_cast<size_t>(std::min<uint64_t>(from, records.size()));
    size_t firstRemoved = records.size();
    for (size_t i = kept; i < records.size(); ++i) {
        if (predicate(records[i])) {
            firstRemoved = std::min(firstRemoved, i);
            continue;
        }
        if (kept != i) records[kept] = std::move(records[i]);
        ++kept;
    }
    if (kept != records.size()) {
        records.resize(kept);
        sorted = records.empty();
        // Records only moved down to the first removed position or above it.
        labelFieldLowest = std::min<uint64_t>(labelFieldLowest, firstRemoved);
        recountLabelFields();
    }
}

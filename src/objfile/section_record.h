#pragma once
// One section of the object file being built. Position 0 of the section list
// is an empty record; a record's index is also its section-header index.

#include <cstdint>
#include <string>
#include <vector>

// A word of a section that holds the difference of two labels: its value is
// computed once both labels are known.
struct DifferenceWord {
    uint32_t number = 0;  // among the assembler's differences
    uint32_t width = 0;   // bits
};

struct SectionRecord {
    std::string name;            // replaced by its output name when written
    uint32_t type = 0;           // 1 program bits, 8 no bits, 0x80000000 data, or as given
    uint32_t addralign = 0;
    uint32_t addr = 0;
    uint32_t size = 0;           // bytes.size(), kept current when bytes are stored
    uint32_t flags = 0;          // 1 write, 2 alloc, 4 execinstr
    uint32_t line = 0;           // line of the creating directive; 0 for writer sections
    uint32_t symbolIndex = 0;    // its STT_SECTION symbol when it was defined
    uint32_t index = 0;          // its own position in the section list
    uint32_t fileOffset = 0;     // offset of its data once written
    std::vector<uint8_t> bytes;
    // What ".bss" must know before the section loses its bytes: a word the
    // linker relocates was stored in it, or its bytes were found to hold
    // more than zeros; and its words that hold differences of labels.
    bool holdsData = false;
    std::vector<DifferenceWord> differenceWords;
};

// Position of the first record whose index equals the value; -1 when none.
int32_t findSectionByIndex(int32_t index, const std::vector<SectionRecord>& sections);

#pragma once
// The symbol operands of the data directives: a name, a name plus or minus a
// number, or the difference of two names (computed before the object is
// written), each relocated at the offset of its own data word.

#include <cstdint>
#include <string>

struct ObjectFile;

struct AsmLine;

// A symbol and a number added to it, or one symbol less another and a
// number added to the difference.
struct DataSymbol {
    std::string name;        // the symbol, or the symbol taken away from
    std::string subtrahend;  // the symbol taken away; empty when none
    uint32_t addend = 0;     // two's complement for a negative number

    bool isDifference() const { return !subtrahend.empty(); }
};

// Reads one symbol operand; false after reporting a text that is no symbol
// expression a data word takes.
bool parseDataSymbol(const std::string& text, const AsmLine& line, DataSymbol& symbol);
// Records the relocation of a data word of `width` bits that names the
// symbol at the current section offset, or the record the object writer
// computes a difference from; true when the symbol is an assembler-internal
// one or the word holds a difference.
bool addDataWordRelocation(ObjectFile& objectFile, const DataSymbol& symbol, uint32_t width, const AsmLine& line);

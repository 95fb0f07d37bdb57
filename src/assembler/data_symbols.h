#pragma once
// The symbol operands of the data directives: a name, a name plus or minus a
// number, or the difference of two names (computed before the object is
// written), each relocated at the offset of its own data word.

#include <cstdint>
#include <string>

struct ObjectFile;

struct AsmLine;

struct DataSymbol {
    std::string name;      // the symbol, or the two-name expression
    uint32_t addend = 0;   // two's complement for a negative offset
};

// Reads one symbol operand; false after reporting a text that is no symbol
// expression a data word takes.
bool parseDataSymbol(const std::string& text, const AsmLine& line, DataSymbol& symbol);
// Records the relocation of a data word of `width` bits that names the
// symbol at the current section offset; true when the symbol is an
// assembler-internal one.
bool addDataWordRelocation(ObjectFile& objectFile, const DataSymbol& symbol, uint32_t width, const AsmLine& line);

#pragma once
// The symbol operands of the data directives: a name, a name plus or minus a
// number, or the difference of two names (computed before the object is
// written), each relocated at the offset of its own data word. Instruction
// immediates read a name plus or minus a number the same way.

#include <cstdint>
#include <string>

struct ObjectFile;

struct AsmLine;

struct DataSymbol {
    std::string name;      // the symbol, or the two-name expression
    uint32_t addend = 0;   // two's complement for a negative offset
};

// A text that can name a symbol: no blank, operator, quote or colon, and
// not beginning with a digit.
bool isSymbolName(const std::string& text);
// One number and nothing after it (a list of words is no offset).
bool readOffset(const std::string& text, uint32_t& value);

enum class SymbolParse { Ok, NotExpression, BadOffset };
// Reads one symbol operand without reporting: a name, a name plus or minus
// a number (the name and the addend), or the difference of two names (the
// whole expression as the name, addend 0).
SymbolParse readDataSymbol(const std::string& text, DataSymbol& symbol);
// Reads one symbol operand; false after reporting a text that is no symbol
// expression.
bool parseDataSymbol(const std::string& text, const AsmLine& line, DataSymbol& symbol);
// Records the relocation of a data word of `width` bits that names the
// symbol at the current section offset; true when the symbol is an
// assembler-internal one.
bool addDataWordRelocation(ObjectFile& objectFile, const DataSymbol& symbol, uint32_t width, const AsmLine& line);

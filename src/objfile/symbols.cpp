/*
 * Enters names into the object file's symbol tables and builds its relocation records. Local
 * labels and differences of two names go to the assembler's own table, other names to the ELF
 * symbols and the string table. A name may be declared first and defined later: the definition
 * looks up the earlier record and, in the usual case, fills it in under the same index, so that
 * relocations already naming it still hold. Places come from the object file's current section and
 * location counter, which must be up to date before a call.
 */
#include "objfile/symbols.h"

#include "common/symbol_expression.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/assembly_pass_facts.h"
#include "objfile/object_file.h"

namespace {

// Builds either a defined record with its place or a bare declaration. A declaration ignores the
// type and place arguments and carries marker values instead; the undefined value is what later
// tells defineAsmSymbol that a definition may still come.
AsmSymbol buildAsmSymbol(uint32_t type, const std::string& name, bool define, uint32_t sectionSymbol, uint32_t section,
                         uint32_t offset, uint32_t value) {
    AsmSymbol record;
    record.name = name;
    record.notLocalLabel = isLocalLabelName(name) ? 0 : 1;
    if (define) {
        record.flags = ASM_SYMBOL_DEFINED;
        record.sectionSymbol = sectionSymbol;
        record.section = section;
        record.offset = offset;
        // Callers that have only a place pass the undefined marker, and the offset then serves as
        // the value too. A label at offset 12 gets value 12.
        record.value = value == UNDEFINED_SYMBOL_VALUE ? offset : value;
        record.type = static_cast<uint8_t>(type & 15);
    } else {
        record.sectionSymbol = UNDEFINED_SECTION_SYMBOL;
        record.offset = DECLARED_SYMBOL_OFFSET;
        record.value = UNDEFINED_SYMBOL_VALUE;
        record.type = 0;
        record.section = 0;
    }
    return record;
}

// The section symbol and position of a section, for symbols defined in it.
uint32_t sectionSymbolOf(ObjectFile& objectFile, uint32_t section) {
    const std::vector<SectionRecord>& sections = objectFile.sections;
    if (section >= sections.size()) return UNDEFINED_SECTION_SYMBOL;
    return sections[section].symbolIndex;
}

void appendOrOverwrite(ObjectFile& objectFile, int32_t found, const Elf32_Sym& symbol) {
    std::vector<Elf32_Sym>& symbols = objectFile.elfSymbols;
    // Writing over a symbol goes through changeSymbol, so that the look-ups by place learn of the
    // change; appended symbols they find by themselves.
    if (found < 0) symbols.push_back(symbol);
    else objectFile.changeSymbol(static_cast<size_t>(found)) = symbol;
}

// Packs binding and type into st_info: global (1) and FUNC (2) give 0x12. An internal name is made
// local whatever binding was asked for, so the same call gives 0x02.
uint8_t symbolInfo(const std::string& name, uint8_t binding, uint8_t type) {
    const uint8_t shownBinding = isInternalSymbolName(name) ? BINDING_LOCAL : binding;
    return static_cast<uint8_t>(shownBinding << 4 | (type & 15));
}

}  // namespace

// Returns 1 when the table was changed and 0 when it was not. Declaring a known name does nothing,
// so a declaration cannot undo a definition; defining one that already has a value is reported and
// the first definition stays.
int32_t defineAsmSymbol(ObjectFile& objectFile, uint32_t type, const std::string& name, bool define, const std::string& file, uint32_t line,
                        uint32_t sectionSymbol, uint32_t section, uint32_t offset, uint32_t value) {
    AsmSymbolTable& table = objectFile.asmSymbols;
    const uint32_t existing = table.find(name);
    if (existing != ASM_SYMBOL_NOT_FOUND) {
        if (!define) return 0;
        if (table.at(existing).value != UNDEFINED_SYMBOL_VALUE) {
            Logger::instance().log(Log::MSG_ASM_ERR_DUPLICATE_SYMBOL_DEFINITION(file, line, name));
            return 0;
        }
        // Relocation records name assembler symbols by index, so the definition takes the position
        // of the declaration rather than a new one.
        table.replace(existing, buildAsmSymbol(type, name, define, sectionSymbol, section, offset, value));
        return 1;
    }
    table.add(buildAsmSymbol(type, name, define, sectionSymbol, section, offset, value));
    return 1;
}

// Returns true only when an ELF symbol was written. False therefore covers a duplicate and also a
// local label, which is entered in the assembler's table instead, or not at all in a no-bits
// section.
bool defineElfSymbol(ObjectFile& objectFile, int32_t type, const std::string& name, uint32_t section, const std::string& file, uint32_t line) {
    ObjectFile& object = objectFile;
    if (isLocalLabelName(name)) {
        if (objectFile.currentSectionType == SECTION_TYPE_NOBITS) return false;
        defineAsmSymbol(objectFile, static_cast<uint32_t>(type & 15), name, true, file, line, sectionSymbolOf(objectFile, section), section,
                        objectFile.locationCounter, UNDEFINED_SYMBOL_VALUE);
        return false;
    }
    // A section symbol is appended without a search or a string table entry; the name given plays
    // no part in it.
    if (type == DEFINE_SECTION) {
        Elf32_Sym symbol;
        symbol.st_info = BINDING_LOCAL << 4 | SYMBOL_TYPE_SECTION;
        symbol.st_shndx = static_cast<uint16_t>(section);
        object.elfSymbols.push_back(symbol);
        return true;
    }

    Elf32_Sym symbol;
    uint8_t binding = BINDING_GLOBAL;
    uint8_t symbolTypeValue = static_cast<uint8_t>(type & 15);
    const int32_t found = findElfSymbol(objectFile, name);
    if (found >= 0) {
        const Elf32_Sym& known = object.elfSymbols[static_cast<size_t>(found)];
        if (isSymbolDefined(known)) {
            // A name already held by a FILE symbol is passed over without a report.
            if (symbolType(known) == SYMBOL_TYPE_FILE) return false;
            Logger::instance().log(Log::MSG_ASM_ERR_DUPLICATE_SYMBOL_DEFINITION(file, line, name));
            return false;
        }
        // Starting from the declared record keeps its name offset and size; type and binding are
        // carried over separately because st_info is rebuilt below.
        symbol = known;
        symbolTypeValue = symbolType(known);
        binding = symbolBinding(known);
    } else {
        // The size must be read before the name is added, as it is the offset the name will get:
        // in a table of 5 bytes the name starts at 5.
        symbol.st_name = stringTableSize(objectFile);
        object.strtab.add(name);
    }

    // A name equal to the source file's makes a FILE symbol whatever type was asked for. It is a
    // new record that takes over only the name offset.
    if (symbolTypeValue == SYMBOL_TYPE_FILE || name == file) {
        Elf32_Sym fileSymbol;
        fileSymbol.st_name = symbol.st_name;
        // FILE symbols are local, and come before the other locals of their file.
        fileSymbol.st_info = BINDING_LOCAL << 4 | SYMBOL_TYPE_FILE;
        fileSymbol.st_shndx = ABSOLUTE_SECTION_INDEX;
        object.elfSymbols.push_back(fileSymbol);
        return true;
    }

    symbol.st_shndx = static_cast<uint16_t>(section);
    symbol.st_value = objectFile.locationCounter;
    // A symbol at a function's start becomes FUNC whatever its type was. A new one gets size 0,
    // which marks it as open until the function's end supplies the size; a declared one keeps the
    // size it has.
    if (assemblyPassFacts(objectFile).isAtFunctionBegin(objectFile, objectFile.codeOffset)) {
        symbolTypeValue = SYMBOL_TYPE_FUNC;
        if (found < 0) symbol.st_size = 0;
    } else if (symbolTypeValue == SYMBOL_TYPE_NONE && objectFile.currentSectionType == SECTION_TYPE_DATA) {
        symbolTypeValue = SYMBOL_TYPE_OBJECT;
    }
    symbol.st_info = symbolInfo(name, binding, symbolTypeValue);
    symbol.st_other = 0;
    appendOrOverwrite(objectFile, found, symbol);
    return true;
}

bool declareElfSymbol(ObjectFile& objectFile, uint8_t info, const std::string& name, const std::string& file, uint32_t line) {
    ObjectFile& object = objectFile;
    // ".L" names and names that are expressions over two names ("a-b")
    // live among the assembler's own symbols; the symbols such a name
    // names are checked before the object is written.
    if (isLocalLabelName(name) || symbolExpressionOf(name).terms == SymbolTerms::TWO_NAMES) {
        const SectionRecord* current = object.currentSectionRecord();
        const uint32_t sectionSymbol = current ? current->symbolIndex : UNDEFINED_SECTION_SYMBOL;
        const uint32_t sectionIndex = current ? current->index : 0;
        // With define false the place arguments do not reach the record, and a name already in the
        // table is left as it is.
        defineAsmSymbol(objectFile, info & 15, name, false, file, line, sectionSymbol, sectionIndex, objectFile.locationCounter,
                        UNDEFINED_SYMBOL_VALUE);
        return false;
    }
    Elf32_Sym symbol;
    uint8_t binding = BINDING_GLOBAL;
    uint8_t symbolTypeValue = info & 15;
    const int32_t found = findElfSymbol(objectFile, name);
    if (found >= 0) {
        const Elf32_Sym& known = object.elfSymbols[static_cast<size_t>(found)];
        symbol.st_name = known.st_name;
        symbol.st_size = known.st_size;
        symbolTypeValue = symbolType(known);
    } else {
        symbol.st_name = stringTableSize(objectFile);
        // The upper four bits of info hold the binding, as in st_info: 0x22 asks for a weak FUNC.
        // Below 16 no binding was given and the symbol stays global, so local binding cannot be
        // asked for this way.
        if (info >= 16) binding = info >> 4;
        object.strtab.add(name);
    }
    symbol.st_value = UNDEFINED_SYMBOL_VALUE;
    symbol.st_shndx = UNDEFINED_SYMBOL_SECTION;
    symbol.st_other = 0;
    symbol.st_info = symbolInfo(name, binding, symbolTypeValue);
    appendOrOverwrite(objectFile, found, symbol);
    return true;
}

// Goes from the name to its first string table offset, and from there to the first symbol with
// that st_name. The result is an index into the ELF symbols and holds only until sortElfSymbols
// reorders them.
int32_t findElfSymbol(ObjectFile& objectFile, const std::string& name) {
    ObjectFile& object = objectFile;
    const uint32_t offset = object.strtab.find(name);
    if (offset == StringTable::NOT_FOUND) return -1;
    return object.firstSymbolNamedAt(offset);
}

uint32_t findAsmSymbol(ObjectFile& objectFile, const std::string& name) { return objectFile.asmSymbols.find(name); }

uint32_t stringTableSize(ObjectFile& objectFile) { return objectFile.strtab.size(); }

// The fourth argument is stored in bitPos, which encodeRelocation reads as an addend for data
// words and as a bit position for instruction fields.
RelocationRecord makeRelocation(const std::string& symbol, uint32_t offset, uint32_t bitPosOrAddend, uint32_t width,
                                uint32_t symbolIndex, uint32_t section, uint32_t sectionType, uint32_t kind,
                                uint32_t line) {
    RelocationRecord record;
    record.symbol = symbol;
    record.offset = offset;
    record.section = section;
    record.bitPos = bitPosOrAddend;
    record.width = width;
    record.kind = kind;
    record.symbolIndex = symbolIndex;
    record.sectionType = sectionType;
    record.line = line;
    record.originalOffset = offset;
    return record;
}

RelocationRecord makeDifferenceRelocation(ObjectFile& objectFile, std::string_view minuend, std::string_view subtrahend,
                                          uint32_t constant, std::string_view text, uint32_t width, uint32_t kind,
                                          uint32_t line) {
    // The record's symbolIndex is the number of this difference, not of a symbol; the difference
    // flag set below tells the two apart. The symbol name stays empty and the place is the current
    // location counter.
    const uint32_t number = objectFile.asmSymbols.nameDifference(minuend, subtrahend, constant, text);
    RelocationRecord record =
        makeRelocation(std::string(), objectFile.locationCounter, 0, width, number,
                       static_cast<uint32_t>(objectFile.currentSection), objectFile.currentSectionType, kind, line);
    record.difference = true;
    return record;
}

int32_t addRelocation(ObjectFile& objectFile, const std::string& symbol, uint32_t offset, uint32_t bitPosOrAddend, uint32_t width,
                      uint32_t symbolIndex, uint32_t section, uint32_t sectionType, uint32_t kind, uint32_t line) {
    objectFile.relocations.pushBack(
        makeRelocation(symbol, offset, bitPosOrAddend, width, symbolIndex, section, sectionType, kind, line));
    return 0;
}

// Takes the same arguments as addRelocation, but the record waits in a separate list.
// sortElfSymbols renumbers only the records in relocations, so a staged one that holds an ELF
// symbol index must be moved there before the sort.
int32_t stageRelocation(ObjectFile& objectFile, const std::string& symbol, uint32_t offset, uint32_t bitPosOrAddend, uint32_t width,
                        uint32_t symbolIndex, uint32_t section, uint32_t sectionType, uint32_t kind, uint32_t line) {
    objectFile.stagedRelocations.push_back(
        makeRelocation(symbol, offset, bitPosOrAddend, width, symbolIndex, section, sectionType, kind, line));
    return 0;
}

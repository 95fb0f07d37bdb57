#pragma once
// Where the ELF symbols stand: for a section and a value, the symbols there,
// and the last function symbol whose size is still open. A label at a
// function's start marks the global symbol at its offset as a function, a
// ".loc" there names the function's symbol, and a function's end gives the
// last open function its size: each would otherwise walk every symbol of
// the file, once per function.
//
// The symbols appended since the last look-up are taken in then. A symbol
// changed in place must be noted (ObjectFile::changeSymbol) and is looked
// at again at the next look-up, in the state it has by then.

#include <cstdint>
#include <vector>

#include "objfile/elf_records.h"
#include "objfile/position_lists.h"

class SymbolPlaces {
public:
    static constexpr uint32_t NOT_FOUND = PositionLists::NOT_FOUND;

    // The highest index of a symbol of the section at the value that
    // `wanted(symbol)` takes, as a walk from the last symbol would meet it.
    template <class Wanted>
    uint32_t lastAt(const std::vector<Elf32_Sym>& symbols, uint32_t section, uint32_t value, const Wanted& wanted) {
        if (section > UINT16_MAX) return NOT_FOUND;  // no st_shndx holds it
        catchUp(symbols);
        return byPlace.last(placeKey(static_cast<uint16_t>(section), value), [&](uint32_t index) {
            const Elf32_Sym& symbol = symbols[index];
            if (symbol.st_shndx != section || symbol.st_value != value) return Candidate::Gone;
            return wanted(symbol) ? Candidate::Match : Candidate::Skip;
        });
    }

    // Every index of a symbol of the section at the value, ascending.
    template <class Visit>
    void eachAt(const std::vector<Elf32_Sym>& symbols, uint32_t section, uint32_t value, const Visit& visit) {
        if (section > UINT16_MAX) return;
        catchUp(symbols);
        byPlace.each(
            placeKey(static_cast<uint16_t>(section), value),
            [&](uint32_t index) { return symbols[index].st_shndx == section && symbols[index].st_value == value; },
            visit);
    }

    // The highest index of a FUNC symbol whose size is 0, or NOT_FOUND.
    uint32_t lastOpenFunction(const std::vector<Elf32_Sym>& symbols);

    void changed(uint32_t index) { changes.push_back(index); }
    void clear();

private:
    static uint64_t placeKey(uint16_t section, uint32_t value) { return uint64_t{section} << 32 | value; }
    static bool isOpenFunction(const Elf32_Sym& symbol) {
        return symbolType(symbol) == SYMBOL_TYPE_FUNC && symbol.st_size == 0;
    }
    void take(const std::vector<Elf32_Sym>& symbols, uint32_t index);
    void catchUp(const std::vector<Elf32_Sym>& symbols);

    PositionLists byPlace;
    // Ascending indexes of symbols that were open functions when taken in;
    // the ones that are no longer are dropped from the end as met.
    std::vector<uint32_t> openFunctions;
    std::vector<uint32_t> changes;
    size_t taken = 0;
};

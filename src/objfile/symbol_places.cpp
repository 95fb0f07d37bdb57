/*
 * Keeps the look-ups by place and by open function in step with a symbol list owned elsewhere.
 * Each look-up first takes in noted changes and appended symbols; outdated entries stay until a
 * look-up meets and rejects them.
 */
#include "objfile/symbol_places.h"

#include <algorithm>

void SymbolPlaces::take(const std::vector<Elf32_Sym>& symbols, uint32_t index) {
    const Elf32_Sym& symbol = symbols[index];
    byPlace.note(placeKey(symbol.st_shndx, symbol.st_value), index);
    if (!isOpenFunction(symbol)) return;
    if (openFunctions.empty() || openFunctions.back() < index) {
        openFunctions.push_back(index);
        return;
    }
    const auto at = std::lower_bound(openFunctions.begin(), openFunctions.end(), index);
    // The last element is not below index here, so lower_bound cannot return the end.
    if (*at != index) openFunctions.insert(at, index);
}

void SymbolPlaces::catchUp(const std::vector<Elf32_Sym>& symbols) {
    // The list shrank: it was emptied or rebuilt, and is taken in anew.
    if (taken > symbols.size()) clear();
    for (uint32_t index : changes)
        if (index < taken) take(symbols, index);
    changes.clear();
    for (; taken < symbols.size(); ++taken) take(symbols, static_cast<uint32_t>(taken));
}

uint32_t SymbolPlaces::lastOpenFunction(const std::vector<Elf32_Sym>& symbols) {
    catchUp(symbols);
    while (!openFunctions.empty()) {
        const uint32_t index = openFunctions.back();
        if (index < symbols.size() && isOpenFunction(symbols[index])) return index;
        openFunctions.pop_back();
    }
    return NOT_FOUND;
}

void SymbolPlaces::clear() {
    byPlace.clear();
    openFunctions.clear();
    changes.clear();
    taken = 0;
}

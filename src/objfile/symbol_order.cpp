#include "objfile/symbol_order.h"

#include <algorithm>
#include <vector>

#include "objfile/object_file.h"

namespace {

// Every local symbol (FILE symbols included) before every global and weak
// one, as the symbol table's first-non-local index requires; creation order
// within each binding.
std::vector<uint32_t> sortedSymbolOrder(const std::vector<Elf32_Sym>& symbols) {
    std::vector<uint32_t> order(symbols.size());
    for (uint32_t i = 0; i < symbols.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&symbols](uint32_t a, uint32_t b) { return symbolBinding(symbols[a]) < symbolBinding(symbols[b]); });
    return order;
}

}  // namespace

void sortElfSymbols(ObjectFile& objectFile) {
    ObjectFile& object = objectFile;
    std::vector<Elf32_Sym>& symbols = object.elfSymbols;
    const std::vector<uint32_t> order = sortedSymbolOrder(symbols);
    std::vector<uint32_t> newIndex(symbols.size());
    std::vector<Elf32_Sym> sorted(symbols.size());
    for (uint32_t position = 0; position < order.size(); ++position) {
        newIndex[order[position]] = position;
        sorted[position] = symbols[order[position]];
    }
    // Copied back rather than moved in, so that the symbols keep the buffer
    // that earlier files of the run have grown.
    std::copy(sorted.begin(), sorted.end(), symbols.begin());
    const auto count = static_cast<uint32_t>(symbols.size());
    for (RelocationRecord& record : object.relocations.all())
        if (!refersToAsmSymbol(record.kind) && record.symbolIndex < count) record.symbolIndex = newIndex[record.symbolIndex];
    for (size_t position = 0; position < object.asmSymbols.size(); ++position) {
        AsmSymbol& symbol = object.asmSymbols.at(position);
        if (symbol.sectionSymbol < count) symbol.sectionSymbol = newIndex[symbol.sectionSymbol];
    }
    object.forgetSymbolNames();
}

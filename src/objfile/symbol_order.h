#pragma once
// The order of .symtab: local symbols first, then global, then weak, each
// group in creation order, with every FILE symbol kept at its own index. The
// relocation records and assembler symbols that name ELF symbols follow them
// to their new indexes.

void sortElfSymbols();

#pragma once
// The order of .symtab: local symbols (FILE symbols among them) first, then
// global, then weak, each group in creation order. The
// relocation records and assembler symbols that name ELF symbols follow them
// to their new indexes.

struct ObjectFile;

void sortElfSymbols(ObjectFile& objectFile);

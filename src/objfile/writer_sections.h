#pragma once
// The sections the writer creates itself (.debug_line, .debug_frame,
// .debug_abbrev, .debug_info, .debug_aranges): program bits without flags,
// appended to the section list with their index and, for most of them, their
// own section symbol.

#include <cstdint>
#include <string>
#include <vector>

struct ObjectFile;

// The index the next appended section will get.
uint32_t nextSectionIndex(ObjectFile& objectFile);
// Appends the section and returns its index; with a symbol, its STT_SECTION
// symbol is defined (the source file name is the definition's location).
uint32_t appendWriterSection(ObjectFile& objectFile, const std::string& name, uint32_t addralign, std::vector<uint8_t> bytes,
                             bool withSymbol, const std::string& file);

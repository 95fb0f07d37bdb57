#pragma once
// Turns the object model of one input file into an ELF32 little-endian
// relocatable file: the sections in list order, .symtab, .strtab, one .rela
// section per section with relocations, .shstrtab and the section headers,
// written in one forward sweep with the ELF header filled in last.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "objfile/debug_line_rows.h"

struct ObjectFile;

// The most section headers an object may have: section indexes from 0xFF00
// up are reserved in ELF32. An object with more is written with an all-zero
// ELF header and reported.
inline constexpr uint32_t MAX_SECTION_HEADERS = 0xFF00 - 1;
// The largest object that ELF32 file offsets can address.
inline constexpr uint64_t MAX_OBJECT_BYTES = UINT32_MAX;

// Adds the call-frame and DWARF sections, orders the symbols, resolves the
// expression symbols and writes the file into the open object stream. The
// "-g" rows come from the assembly pass; elfMachine is the platform's ELF
// machine number. True when every byte was written; a write failure is
// reported with the path the stream was opened on. An object that would pass
// sizeLimit bytes is reported and not written beyond it (false).
bool writeObjectFile(ObjectFile& objectFile, std::ofstream& stream, const DebugLineRows& debugLineRows,
                     const std::string& sourceFileName, uint16_t elfMachine,
                     uint64_t sizeLimit = MAX_OBJECT_BYTES);

// A section's name in the object: unchanged with -noSPrefixing or for
// ".debug_" names, else "S" + a name beginning with "." and "S." + any other.
std::string outputSectionName(const std::string& name);

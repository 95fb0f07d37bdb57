#pragma once
// How names become symbols of the object file and how symbol references
// become relocation records. Ordinary names become ELF symbols; ".L" names
// and expression names become assembler-internal symbols that never reach
// .symtab; ".I" names are ELF symbols with local binding.

#include <cstdint>
#include <string>
#include <string_view>

#include "objfile/relocation_list.h"

struct ObjectFile;

// Types callers pass to defineElfSymbol.
inline constexpr int32_t DEFINE_LABEL_CODE = 0;
inline constexpr int32_t DEFINE_LABEL_DATA = 1;
inline constexpr int32_t DEFINE_SECTION = 3;
inline constexpr int32_t DEFINE_FILE = 4;

// 1 when the symbol was added or completed, 0 when nothing changed.
int32_t defineAsmSymbol(ObjectFile& objectFile, uint32_t type, const std::string& name, bool define, const std::string& file, uint32_t line,
                        uint32_t sectionSymbol, uint32_t section, uint32_t offset, uint32_t value);
// True when an ELF symbol was added or completed. Its address is locationCounter.
bool defineElfSymbol(ObjectFile& objectFile, int32_t type, const std::string& name, uint32_t section, const std::string& file, uint32_t line);
// True when an ELF symbol was added or changed (made global and undefined).
bool declareElfSymbol(ObjectFile& objectFile, uint8_t info, const std::string& name, const std::string& file, uint32_t line);
// Index in the ELF symbols, -1 when absent.
int32_t findElfSymbol(ObjectFile& objectFile, const std::string& name);
// Assembler symbol number, 0xFFFFFFFF when absent.
uint32_t findAsmSymbol(ObjectFile& objectFile, const std::string& name);
// Size of .strtab: the offset the next added name will get.
uint32_t stringTableSize(ObjectFile& objectFile);

RelocationRecord makeRelocation(const std::string& symbol, uint32_t offset, uint32_t bitPosOrAddend, uint32_t width,
                                uint32_t symbolIndex, uint32_t section, uint32_t sectionType, uint32_t kind,
                                uint32_t line);
// The record of a word at the current location that holds one symbol less
// another plus a constant: it carries the difference's number (the
// difference is named now if it is new, called `text` in messages, or by
// its parts when that is empty), and the object writer computes the word
// from it. Kind is one of the internal forms (11 to 14, 19).
RelocationRecord makeDifferenceRelocation(ObjectFile& objectFile, std::string_view minuend, std::string_view subtrahend,
                                          uint32_t constant, std::string_view text, uint32_t width, uint32_t kind,
                                          uint32_t line);
// Appends a record to the file's relocations; always 0.
int32_t addRelocation(ObjectFile& objectFile, const std::string& symbol, uint32_t offset, uint32_t bitPosOrAddend, uint32_t width,
                      uint32_t symbolIndex, uint32_t section, uint32_t sectionType, uint32_t kind, uint32_t line);
// Appends a record to the staging list of the instruction being encoded; always 0.
int32_t stageRelocation(ObjectFile& objectFile, const std::string& symbol, uint32_t offset, uint32_t bitPosOrAddend, uint32_t width,
                        uint32_t symbolIndex, uint32_t section, uint32_t sectionType, uint32_t kind, uint32_t line);

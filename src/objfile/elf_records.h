#pragma once
// The ELF32 records as they are kept in memory, in their file layout, and the
// values of their fields that the object model gives a meaning to.

#include <cstdint>

struct Elf32_Sym {
    uint32_t st_name = 0;   // offset of the name in .strtab
    uint32_t st_value = 0;
    uint32_t st_size = 0;
    uint8_t st_info = 0;    // binding << 4 | type
    uint8_t st_other = 0;
    uint16_t st_shndx = 0;
};

struct Elf32_Shdr {
    uint32_t sh_name = 0;
    uint32_t sh_type = 0;
    uint32_t sh_flags = 0;
    uint32_t sh_addr = 0;
    uint32_t sh_offset = 0;
    uint32_t sh_size = 0;
    uint32_t sh_link = 0;
    uint32_t sh_info = 0;
    uint32_t sh_addralign = 0;
    uint32_t sh_entsize = 0;
};

// A symbol that has been declared but not yet defined.
inline constexpr uint32_t UNDEFINED_SYMBOL_VALUE = 0xFFFFFFFF;
inline constexpr uint16_t UNDEFINED_SYMBOL_SECTION = 0xFFFF;
inline constexpr uint16_t ABSOLUTE_SECTION_INDEX = 0xFFF1;

// Symbol bindings and types (st_info high and low nibble).
inline constexpr uint8_t BINDING_LOCAL = 0;
inline constexpr uint8_t BINDING_GLOBAL = 1;
inline constexpr uint8_t BINDING_WEAK = 2;
inline constexpr uint8_t SYMBOL_TYPE_NONE = 0;
inline constexpr uint8_t SYMBOL_TYPE_OBJECT = 1;
inline constexpr uint8_t SYMBOL_TYPE_FUNC = 2;
inline constexpr uint8_t SYMBOL_TYPE_SECTION = 3;
inline constexpr uint8_t SYMBOL_TYPE_FILE = 4;

inline uint8_t symbolBinding(const Elf32_Sym& symbol) { return symbol.st_info >> 4; }
inline uint8_t symbolType(const Elf32_Sym& symbol) { return symbol.st_info & 15; }
inline bool isSymbolDefined(const Elf32_Sym& symbol) { return symbol.st_value != UNDEFINED_SYMBOL_VALUE; }

// Section types and flags.
inline constexpr uint32_t SECTION_TYPE_NONE = 0;
inline constexpr uint32_t SECTION_TYPE_PROGBITS = 1;
inline constexpr uint32_t SECTION_TYPE_SYMTAB = 2;
inline constexpr uint32_t SECTION_TYPE_STRTAB = 3;
inline constexpr uint32_t SECTION_TYPE_RELA = 4;
inline constexpr uint32_t SECTION_TYPE_NOBITS = 8;
// A data section while it is being filled; written as program bits.
inline constexpr uint32_t SECTION_TYPE_DATA = 0x80000000;

inline constexpr uint32_t SECTION_FLAG_WRITE = 1;
inline constexpr uint32_t SECTION_FLAG_ALLOC = 2;
inline constexpr uint32_t SECTION_FLAG_EXECINSTR = 4;

inline constexpr uint32_t ELF_HEADER_SIZE = 52;
inline constexpr uint32_t SECTION_HEADER_SIZE = 40;
inline constexpr uint32_t SYMBOL_ENTRY_SIZE = 16;
inline constexpr uint32_t RELA_ENTRY_SIZE = 12;

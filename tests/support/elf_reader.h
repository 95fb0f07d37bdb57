/*
 * readElf works in passes over the file's bytes: header fields and section headers first, then
 * section names, then symbols. Names have to wait because they come from the data of other
 * sections, which must be loaded by then. Relocations are left undecoded until relas is asked for
 * them by section name. Multi-byte fields go through u16 and u32, which throw std::runtime_error
 * rather than read past the end.
 */
#pragma once
// A small independent reader of ELF32 little-endian relocatable files, so the
// tests check the written bytes field by field instead of trusting the
// writer's own structures.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct ReadSection {
    std::string name;
    uint32_t nameOffset = 0, type = 0, flags = 0, addr = 0, offset = 0, size = 0, link = 0, info = 0,
             addralign = 0, entsize = 0;
    std::vector<uint8_t> data;  // empty for no-bits sections
};

struct ReadSymbol {
    std::string name;
    uint32_t nameOffset = 0, value = 0, size = 0;
    uint8_t info = 0, other = 0;
    uint16_t shndx = 0;
    // The high nibble is the binding and the low one the type: info 0x12 gives binding 1 and type
    // 2.
    uint8_t binding() const { return info >> 4; }
    uint8_t type() const { return info & 15; }
};

struct ReadRela {
    uint32_t offset = 0;
    uint32_t symbol = 0;
    uint32_t type = 0;
    int32_t addend = 0;
};

struct ReadElf {
    std::vector<uint8_t> ident;
    uint16_t type = 0, machine = 0, ehsize = 0, phentsize = 0, phnum = 0, shentsize = 0, shnum = 0, shstrndx = 0;
    uint32_t version = 0, entry = 0, phoff = 0, shoff = 0, flags = 0;
    std::vector<ReadSection> sections;
    std::vector<ReadSymbol> symbols;

    // Answers the first match, or null. The pointer goes into the sections vector, so it lasts
    // only while that vector is unchanged.
    const ReadSection* section(const std::string& name) const {
        for (const ReadSection& s : sections)
            if (s.name == name) return &s;
        return nullptr;
    }
    // Sections keep the file's order, entry 0 included, so this index can be compared with a
    // symbol's shndx.
    int sectionIndex(const std::string& name) const {
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].name == name) return static_cast<int>(i);
        return -1;
    }
    const ReadSymbol* symbol(const std::string& name) const {
        for (const ReadSymbol& s : symbols)
            if (s.name == name) return &s;
        return nullptr;
    }
    // A missing section gives an empty list, just as a section without entries does.
    std::vector<ReadRela> relas(const std::string& relaName) const {
        std::vector<ReadRela> entries;
        const ReadSection* s = section(relaName);
        if (s == nullptr) return entries;
        for (size_t at = 0; at + 12 <= s->data.size(); at += 12) {
            // The symbol index takes the upper 24 bits, the type the low 8: 0x00000503 is symbol
            // 5, type 3.
            const uint32_t info = u32(s->data, at + 4);
            entries.push_back(ReadRela{u32(s->data, at), info >> 8, info & 0xFF, static_cast<int32_t>(u32(s->data, at + 8))});
        }
        return entries;
    }

    static uint16_t u16(const std::vector<uint8_t>& b, size_t at) {
        if (at + 2 > b.size()) throw std::runtime_error("read past the end");
        return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
    }
    static uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
        if (at + 4 > b.size()) throw std::runtime_error("read past the end");
        // The casts come before the shifts because a byte of 0x80 or more, promoted to int, would
        // reach the sign bit when shifted by 24.
        return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
               static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    }
    // Unlike u16 and u32 this does not throw: text without a terminator stops at the end of the
    // bytes, and a start beyond them gives an empty string.
    static std::string cString(const std::vector<uint8_t>& b, size_t at) {
        std::string text;
        while (at < b.size() && b[at] != 0) text += static_cast<char>(b[at++]);
        return text;
    }
};

inline ReadElf readElf(const std::vector<uint8_t>& b) {
    ReadElf elf;
    // 52 bytes cover every fixed read below, the last being two bytes at 50.
    if (b.size() < 52) throw std::runtime_error("file shorter than an ELF header");
    elf.ident.assign(b.begin(), b.begin() + 16);
    elf.type = ReadElf::u16(b, 16);
    elf.machine = ReadElf::u16(b, 18);
    elf.version = ReadElf::u32(b, 20);
    elf.entry = ReadElf::u32(b, 24);
    elf.phoff = ReadElf::u32(b, 28);
    elf.shoff = ReadElf::u32(b, 32);
    elf.flags = ReadElf::u32(b, 36);
    elf.ehsize = ReadElf::u16(b, 40);
    elf.phentsize = ReadElf::u16(b, 42);
    elf.phnum = ReadElf::u16(b, 44);
    elf.shentsize = ReadElf::u16(b, 46);
    elf.shnum = ReadElf::u16(b, 48);
    elf.shstrndx = ReadElf::u16(b, 50);
    for (uint32_t i = 0; i < elf.shnum; ++i) {
        const size_t at = elf.shoff + static_cast<size_t>(i) * 40;
        ReadSection s;
        s.nameOffset = ReadElf::u32(b, at);
        s.type = ReadElf::u32(b, at + 4);
        s.flags = ReadElf::u32(b, at + 8);
        s.addr = ReadElf::u32(b, at + 12);
        s.offset = ReadElf::u32(b, at + 16);
        s.size = ReadElf::u32(b, at + 20);
        s.link = ReadElf::u32(b, at + 24);
        s.info = ReadElf::u32(b, at + 28);
        s.addralign = ReadElf::u32(b, at + 32);
        s.entsize = ReadElf::u32(b, at + 36);
        if (s.type != 8) {  // no-bits sections hold no file bytes
            // Widened first, so that where size_t is 64 bits a large offset plus size cannot wrap
            // round and pass the check.
            if (static_cast<size_t>(s.offset) + s.size > b.size()) throw std::runtime_error("section past the end");
            s.data.assign(b.begin() + s.offset, b.begin() + s.offset + s.size);
        }
        elf.sections.push_back(std::move(s));
    }
    // With an index out of range the names stay empty, and lookups by name find nothing.
    if (elf.shstrndx < elf.sections.size()) {
        const std::vector<uint8_t>& names = elf.sections[elf.shstrndx].data;
        for (ReadSection& s : elf.sections) s.name = ReadElf::cString(names, s.nameOffset);
    }
    for (const ReadSection& s : elf.sections) {
        if (s.type != 2) continue;
        // at() throws std::out_of_range when the link names no section.
        const std::vector<uint8_t>& strings = elf.sections.at(s.link).data;
        // Entry 0 is kept too, so with a single symbol table ReadRela::symbol indexes elf.symbols
        // directly.
        for (size_t at = 0; at + 16 <= s.data.size(); at += 16) {
            ReadSymbol sym;
            sym.nameOffset = ReadElf::u32(s.data, at);
            sym.value = ReadElf::u32(s.data, at + 4);
            sym.size = ReadElf::u32(s.data, at + 8);
            sym.info = s.data[at + 12];
            sym.other = s.data[at + 13];
            sym.shndx = ReadElf::u16(s.data, at + 14);
            sym.name = ReadElf::cString(strings, sym.nameOffset);
            elf.symbols.push_back(sym);
        }
    }
    return elf;
}

/*
 * Completes the object model with call frames, debug sections and resolved expressions, then
 * writes it as a relocatable ELF32 file. Relocations are encoded first and grouped by the header
 * index of what they patch; sections, symbols, strings, relocation sections and section names
 * follow, each step adding headers and bytes. These steps share a running offset that gives each
 * header its file position, so their order fixes both the layout and the section indexes. The file
 * begins with a zeroed placeholder, overwritten once the section headers are out. Names, types and
 * undefined symbols in the model change on the way, so a second write of the same model would give
 * a different file.
 */
#include "objfile/elf_writer.h"

#include <algorithm>

#include "common/asm_options.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/write_failure.h"
#include "objfile/byte_order.h"
#include "objfile/dwarf_frame.h"
#include "objfile/dwarf_line.h"
#include "objfile/expression_symbols.h"
#include "objfile/object_file.h"
#include "objfile/object_output.h"
#include "objfile/objfile_extra_messages.h"
#include "objfile/relocation_types.h"
#include "objfile/symbol_order.h"
#include "objfile/symbols.h"

namespace {

const char DEBUG_SECTION_PREFIX[] = ".debug_";
const char RELA_PREFIX[] = ".rela";
const uint16_t ELF_TYPE_RELOCATABLE = 1;
const uint32_t SYMTAB_ALIGNMENT = 8;
const uint32_t STRTAB_ALIGNMENT = 8;
const uint32_t RELA_ALIGNMENT = 4;

// The names of the section headers the sweep builds.
class SectionNameTable {
public:
    explicit SectionNameTable(ObjectFile& objectFile) : objectFile(objectFile) {}

    // Appends the name; returns the offset of its first occurrence (of the
    // empty name, the table's first byte).
    uint32_t add(const std::string& name) {
        StringTable& table = objectFile.sectionNames;
        // A repeated name is still appended, but its header points at the earlier copy: sections
        // ".data" and "data" both become "S.data" and share one sh_name. The size has to be read
        // before the append, as that is where a new name begins.
        const uint32_t first = name.empty() ? 0 : table.find(name);
        const uint32_t offset = table.size();
        table.add(name);
        return first == StringTable::NOT_FOUND ? offset : first;
    }
    // Where the next name will stand.
    uint32_t size() const { return objectFile.sectionNames.size(); }

private:
    ObjectFile& objectFile;
};

// Good for one write() only, since the sweep appends to the section headers and names held by the
// object. Header i describes section i only if sectionHeaders already holds entry 0, and nothing
// else, when the sweep starts.
class ObjectWriter {
public:
    ObjectWriter(ObjectFile& objectFile, std::ofstream& stream, const std::string& file, uint64_t sizeLimit)
        : objectFile(objectFile), stream(stream), file(file), sizeLimit(sizeLimit), names(objectFile) {}

    bool write(uint16_t elfMachine);

private:
    void encodeRelocations();
    // Offsets are 32 bits wide: past the limit nothing more is written, as
    // the offsets of what followed would wrap around.
    void writeBytes(const void* data, size_t size) {
        // Once a piece is refused, tooLarge keeps out all later ones, even those that would fit.
        // With a limit of 100 and 90 bytes written, a piece of 20 is refused (110 > 100), and a
        // following piece of 5 must not land in its place.
        if (tooLarge || runningOffset + size > sizeLimit) {
            tooLarge = true;
            return;
        }
        stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        runningOffset += static_cast<uint32_t>(size);
    }
    void writeBytes(const std::vector<uint8_t>& bytes) { writeBytes(bytes.data(), bytes.size()); }
    void writeBytes(const std::string& bytes) { writeBytes(bytes.data(), bytes.size()); }
    void addHeader(const Elf32_Shdr& header) { objectFile.sectionHeaders.push_back(header); }
    void writeSections();
    void writeSymtab();
    void writeStrtab();
    void writeRelaSections();
    void writeShstrtab();
    void writeSectionHeaders();
    void writeElfHeader(uint16_t elfMachine);

    ObjectFile& objectFile;
    std::ofstream& stream;
    // Held by reference, so the caller's string has to outlive the writer.
    const std::string& file;
    const uint64_t sizeLimit;
    bool tooLarge = false;
    // File position of the next byte, and so the sh_offset of whatever is written next. The
    // section headers go to the stream without moving it, which leaves it at their start for
    // e_shoff.
    uint32_t runningOffset = 0;
    SectionNameTable names;
    // Encoded entries by target header index (sections, .symtab, .strtab).
    std::vector<std::vector<RelaEntry>> relaByTarget;
    // Set by encodeRelocations(), and read by the .symtab and .rela steps for their links.
    uint32_t symtabIndex = 0;
};

void ObjectWriter::encodeRelocations() {
    const ObjectFile& object = objectFile;
    // The headers of .symtab and .strtab come straight after those of the sections. With 5
    // sections, counting entry 0, .symtab is header 5 and .strtab header 6, so the table needs 7
    // slots. A header added between them would break these numbers.
    symtabIndex = static_cast<uint32_t>(object.sections.size());
    relaByTarget.assign(symtabIndex + 2, {});
    const uint32_t relocBase = asmOptions().relocBase;
    for (const RelocationRecord& record : object.relocations.all()) {
        // A record aimed past .strtab has no header to belong to; it is reported and dropped, and
        // the remaining records are still encoded.
        if (record.section >= relaByTarget.size()) {
            Logger::instance().log(Log::MSG_ASM_ERR_VALUE_OUTSIDE_SECTION(file, record.line, record.symbol));
            continue;
        }
        RelaEntry entry;
        if (encodeRelocation(objectFile, record, relocBase, file, entry)) relaByTarget[record.section].push_back(entry);
    }
}

void ObjectWriter::writeSections() {
    ObjectFile& object = objectFile;
    // Every section is renamed and may change type: the index is made anew
    // should a section be looked up after.
    object.forgetSectionNames();
    // Entry 0 is the null section, which gets no name, bytes or new header here.
    for (size_t i = 1; i < object.sections.size(); ++i) {
        SectionRecord& section = object.sections[i];
        // The new name is stored back because writeRelaSections() builds its names from it.
        // Renaming is not repeatable: ".text" gives "S.text", and a second pass would give
        // "S.S.text".
        section.name = outputSectionName(section.name);
        Elf32_Shdr header;
        header.sh_name = names.add(section.name);
        section.fileOffset = runningOffset;
        section.size = static_cast<uint32_t>(section.bytes.size());
        if (section.type == SECTION_TYPE_DATA) section.type = SECTION_TYPE_PROGBITS;
        // A section given no type that still holds bytes (.fill, .align) is
        // program bits: a null section header marks an unused entry, and
        // tools refuse relocations into one.
        if (section.type == SECTION_TYPE_NONE && !section.bytes.empty()) section.type = SECTION_TYPE_PROGBITS;
        header.sh_type = section.type;
        header.sh_flags = section.flags;
        header.sh_offset = section.fileOffset;
        header.sh_size = section.size;
        header.sh_addralign = section.addralign;
        addHeader(header);
        // A section of no bits keeps its size in the header but takes no room in the file, so the
        // next section gets the same offset. No padding is written between sections; sh_addralign
        // is only recorded.
        if (section.type != SECTION_TYPE_NOBITS) writeBytes(section.bytes);
    }
}

void appendSymbol(std::vector<uint8_t>& bytes, const Elf32_Sym& symbol) {
    appendU32(bytes, symbol.st_name);
    appendU32(bytes, symbol.st_value);
    appendU32(bytes, symbol.st_size);
    bytes.push_back(symbol.st_info);
    bytes.push_back(symbol.st_other);
    appendU16(bytes, symbol.st_shndx);
}

void ObjectWriter::writeSymtab() {
    std::vector<Elf32_Sym>& symbols = objectFile.elfSymbols;
    std::vector<uint8_t> bytes;
    bytes.reserve(symbols.size() * SYMBOL_ENTRY_SIZE);
    // The symbols are sorted locals first: sh_info is the index of the first
    // non-local one, whether the locals are defined or not.
    uint32_t firstNonLocal = static_cast<uint32_t>(symbols.size());
    for (uint32_t i = 0; i < symbols.size(); ++i) {
        Elf32_Sym& symbol = symbols[i];
        // The in-memory mark for an undefined symbol becomes ELF's form, value 0 in section 0.
        // From here on isSymbolDefined() answers true for these symbols, so anything that needs
        // the mark, such as the encoding of relocations, has to run earlier.
        if (!isSymbolDefined(symbol)) {
            symbol.st_value = 0;
            symbol.st_shndx = 0;
        }
        if (symbolBinding(symbol) != BINDING_LOCAL && i < firstNonLocal) firstNonLocal = i;
        appendSymbol(bytes, symbol);
    }
    Elf32_Shdr header;
    header.sh_type = SECTION_TYPE_SYMTAB;
    header.sh_offset = runningOffset;
    header.sh_size = static_cast<uint32_t>(bytes.size());
    // The symbol names are in .strtab, the very next header.
    header.sh_link = symtabIndex + 1;
    header.sh_info = firstNonLocal;
    header.sh_addralign = SYMTAB_ALIGNMENT;
    header.sh_entsize = SYMBOL_ENTRY_SIZE;
    header.sh_name = names.add(".symtab");
    addHeader(header);
    writeBytes(bytes);
}

void ObjectWriter::writeStrtab() {
    const std::string& bytes = objectFile.strtab.bytes();
    Elf32_Shdr header;
    // Takes the offset of the copy appended on the next line, whereas add() would return an
    // earlier one if a section already bore this name.
    header.sh_name = names.size();
    names.add(".strtab");
    header.sh_type = SECTION_TYPE_STRTAB;
    header.sh_offset = runningOffset;
    header.sh_size = static_cast<uint32_t>(bytes.size());
    header.sh_addralign = STRTAB_ALIGNMENT;
    addHeader(header);
    writeBytes(bytes);
}

void ObjectWriter::writeRelaSections() {
    const ObjectFile& object = objectFile;
    for (uint32_t target = 0; target < relaByTarget.size(); ++target) {
        const std::vector<RelaEntry>& entries = relaByTarget[target];
        // Targets without relocations get no header, so the indexes of the .rela sections depend
        // on which targets have entries. Nothing refers to them by number.
        if (entries.empty()) continue;
        std::string targetName;
        if (target < symtabIndex) targetName = object.sections[target].name;
        else targetName = target == symtabIndex ? ".symtab" : ".strtab";
        std::vector<uint8_t> bytes;
        bytes.reserve(entries.size() * RELA_ENTRY_SIZE);
        for (const RelaEntry& entry : entries) {
            appendU32(bytes, entry.offset);
            appendU32(bytes, entry.info);
            // The cast keeps the bit pattern of a negative addend: -4 is stored as 0xFFFFFFFC.
            appendU32(bytes, static_cast<uint32_t>(entry.addend));
        }
        Elf32_Shdr header;
        header.sh_name = names.add(RELA_PREFIX + targetName);
        header.sh_type = SECTION_TYPE_RELA;
        header.sh_offset = runningOffset;
        header.sh_size = static_cast<uint32_t>(bytes.size());
        // In a relocation section sh_link names the symbol table and sh_info the section being
        // patched.
        header.sh_link = symtabIndex;
        header.sh_info = target;
        header.sh_addralign = RELA_ALIGNMENT;
        header.sh_entsize = RELA_ENTRY_SIZE;
        addHeader(header);
        writeBytes(bytes);
    }
}

void ObjectWriter::writeShstrtab() {
    ObjectFile& object = objectFile;
    Elf32_Shdr header;
    header.sh_name = names.size();
    // The table has to hold its own name before its size is taken and its bytes are written; a
    // name added later would be missing from the file.
    names.add(".shstrtab");
    const std::string& bytes = object.sectionNames.bytes();
    header.sh_type = SECTION_TYPE_STRTAB;
    header.sh_offset = runningOffset;
    header.sh_size = static_cast<uint32_t>(bytes.size());
    header.sh_addralign = STRTAB_ALIGNMENT;
    addHeader(header);
    writeBytes(bytes);
}

void ObjectWriter::writeSectionHeaders() {
    // Written a few thousand headers at a time: an object of tens of
    // thousands of sections would otherwise hold all of them twice.
    constexpr size_t HEADERS_PER_WRITE = 2048;
    std::vector<uint8_t> bytes;
    const std::vector<Elf32_Shdr>& headers = objectFile.sectionHeaders;
    bytes.reserve(std::min(headers.size(), HEADERS_PER_WRITE) * SECTION_HEADER_SIZE);
    for (size_t i = 0; i < headers.size(); ++i) {
        const Elf32_Shdr& header = headers[i];
        // The fields are listed in file order, ten words making the 40 bytes of
        // SECTION_HEADER_SIZE.
        for (uint32_t field : {header.sh_name, header.sh_type, header.sh_flags, header.sh_addr, header.sh_offset,
                               header.sh_size, header.sh_link, header.sh_info, header.sh_addralign, header.sh_entsize})
            appendU32(bytes, field);
        // The second test flushes the last, partial batch: 5000 headers go out as 2048, 2048 and
        // 904.
        if ((i + 1) % HEADERS_PER_WRITE == 0 || i + 1 == headers.size()) {
            stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            bytes.clear();
        }
    }
}

void ObjectWriter::writeElfHeader(uint16_t elfMachine) {
    // Fits 16 bits because write() comes here only with at most MAX_SECTION_HEADERS (65279)
    // headers.
    const auto headers = static_cast<uint16_t>(objectFile.sectionHeaders.size());
    // Signature, then 32-bit class, little-endian data and ident version 1. Nine zeros fill the 16
    // identification bytes, and the fields below bring the total to the 52 bytes reserved at the
    // file's start.
    std::vector<uint8_t> bytes{0x7F, 'E', 'L', 'F', 1, 1, 1};
    appendZeros(bytes, 9);
    appendU16(bytes, ELF_TYPE_RELOCATABLE);
    appendU16(bytes, elfMachine);
    appendU32(bytes, 1);             // e_version
    appendU32(bytes, 0);             // e_entry
    appendU32(bytes, 0);             // e_phoff
    appendU32(bytes, runningOffset); // e_shoff: right after .shstrtab
    appendU32(bytes, 0);             // e_flags
    appendU16(bytes, ELF_HEADER_SIZE);
    appendU16(bytes, 0);             // e_phentsize
    appendU16(bytes, 0);             // e_phnum
    appendU16(bytes, SECTION_HEADER_SIZE);
    appendU16(bytes, headers);
    // Index of the section name table, which is right only while .shstrtab is the last header
    // added.
    appendU16(bytes, static_cast<uint16_t>(headers - 1));
    const std::streampos end = stream.tellp();
    stream.seekp(0);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    stream.seekp(end);
}

bool ObjectWriter::write(uint16_t elfMachine) {
    encodeRelocations();
    // Reserves the header's place, as the header count and the table's offset are not known until
    // the sweep is over.
    writeBytes(std::vector<uint8_t>(ELF_HEADER_SIZE, 0));
    writeSections();
    writeSymtab();
    writeStrtab();
    writeRelaSections();
    writeShstrtab();
    // The section headers bypass writeBytes(), so their size is checked here, in 64 bits, before
    // any of them is written.
    const uint64_t headerBytes = uint64_t{SECTION_HEADER_SIZE} * objectFile.sectionHeaders.size();
    if (tooLarge || runningOffset + headerBytes > sizeLimit) {
        Logger::instance().log(Log::MSG_ASM_ERR_OBJECT_TOO_LARGE(file, sizeLimit));
        return false;
    }
    writeSectionHeaders();
    const auto headers = static_cast<uint32_t>(objectFile.sectionHeaders.size());
    // Past the limit the header stays all zero, so that no tool takes the
    // file for an object whose section indexes run into the reserved range.
    if (headers <= MAX_SECTION_HEADERS) writeElfHeader(elfMachine);
    else Logger::instance().log(Log::MSG_ASM_ERR_TOO_MANY_SECTIONS(file, static_cast<uint64_t>(headers)));
    // Buffered bytes may fail only when they reach the file, so the stream is tested after the
    // flush. Too many sections is reported above but does not by itself make the result false.
    stream.flush();
    return static_cast<bool>(stream);
}

// .debug_frame with its ".Lsection_frame" symbol at offset 0 and the frame
// descriptions.
void writeCallFrames(ObjectFile& objectFile, const std::string& file) {
    ObjectFile& object = objectFile;
    if (object.cfi.fdes.empty()) return;
    // Counted before the frame symbol is defined, so emitFdes() receives a count that leaves that
    // symbol out.
    const auto passSymbols = static_cast<uint32_t>(object.asmSymbols.size());
    const uint32_t frameIndex = emitCie(objectFile, file);
    defineAsmSymbol(objectFile, 0, SECTION_FRAME_SYMBOL, true, file, 0, object.sections[frameIndex].symbolIndex, frameIndex, 0, 0);
    emitFdes(objectFile, object.sections[frameIndex], object.cfi, passSymbols);
}

}  // namespace

std::string outputSectionName(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix:
    // ".debug_line" stays as it is, while "my.debug_x" becomes "S.my.debug_x".
    if (asmOptions().noSPrefixing || name.rfind(DEBUG_SECTION_PREFIX, 0) == 0) return name;
    if (!name.empty() && name[0] == '.') return "S" + name;
    return "S." + name;
}

bool writeObjectFile(ObjectFile& objectFile, std::ofstream& stream, const DebugLineRows& debugLineRows,
                     const std::string& sourceFileName, uint16_t elfMachine, uint64_t sizeLimit) {
    if (!stream.is_open()) return false;
    writeCallFrames(objectFile, sourceFileName);
    writeDwarfSections(objectFile, debugLineRows, sourceFileName);
    // Sorted after the steps that add debug sections, because writeSymtab() relies on locals
    // standing first.
    sortElfSymbols(objectFile);
    // Stores computed values into the section bytes and removes the relocations of symbol
    // differences, so it has to finish before the writer encodes relocations and copies the bytes
    // out. Errors it reports do not stop the write.
    resolveExpressionSymbols(objectFile, objectFile.sections, sourceFileName);
    ObjectWriter writer(objectFile, stream, sourceFileName, sizeLimit);
    if (writer.write(elfMachine)) return true;
    // A false result with the stream still good means the size limit was passed, which write() has
    // already reported. Either way the output is marked as failed.
    if (!stream) {
        Logger::instance().log(Log::writeFailure(objectOutputPath(objectFile)));
    }
    markObjectOutputFailed(objectFile);
    return false;
}

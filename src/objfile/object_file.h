#pragma once
// The model of the relocatable object file of one input file. The assembly
// pass fills it line by line and the writer adds the DWARF sections and
// writes it. Each file's assembly makes a model of its own, so that every
// object is built from nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "diag/log_message.h"
#include "objfile/asm_symbol_table.h"
#include "objfile/assembly_pass_facts.h"
#include "objfile/call_frame_info.h"
#include "objfile/elf_records.h"
#include "objfile/first_position_index.h"
#include "objfile/line_row.h"
#include "objfile/position_lists.h"
#include "objfile/relocation_list.h"
#include "objfile/section_record.h"
#include "objfile/string_table.h"
#include "objfile/symbol_places.h"

// A section holds at most this many bytes: its offsets are 32 bits wide, and
// the one offset above, 0xFFFFFFFF, is the value of a symbol not yet defined,
// which a label at that offset would read as.
inline constexpr uint32_t MAX_SECTION_BYTES = UNDEFINED_SYMBOL_VALUE - 1;

struct ObjectFile {
    ObjectFile();
    ObjectFile(const ObjectFile&) = delete;
    ObjectFile& operator=(const ObjectFile&) = delete;

    int32_t currentSection = 0;            // position of the section being filled
    std::vector<Elf32_Sym> elfSymbols;     // entry 0 all zero
    RelocationList relocations;
    StringTable strtab;
    StringTable sectionNames{StringTable::LocalMark::Kept};  // .shstrtab
    AsmSymbolTable asmSymbols;
    uint32_t sectionLabelCount = 0;        // labels in the current data/no-bits section
    std::vector<LineRow> locRows;          // rows made by .loc
    std::vector<SectionRecord> sections;   // position 0 is the null record
    FileTable locFiles;                    // the .file table
    FileTable debugFiles;                  // the -g table
    CallFrameInfo cfi;

    // Built by the writer; entry 0 all zero.
    std::vector<Elf32_Shdr> sectionHeaders;
    // The RPL/RPS label fields (kind-6 records) of the code stored so far,
    // each at its offset in its section: a loop's label may be defined, or
    // still be counting its delay slots, after the section is left, so the
    // fields are filled when the file ends, at its last line or at its
    // ".abort" (fillLabelFields).
    std::vector<RelocationRecord> labelFields;
    // The records of the instruction being encoded, moved into `relocations`
    // when the instruction is done (commitStagedRelocations).
    std::vector<RelocationRecord> stagedRelocations;

    // State of the section being filled, read and written by the assembly pass.
    uint32_t locationCounter = 0;     // offset of the next byte, code or data
    uint32_t codeOffset = 0;          // offset of the next bundle
    uint32_t currentSectionType = 0;  // 0 none, 1 program bits, 8 no bits, 0x80000000 data
    uint32_t sectionAlignment = 0;
    uint8_t cfiProcedureOpen = 0;
    uint8_t cfiProcedureEnded = 0;
    uint8_t bundleSinceLocRow = 1;    // 1 until the file's first .loc row
    uint8_t bundleSinceLabel = 0;
    // How the pass ended: at the file's last line, or at an ".abort" that
    // left the lines after it unassembled. Set by ".abort" alone; the driver
    // and every check made when the file ends read it here.
    FileEnd passEnd = FileEnd::LAST_LINE;
    // Bytes were refused because the section would have grown past
    // MAX_SECTION_BYTES; the directive that asked for them reports it.
    bool sectionFull = false;
    // A ".Lfunc_end" label waits for the next .loc to end its sequence.
    uint8_t functionEndPending = 0;
    // The assembly pass's answers to the model's questions, or null for the
    // model's own (setAssemblyPassFacts).
    const AssemblyPassFacts* passFacts = nullptr;

    // The object stream: the name errors show it by, and whether writing it
    // failed (reported already).
    std::string outputPath;
    bool outputFailed = false;

    // Whether count more bytes fit the section being filled; when not, the
    // refusal is noted (sectionFull) for the directive to report.
    bool claimRoom(uint64_t count) {
        if (uint64_t{locationCounter} + count <= MAX_SECTION_BYTES) return true;
        sectionFull = true;
        return false;
    }
    // The section being filled, or nullptr when the list does not hold it.
    SectionRecord* currentSectionRecord();
    // Position of the first section with that name (exact) and type; -1 when none.
    int32_t findSectionByName(const std::string& name, uint32_t type) const;
    // A section added to the list is found by its name on the next look-up;
    // one whose name or type changed in place must be noted.
    void noteSectionChange(size_t position);
    // Drops the index of the sections (before many change at once).
    void forgetSectionNames();
    // Index of the first ELF symbol whose st_name is the offset; -1 when none.
    int32_t firstSymbolNamedAt(uint32_t nameOffset);
    // Drops the name and place indexes of the ELF symbols (after they were
    // reordered).
    void forgetSymbolNames();
    // The ELF symbol at the index, to be changed in place: the place index
    // looks at it again.
    Elf32_Sym& changeSymbol(size_t index) {
        symbolPlaces.changed(static_cast<uint32_t>(index));
        return elfSymbols[index];
    }
    // The highest index of an ELF symbol of the section at the value that
    // `wanted(symbol)` takes; -1 when none.
    template <class Wanted>
    int32_t lastSymbolAt(uint32_t section, uint32_t value, const Wanted& wanted) {
        const uint32_t found = symbolPlaces.lastAt(elfSymbols, section, value, wanted);
        return found == SymbolPlaces::NOT_FOUND ? -1 : static_cast<int32_t>(found);
    }
    // Every index of an ELF symbol of the section at the value, ascending.
    template <class Visit>
    void eachSymbolAt(uint32_t section, uint32_t value, const Visit& visit) {
        symbolPlaces.eachAt(elfSymbols, section, value, visit);
    }
    // The highest index of a FUNC symbol whose size is 0; -1 when none.
    int32_t lastOpenFunction() {
        const uint32_t found = symbolPlaces.lastOpenFunction(elfSymbols);
        return found == SymbolPlaces::NOT_FOUND ? -1 : static_cast<int32_t>(found);
    }
    // Appends the staged records to `relocations` in order and empties the stage.
    void commitStagedRelocations();

private:
    // Section name and type -> positions, brought up to date on each
    // look-up. Keyed by both: a name may have a section of each type, and
    // one of them looked up again and again must not pass the others.
    mutable PositionLists sectionsByName;
    mutable size_t sectionsIndexed = 0;
    // st_name -> first symbol index, brought up to date on each look-up.
    FirstIndexByKey symbolByNameOffset;
    size_t symbolsIndexed = 0;
    SymbolPlaces symbolPlaces;
};

// Seeds the tables of a new object file: the null section, symbol, header
// and section name.
void resetObjectTables(ObjectFile& objectFile);

// Stores the bytes assembled since the section was entered and empties the
// code buffer. The RPL/RPS label fields (kind-6 records) leave the
// relocations: those of the stored code wait in `labelFields`, at their
// section offsets.
void finalizeSection(ObjectFile& objectFile, SectionRecord& section, std::vector<uint8_t>&& code);

// Fills every waiting label field with the delay-slot byte count of its
// label, once the file's last bundle is emitted; a label defined outside
// code is reported at the loop's line, and so is a label the file never
// defines, unless an ".abort" ended the file (`ObjectFile::passEnd`).
void fillLabelFields(ObjectFile& objectFile);

// Reports what the file lacks where its pass ended (a symbol defined
// nowhere, a procedure's start symbol, an alias's target), unless an
// ".abort" ended the pass: the lines it left unread may supply it, and the
// abort is the file's failure.
void reportMissingAtFileEnd(const ObjectFile& objectFile, const Log::LogMessage& message);

void appendBytes(std::vector<uint8_t>& bytes, const void* source, size_t count);

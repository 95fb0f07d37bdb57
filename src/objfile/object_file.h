#pragma once
// The one process-wide model of the relocatable object file of the input file
// being assembled. The assembly pass fills it line by line, the writer adds
// the DWARF sections and writes it, and it is emptied between input files so
// that every object is built from nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "objfile/asm_symbol_table.h"
#include "objfile/call_frame_info.h"
#include "objfile/elf_records.h"
#include "objfile/first_position_index.h"
#include "objfile/line_row.h"
#include "objfile/relocation_list.h"
#include "objfile/section_record.h"
#include "objfile/string_table.h"

struct ObjectFile {
    ObjectFile();
    ObjectFile(const ObjectFile&) = delete;
    ObjectFile& operator=(const ObjectFile&) = delete;

    int32_t currentSection = 0;            // position of the section being filled
    std::vector<Elf32_Sym> elfSymbols;     // entry 0 all zero
    RelocationList relocations;
    StringTable strtab;
    std::vector<std::string> sectionNames; // .shstrtab texts; entry 0 is ""
    AsmSymbolTable asmSymbols;
    uint32_t sectionLabelCount = 0;        // labels in the current data/no-bits section
    std::vector<LineRow> locRows;          // rows made by .loc
    std::vector<SectionRecord> sections;   // position 0 is the null record
    std::vector<FileEntry> locFiles;       // the .file table
    std::vector<std::string> locDirs;
    std::vector<FileEntry> debugFiles;     // the -g table
    std::vector<std::string> debugDirs;
    CallFrameInfo cfi;

    // Built by the writer; entry 0 all zero.
    std::vector<Elf32_Shdr> sectionHeaders;
    // Sum of (length + 1) over sectionNames: where the next name will stand.
    uint32_t sectionNamesSize = 0;
    // The records of the instruction being encoded, moved into `relocations`
    // when the instruction is done (commitStagedRelocations).
    std::vector<RelocationRecord> stagedRelocations;

    // The section being filled, or nullptr when the list does not hold it.
    SectionRecord* currentSectionRecord();
    // Position of the first section with that name (exact) and type; -1 when none.
    int32_t findSectionByName(const std::string& name, uint32_t type) const;
    // Index of the first ELF symbol whose st_name is the offset; -1 when none.
    int32_t firstSymbolNamedAt(uint32_t nameOffset);
    // Drops the name index of the ELF symbols (after they were reordered).
    void forgetSymbolNames();
    // Appends the staged records to `relocations` in order and empties the stage.
    void commitStagedRelocations();

private:
    // st_name -> first symbol index, brought up to date on each look-up.
    FirstIndexByKey symbolByNameOffset;
    size_t symbolsIndexed = 0;
};

// The process-wide model. Inline: the pass reaches it many times per line,
// and the call costs more than the guard test.
inline ObjectFile& objectFile() {
    static ObjectFile theObjectFile;
    return theObjectFile;
}

// State of the section being filled, read and written by the assembly pass.
extern uint32_t locationCounter;     // offset of the next byte, code or data
extern uint32_t codeOffset;          // offset of the next bundle
extern uint32_t currentSectionType;  // 0 none, 1 program bits, 8 no bits, 0x80000000 data
extern uint32_t sectionAlignment;
extern uint8_t cfiProcedureOpen;
extern uint8_t cfiProcedureEnded;
extern uint8_t bundleSinceLocRow;    // 1 at program start and at the start of every file
extern uint8_t bundleSinceLabel;
// A ".Lfunc_end" label waits for the next .loc to end its sequence.
extern uint8_t functionEndPending;

// Seeds the tables of a new object file: the null section, symbol, header
// and section name.
void resetObjectTables();
// Empties the model after a file, so that the next one starts from exactly
// the state the first one had.
void resetObjectState();

// Stores the bytes assembled since the section was entered, after patching
// the RPL/RPS label fields (kind-6 records, all removed), and empties the
// code buffer.
void finalizeSection(SectionRecord& section, std::vector<uint8_t>&& code);

void appendBytes(std::vector<uint8_t>& bytes, const void* source, size_t count);
// Copies count bytes over the buffer at the offset; false (nothing copied)
// when they would not fit inside it.
bool patchBytes(std::vector<uint8_t>& bytes, size_t offset, const void* source, size_t count);

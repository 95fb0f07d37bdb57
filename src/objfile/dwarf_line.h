#pragma once
// The DWARF 2 line program of .debug_line, made either from the "-g" rows of
// hand-written assembly or from the .loc rows and .file table of compiler
// output, and the orchestration of every DWARF section but .debug_frame.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "objfile/debug_line_rows.h"
#include "objfile/line_row.h"

struct ObjectFile;

struct LineProgramHeader {
    uint32_t unitLength = 0;     // header_length + 6 (+ the program once serialized)
    uint16_t version = 2;
    uint32_t headerLength = 0;
    uint8_t minimumInstructionLength = 1;
    uint8_t defaultIsStmt = 1;
    int8_t lineBase = -5;
    uint8_t lineRange = 14;
    uint8_t opcodeBase = 13;
    std::array<uint8_t, 12> standardOpcodeLengths{0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1};
    // The file table the header was built from, read where it stands: the
    // header is written while its table is held, and a copy of tens of
    // thousands of entries would cost as much as the table itself.
    const FileTable* files = nullptr;
};

void buildLineHeader(const FileTable& files, LineProgramHeader& header);
// The programs, appended to `program`; relocation records for their
// addresses go to the section at lineIndex (none when it is -1). The
// program's first byte lies at sectionOffset plus the header's size in the
// section, whatever the vector held before it.
void emitLineProgramFromRows(ObjectFile& objectFile, const DebugLineRows& rows, std::vector<uint8_t>& program,
                             const LineProgramHeader& header, int32_t lineIndex, uint32_t sectionOffset = 0);
void emitLineProgramFromLoc(ObjectFile& objectFile, const std::vector<LineRow>& rows, std::vector<uint8_t>& program,
                            const LineProgramHeader& header, int32_t lineIndex, uint32_t sectionOffset = 0);
// Appends a header made by buildLineHeader (its table still held), its
// unit_length covering a program of programBytes.
void serializeLineHeader(std::vector<uint8_t>& bytes, const LineProgramHeader& header, uint32_t programBytes);
// .debug_line, and with "-g" also .debug_abbrev, .debug_info and .debug_aranges.
void writeDwarfSections(ObjectFile& objectFile, const DebugLineRows& debugLineRows, const std::string& file);

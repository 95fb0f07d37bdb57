#include "objfile/dwarf_line.h"

#include "common/asm_options.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/byte_order.h"
#include "objfile/dwarf_info.h"
#include "objfile/leb128.h"
#include "objfile/object_file.h"
#include "objfile/relocation_list.h"
#include "objfile/symbols.h"
#include "objfile/writer_sections.h"

namespace {

const uint8_t DW_LNS_COPY = 1;
const uint8_t DW_LNS_ADVANCE_PC = 2;
const uint8_t DW_LNS_ADVANCE_LINE = 3;
const uint8_t DW_LNS_SET_FILE = 4;
const uint8_t DW_LNS_NEGATE_STMT = 6;
const uint8_t DW_LNS_SET_BASIC_BLOCK = 7;
const uint8_t DW_LNS_SET_PROLOGUE_END = 10;
const uint8_t DW_LNS_SET_EPILOGUE_BEGIN = 11;
const uint8_t DW_LNS_SET_ISA = 12;
const uint8_t DW_LNE_END_SEQUENCE = 1;
const uint8_t DW_LNE_SET_ADDRESS = 2;
const uint8_t LARGEST_SPECIAL_OPCODE = 254;

// Bytes of a header after header_length: the fixed fields and the two list ends.
const uint32_t HEADER_FIXED_BYTES = 19;
// unit_length, version and header_length come before the header_length bytes.
const uint32_t UNIT_PREFIX_BYTES = 10;
const uint32_t UNIT_LENGTH_EXCLUDED_PREFIX = 6;
const char DEBUG_LINE_NAME[] = ".debug_line";
const char FUNCTION_RELOCATION_NAME[] = "func";

// The registers of the line-number state machine as the consumer sees them.
struct LineMachineState {
    uint32_t address = 0;
    uint32_t line = 1;
    uint32_t file = 1;
    bool isStmt = true;
    uint32_t section = 0;
};

class LineProgramWriter {
public:
    LineProgramWriter(ObjectFile& objectFile, std::vector<uint8_t>& program, const LineProgramHeader& header, int32_t lineIndex,
                      uint32_t sectionOffset, uint32_t firstSection)
        : objectFile(objectFile), program(program), programStart(program.size()), header(header), lineIndex(lineIndex),
          sectionOffset(sectionOffset) {
        state.section = firstSection;
        state.isStmt = header.defaultIsStmt != 0;
    }

    LineMachineState state;

    bool wroteAnything() const { return program.size() != programStart; }

    void opcode(uint8_t value) { program.push_back(value); }

    void setFile(uint32_t file) {
        opcode(DW_LNS_SET_FILE);
        appendUleb128(program, file);
        state.file = file;
    }

    void endSequence() {
        program.insert(program.end(), {0, 1, DW_LNE_END_SEQUENCE});
        const uint32_t section = state.section;
        state = LineMachineState{};
        state.isStmt = header.defaultIsStmt != 0;
        state.section = section;
    }

    // DW_LNE_set_address, relocated when a symbol is given.
    void setAddress(uint32_t address, uint32_t section, bool relocate, uint32_t symbolIndex, uint32_t addend) {
        program.insert(program.end(), {0, 5, DW_LNE_SET_ADDRESS});
        if (relocate && lineIndex != -1) {
            const uint32_t offset = sectionOffset + UNIT_PREFIX_BYTES + header.headerLength +
                                    static_cast<uint32_t>(program.size() - programStart);
            addRelocation(objectFile, FUNCTION_RELOCATION_NAME, offset, addend, 32, symbolIndex, static_cast<uint32_t>(lineIndex),
                          0, RELOC_DATA_WORD, 0);
        }
        appendU32(program, address);
        state.address = address;
        state.section = section;
    }

    void setStatement(bool isStatement) {
        if (isStatement == state.isStmt) return;
        opcode(DW_LNS_NEGATE_STMT);
        state.isStmt = isStatement;
    }

    // The address advance from the state to the row; 0 (after reporting) for
    // a row below the state's address.
    uint32_t addressAdvance(const LineRow& row) {
        if (row.section != state.section) {
            state.address = row.address;
            state.section = row.section;
            return 0;
        }
        const auto difference = static_cast<int32_t>(row.address - state.address);
        if (difference < 0) {
            Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING("Address advance cannot be negative at line " +
                                                                   std::to_string(row.line)));
            return 0;
        }
        return static_cast<uint32_t>(difference) / header.minimumInstructionLength;
    }

    // DW_LNS_advance_pc to the row (in the same section) and the end of the
    // sequence there: the end of the function before the row.
    void endSequenceAt(const LineRow& row) {
        if (row.section == state.section) {
            const uint32_t advance = addressAdvance(row);
            opcode(DW_LNS_ADVANCE_PC);
            appendUleb128(program, advance);
        }
        endSequence();
        state.section = row.section;
    }

    // Moves the state to the row and appends it to the table (a row given as
    // the last one, or followed by another section, only moves the state).
    void advanceTo(const LineRow& row, bool isLast, bool nextInSameSection) {
        // Lines are unsigned 32-bit numbers, so the step between two of them
        // needs 33 bits with its sign.
        const int64_t lineDelta = int64_t{row.line} - int64_t{state.line};
        const uint32_t addressDelta = addressAdvance(row);
        const bool rowFollows = !isLast && nextInSameSection;
        if (lineDelta == 0 && addressDelta == 0 && rowFollows) {
            opcode(DW_LNS_COPY);
        } else {
            const int64_t special = lineDelta - header.lineBase + int64_t{header.lineRange} * addressDelta +
                                    header.opcodeBase;
            const bool lineFits = lineDelta > header.lineBase && lineDelta < header.lineBase + header.lineRange - 1;
            if (lineFits && special <= LARGEST_SPECIAL_OPCODE) {
                opcode(static_cast<uint8_t>(special));
            } else {
                appendOpcodeSleb128(program, static_cast<int32_t>(addressDelta), DW_LNS_ADVANCE_PC);
                opcode(DW_LNS_ADVANCE_LINE);
                appendSleb128Wide(program, lineDelta);
                if ((lineDelta != 0 || addressDelta != 0) && rowFollows) opcode(DW_LNS_COPY);
            }
        }
        state.address += addressDelta * header.minimumInstructionLength;
        state.line = row.line;
    }

private:
    ObjectFile& objectFile;
    std::vector<uint8_t>& program;
    size_t programStart;  // what the vector held before the program
    const LineProgramHeader& header;
    int32_t lineIndex;
    uint32_t sectionOffset;
};

bool nextRowInSameSection(const std::vector<LineRow>& rows, size_t i) {
    return i + 1 < rows.size() && rows[i + 1].section == rows[i].section;
}

// The relocation of a function start: its FUNC symbol, or its assembler
// symbol's section symbol. The addend carries the distance from the symbol to
// the row, so that the relocated address is the row's own address, the one
// the set-address bytes hold, even when the row moved past the symbol (a
// row replaced across an alignment). False when the row's symbol gives none.
bool functionStartRelocation(ObjectFile& objectFile, const LineRow& row, uint32_t& symbolIndex, uint32_t& addend) {
    const ObjectFile& object = objectFile;
    if (row.symbolIsAsm) {
        if (row.symbolIndex >= object.asmSymbols.size()) return false;
        const AsmSymbol& symbol = object.asmSymbols.at(row.symbolIndex);
        symbolIndex = symbol.sectionSymbol;
        addend = symbol.offset + (row.address - symbol.offset);
        return true;
    }
    if (row.symbolIndex >= object.elfSymbols.size()) return false;
    const Elf32_Sym& symbol = object.elfSymbols[row.symbolIndex];
    if (symbolType(symbol) != SYMBOL_TYPE_FUNC) return false;
    symbolIndex = row.symbolIndex;
    addend = row.address - symbol.st_value;
    return true;
}

// A row that starts no function but enters another section than the state's
// cannot be reached by advancing the address: it is placed by its section's
// own symbol. Rows outside every section have no symbol to be placed by.
void placeRowBySection(ObjectFile& objectFile, LineProgramWriter& writer, const LineRow& row) {
    if (row.section == 0 || row.section == writer.state.section) return;
    const std::vector<SectionRecord>& sections = objectFile.sections;
    const bool known = row.section < sections.size();
    writer.setAddress(row.address, row.section, known, known ? sections[row.section].symbolIndex : 0, row.address);
}

void writeRowFlags(LineProgramWriter& writer, const LineRow& row) {
    if (row.flags & LINE_FLAG_STMT_GIVEN) writer.setStatement((row.flags & LINE_FLAG_NOT_STMT) == 0);
    if (row.flags & LINE_FLAG_EPILOGUE_BEGIN) writer.opcode(DW_LNS_SET_EPILOGUE_BEGIN);
    if (row.flags & LINE_FLAG_BASIC_BLOCK) writer.opcode(DW_LNS_SET_BASIC_BLOCK);
    if (row.flags & LINE_FLAG_PROLOGUE_END) writer.opcode(DW_LNS_SET_PROLOGUE_END);
}

}  // namespace

void buildLineHeader(const FileTable& files, LineProgramHeader& header) {
    header = LineProgramHeader{};
    header.files = &files;
    uint32_t length = HEADER_FIXED_BYTES;
    for (const std::string& dir : files.dirs) length += static_cast<uint32_t>(dir.size()) + 1;
    for (const FileEntry& file : files.files) length += file.name.size + 1 + uleb128Size(file.dirIndex) + 2;
    header.headerLength = length;
    header.unitLength = length + UNIT_LENGTH_EXCLUDED_PREFIX;
}

void serializeLineHeader(std::vector<uint8_t>& bytes, const LineProgramHeader& header,
                         uint32_t programBytes) {
    appendU32(bytes, header.unitLength + programBytes);
    appendU16(bytes, header.version);
    appendU32(bytes, header.headerLength);
    bytes.push_back(header.minimumInstructionLength);
    bytes.push_back(header.defaultIsStmt);
    bytes.push_back(static_cast<uint8_t>(header.lineBase));
    bytes.push_back(header.lineRange);
    bytes.push_back(header.opcodeBase);
    bytes.insert(bytes.end(), header.standardOpcodeLengths.begin(), header.standardOpcodeLengths.end());
    const FileTable& files = *header.files;
    for (const std::string& dir : files.dirs) {
        bytes.insert(bytes.end(), dir.begin(), dir.end());
        bytes.push_back(0);
    }
    bytes.push_back(0);
    for (const FileEntry& file : files.files) {
        const std::string_view name = files.nameOf(file);
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        appendUleb128(bytes, file.dirIndex);
        appendUleb128(bytes, 0);
        appendUleb128(bytes, 0);
    }
    bytes.push_back(0);
}

void emitLineProgramFromLoc(ObjectFile& objectFile, const std::vector<LineRow>& rows, std::vector<uint8_t>& program,
                            const LineProgramHeader& header, int32_t lineIndex, uint32_t sectionOffset) {
    if (rows.size() < 2) return;
    LineProgramWriter writer(objectFile, program, header, lineIndex, sectionOffset, rows[0].section);
    for (size_t i = 0; i < rows.size(); ++i) {
        const LineRow& row = rows[i];
        if (row.file != writer.state.file) writer.setFile(row.file);
        // Addresses are relocated only into a known .debug_line section.
        const bool relocatable = lineIndex != -1;
        const bool startsFunction = row.hasSymbol && relocatable;
        if ((row.flags & LINE_FLAG_END_SEQUENCE) && i > 0) {
            writer.endSequenceAt(row);
            if (!startsFunction && row.file != writer.state.file) writer.setFile(row.file);
        }
        if (startsFunction) {
            uint32_t symbolIndex = 0;
            uint32_t addend = 0;
            const bool relocate = functionStartRelocation(objectFile, row, symbolIndex, addend);
            writer.setAddress(row.address, row.section, relocate, symbolIndex, addend);
            writer.setFile(row.file);
        } else if (i > 0 && relocatable) {
            placeRowBySection(objectFile, writer, row);
        }
        writeRowFlags(writer, row);
        if (row.isa != 0) {
            writer.opcode(DW_LNS_SET_ISA);
            appendUleb128(program, row.isa);
        }
        if (i > 0) writer.advanceTo(row, i + 1 == rows.size(), nextRowInSameSection(rows, i));
    }
    writer.endSequence();
}

void emitLineProgramFromRows(ObjectFile& objectFile, const DebugLineRows& rows, std::vector<uint8_t>& program,
                             const LineProgramHeader& header, int32_t lineIndex, uint32_t sectionOffset) {
    if (rows.size() < 2) return;
    const std::vector<SectionRecord>& sections = objectFile.sections;
    LineProgramWriter writer(objectFile, program, header, lineIndex, sectionOffset, 0);
    uint32_t currentFile = 0;
    uint32_t currentSection = 0;
    // The rows are read once, in order, one ahead of the row being written.
    DebugLineRows::Reader reader = rows.reader();
    LineRow row;
    LineRow next;
    bool hasNext = reader.next(next);
    for (size_t i = 0; hasNext; ++i) {
        row = next;
        hasNext = reader.next(next);
        if (row.file != currentFile) {
            currentFile = row.file;
            currentSection = 0;
        }
        if (currentSection != row.section) {
            if (writer.wroteAnything()) writer.endSequence();
            writer.setFile(row.file);
            currentSection = row.section;
            const bool known = row.section < sections.size();
            writer.setAddress(0, row.section, known, known ? sections[row.section].symbolIndex : 0, 0);
        }
        if (i > 0) writer.advanceTo(row, !hasNext, hasNext && next.section == row.section);
    }
    writer.endSequence();
}

namespace {

// The .debug_line section receiving the program, created when missing.
int32_t debugLineSection(ObjectFile& objectFile, const std::string& file) {
    const int32_t existing = objectFile.findSectionByName(DEBUG_LINE_NAME, SECTION_TYPE_PROGBITS);
    if (existing >= 0) return existing;
    return static_cast<int32_t>(appendWriterSection(objectFile, DEBUG_LINE_NAME, 0, {}, true, file));
}

// The program is written straight after its header into the section, whose
// bytes are sized for it first: with "-g" it is about as large as the rows
// it is written from (a byte for the usual row), which stay held meanwhile.
// A program larger than expected only makes the bytes grow.
template <class Emit>
void appendLineContribution(ObjectFile& objectFile, int32_t lineIndex, const FileTable& files,
                            size_t expectedProgramBytes, Emit emit) {
    LineProgramHeader header;
    buildLineHeader(files, header);
    std::vector<uint8_t>& bytes = objectFile.sections[static_cast<size_t>(lineIndex)].bytes;
    const size_t bytesBefore = bytes.size();
    bytes.reserve(bytesBefore + UNIT_PREFIX_BYTES + header.headerLength + expectedProgramBytes);
    serializeLineHeader(bytes, header, 0);
    const size_t programStart = bytes.size();
    // The emitters add sections to nothing, so the bytes stay in place.
    emit(bytes, header, static_cast<uint32_t>(bytesBefore));
    patchU32(bytes, bytesBefore, header.unitLength + static_cast<uint32_t>(bytes.size() - programStart));
    objectFile.sections[static_cast<size_t>(lineIndex)].size = static_cast<uint32_t>(bytes.size());
}

}  // namespace

void writeDwarfSections(ObjectFile& objectFile, const DebugLineRows& debugLineRows, const std::string& file) {
    ObjectFile& object = objectFile;
    const bool locCounts = object.locRows.size() >= 2 || !object.locFiles.empty();
    const bool debugLines = asmOptions().debugLines;
    if (!debugLines && !locCounts) return;
    const int32_t lineIndex = debugLineSection(objectFile, file);
    if (debugLines) {
        const size_t expectedProgramBytes = debugLineRows.byteSize() + debugLineRows.byteSize() / 2;
        appendLineContribution(objectFile, lineIndex, object.debugFiles, expectedProgramBytes,
                               [&](std::vector<uint8_t>& program, const LineProgramHeader& header, uint32_t offset) {
                                   emitLineProgramFromRows(objectFile, debugLineRows, program, header, lineIndex, offset);
                               });
        const uint32_t abbrevIndex = emitAbbrev(objectFile, file);
        const int32_t infoIndex = emitDebugInfo(objectFile, abbrevIndex, lineIndex, file);
        emitAranges(objectFile, infoIndex);
        return;
    }
    appendLineContribution(objectFile, lineIndex, object.locFiles, 0,
                           [&](std::vector<uint8_t>& program, const LineProgramHeader& header, uint32_t offset) {
                               emitLineProgramFromLoc(objectFile, object.locRows, program, header, lineIndex, offset);
                           });
}

#include "objfile/dwarf_info.h"

#include <vector>

#include "common/paths.h"
#include "objfile/byte_order.h"
#include "objfile/object_file.h"
#include "objfile/relocation_list.h"
#include "objfile/symbols.h"
#include "objfile/writer_sections.h"

namespace {

// One abbreviation: a compile unit without children whose attributes are
// producer (string), language (data2), name (string), low_pc (addr),
// stmt_list (data4) and comp_dir (string).
static const uint8_t ABBREVIATION_TABLE[] = {
    0x01, 0x11, 0x00,  // abbreviation 1, DW_TAG_compile_unit, no children
    0x25, 0x08,        // DW_AT_producer, DW_FORM_string
    0x13, 0x05,        // DW_AT_language, DW_FORM_data2
    0x03, 0x08,        // DW_AT_name, DW_FORM_string
    0x11, 0x01,        // DW_AT_low_pc, DW_FORM_addr
    0x10, 0x06,        // DW_AT_stmt_list, DW_FORM_data4
    0x1B, 0x08,        // DW_AT_comp_dir, DW_FORM_string
    0x00, 0x00,        // end of attributes
    0x00,              // end of abbreviations
};

const char PRODUCER[] = "Corvanta Ltd. Assembly";
const uint16_t LANGUAGE_ASSEMBLY = 0x000C;
const uint16_t DWARF_VERSION = 2;
const uint8_t ADDRESS_SIZE = 4;
// The address ranges start at a multiple of twice the address size from the
// start of their unit.
const size_t ARANGES_TUPLE_ALIGNMENT = 2 * ADDRESS_SIZE;
const uint32_t NO_SECTION_SYMBOL = 0xFFFFFFFF;

void appendText(std::vector<uint8_t>& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

// A 4-byte offset into another DWARF section, relocated against its symbol.
void appendSectionOffset(ObjectFile& objectFile, std::vector<uint8_t>& bytes, const std::string& target, uint32_t targetSymbol,
                         uint32_t section) {
    if (targetSymbol != NO_SECTION_SYMBOL)
        addRelocation(objectFile, target, static_cast<uint32_t>(bytes.size()), 0, 32, targetSymbol, section, 0, RELOC_DATA_WORD, 0);
    appendU32(bytes, 0);
}

void padTo(std::vector<uint8_t>& bytes, size_t alignment) {
    appendZeros(bytes, (alignment - bytes.size() % alignment) % alignment);
}

bool isCodeSection(const SectionRecord& section) {
    const uint32_t code = SECTION_FLAG_ALLOC | SECTION_FLAG_EXECINSTR;
    return (section.flags & code) == code && section.index != 0xFFFFFFFF;
}

}  // namespace

uint32_t emitAbbrev(ObjectFile& objectFile, const std::string& file) {
    std::vector<uint8_t> bytes(std::begin(ABBREVIATION_TABLE), std::end(ABBREVIATION_TABLE));
    return appendWriterSection(objectFile, ".debug_abbrev", 0, std::move(bytes), true, file);
}

int32_t emitDebugInfo(ObjectFile& objectFile, uint32_t abbrevIndex, int32_t lineIndex, const std::string& file) {
    const std::vector<SectionRecord>& sections = objectFile.sections;
    const uint32_t infoIndex = nextSectionIndex(objectFile);
    std::vector<uint8_t> bytes;
    appendU32(bytes, 0);
    appendU16(bytes, DWARF_VERSION);
    const uint32_t abbrevSymbol = abbrevIndex < sections.size() ? sections[abbrevIndex].symbolIndex : NO_SECTION_SYMBOL;
    appendSectionOffset(objectFile, bytes, ".debug_abbrev", abbrevSymbol, infoIndex);
    bytes.push_back(ADDRESS_SIZE);
    bytes.push_back(1);
    appendText(bytes, PRODUCER);
    appendU16(bytes, LANGUAGE_ASSEMBLY);
    appendText(bytes, file);
    appendU32(bytes, 0);
    const bool hasLine = lineIndex >= 0 && static_cast<size_t>(lineIndex) < sections.size();
    appendSectionOffset(objectFile, bytes, ".debug_line", hasLine ? sections[static_cast<size_t>(lineIndex)].symbolIndex
                                                      : NO_SECTION_SYMBOL,
                        infoIndex);
    appendText(bytes, currentDirectory());
    patchU32(bytes, 0, static_cast<uint32_t>(bytes.size()) - 4);
    return static_cast<int32_t>(appendWriterSection(objectFile, ".debug_info", 0, std::move(bytes), true, file));
}

int32_t emitAranges(ObjectFile& objectFile, int32_t infoIndex) {
    if (infoIndex == -1) return -1;
    const std::vector<SectionRecord>& sections = objectFile.sections;
    const uint32_t arangesIndex = nextSectionIndex(objectFile);
    std::vector<uint8_t> bytes;
    appendU32(bytes, 0);
    appendU16(bytes, DWARF_VERSION);
    const bool hasInfo = infoIndex >= 0 && static_cast<size_t>(infoIndex) < sections.size();
    appendSectionOffset(objectFile, bytes, ".debug_info",
                        hasInfo ? sections[static_cast<size_t>(infoIndex)].symbolIndex : NO_SECTION_SYMBOL,
                        arangesIndex);
    bytes.push_back(ADDRESS_SIZE);
    bytes.push_back(0);
    padTo(bytes, ARANGES_TUPLE_ALIGNMENT);
    for (const SectionRecord& section : sections) {
        // An empty section would give the (0, 0) pair that ends the list.
        if (!isCodeSection(section) || section.bytes.empty()) continue;
        addRelocation(objectFile, "sect", static_cast<uint32_t>(bytes.size()), 0, 32, section.symbolIndex, arangesIndex, 0,
                      RELOC_DATA_WORD, 0);
        appendU32(bytes, section.addr);
        appendU32(bytes, static_cast<uint32_t>(section.bytes.size()));
    }
    appendZeros(bytes, 2 * ADDRESS_SIZE);
    // Nothing follows the unit: bytes after it would be read as the header
    // of a further unit.
    patchU32(bytes, 0, static_cast<uint32_t>(bytes.size()) - 4);
    return static_cast<int32_t>(appendWriterSection(objectFile, ".debug_aranges", 0, std::move(bytes), false, ""));
}

/*
 * Appends a finished byte block to the object file's section list, where a section's index is its
 * position, so the index is read before the push and reused for the section symbol.
 */
#include "objfile/writer_sections.h"

#include "objfile/object_file.h"
#include "objfile/symbols.h"

uint32_t nextSectionIndex(ObjectFile& objectFile) { return static_cast<uint32_t>(objectFile.sections.size()); }

uint32_t appendWriterSection(ObjectFile& objectFile, const std::string& name, uint32_t addralign, std::vector<uint8_t> bytes,
                             bool withSymbol, const std::string& file) {
    ObjectFile& object = objectFile;
    SectionRecord record;
    record.name = name;
    record.type = SECTION_TYPE_PROGBITS;
    record.addralign = addralign;
    // The slot the next appended symbol would take, hence read before defineElfSymbol runs.
    record.symbolIndex = static_cast<uint32_t>(object.elfSymbols.size());
    record.index = nextSectionIndex(objectFile);
    record.size = static_cast<uint32_t>(bytes.size());
    record.bytes = std::move(bytes);
    const uint32_t index = record.index;
    object.sections.push_back(std::move(record));
    if (withSymbol) defineElfSymbol(objectFile, DEFINE_SECTION, name, index, file, 0);
    return index;
}

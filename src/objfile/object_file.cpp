#include "objfile/object_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/text_hash.h"
#include "diag/logger.h"
#include "objfile/assembly_pass_facts.h"
#include "objfile/delay_slot_byte_count.h"
#include "objfile/objfile_extra_messages.h"

namespace {
const char UNSTORED_SECTION_NAME[] = ".none";
// A label field counts the delay slots of its label.
const char LABEL_OWNER_PREFIX[] = "label ";
}

ObjectFile::ObjectFile() = default;

SectionRecord* ObjectFile::currentSectionRecord() {
    if (currentSection < 0 || static_cast<size_t>(currentSection) >= sections.size()) return nullptr;
    return &sections[static_cast<size_t>(currentSection)];
}

namespace {

uint64_t sectionKey(std::string_view name, uint32_t type) {
    return text_hash::hashText(name) ^ (uint64_t{type} * 0x9E3779B97F4A7C15ull);
}

}  // namespace

int32_t ObjectFile::findSectionByName(const std::string& name, uint32_t type) const {
    if (sectionsIndexed > sections.size()) {
        sectionsByName.clear();
        sectionsIndexed = 0;
    }
    for (; sectionsIndexed < sections.size(); ++sectionsIndexed) {
        const SectionRecord& section = sections[sectionsIndexed];
        sectionsByName.note(sectionKey(section.name, section.type), static_cast<uint32_t>(sectionsIndexed));
    }
    // The same name with another type is another section (".bss" turns a
    // data section into one of no bits in place).
    const uint64_t key = sectionKey(name, type);
    const uint32_t found = sectionsByName.first(key, [&](uint32_t position) {
        if (position >= sections.size()) return Candidate::Gone;
        const SectionRecord& section = sections[position];
        if (section.type == type && section.name == name) return Candidate::Match;
        // Another name of the same hash keeps its place.
        return sectionKey(section.name, section.type) == key ? Candidate::Skip : Candidate::Gone;
    });
    return found == PositionLists::NOT_FOUND ? -1 : static_cast<int32_t>(found);
}

void ObjectFile::forgetSectionNames() {
    sectionsByName.clear();
    sectionsIndexed = 0;
}

void ObjectFile::noteSectionChange(size_t position) {
    if (position >= sectionsIndexed) return;
    const SectionRecord& section = sections[position];
    sectionsByName.note(sectionKey(section.name, section.type), static_cast<uint32_t>(position));
}

void ObjectFile::commitStagedRelocations() {
    for (RelocationRecord& record : stagedRelocations) relocations.pushBack(std::move(record));
    stagedRelocations.clear();
}

int32_t ObjectFile::firstSymbolNamedAt(uint32_t nameOffset) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A symbol changed behind the index (the list shrank or was reordered
        // in place): index it again from scratch.
        if (attempt == 1 || symbolsIndexed > elfSymbols.size()) forgetSymbolNames();
        for (; symbolsIndexed < elfSymbols.size(); ++symbolsIndexed)
            symbolByNameOffset.addIfAbsent(elfSymbols[symbolsIndexed].st_name, static_cast<uint32_t>(symbolsIndexed));
        const uint32_t found = symbolByNameOffset.find(nameOffset);
        if (found == FirstIndexByKey::NOT_FOUND) return -1;
        if (found < elfSymbols.size() && elfSymbols[found].st_name == nameOffset) return static_cast<int32_t>(found);
    }
    return -1;
}

void ObjectFile::forgetSymbolNames() {
    symbolByNameOffset.clear();
    symbolsIndexed = 0;
    symbolPlaces.clear();
}

int32_t findSectionByIndex(int32_t index, const std::vector<SectionRecord>& sections) {
    // A record's index is the position it was appended at, and never changes.
    if (index >= 0 && static_cast<size_t>(index) < sections.size() &&
        sections[static_cast<size_t>(index)].index == static_cast<uint32_t>(index))
        return index;
    for (size_t i = 0; i < sections.size(); ++i)
        if (static_cast<int32_t>(sections[i].index) == index) return static_cast<int32_t>(i);
    return -1;
}

void resetObjectTables(ObjectFile& objectFile) {
    ObjectFile& object = objectFile;
    object.sections.push_back(SectionRecord{});
    object.elfSymbols.push_back(Elf32_Sym{});
    object.sectionHeaders.push_back(Elf32_Shdr{});
    object.sectionNames.reset();
}

namespace {

// Writes the delay-slot byte count of the record's label into its section.
void fillLabelField(ObjectFile& objectFile, const RelocationRecord& record) {
    if (record.symbol.empty()) return;
    const LoopLabel label = assemblyPassFacts(objectFile).loopLabel(record.symbol);
    // A loop end that names no label, misspelt or never defined, would
    // leave a count of 0 in the field: a loop other than the one written.
    if (label.kind == LoopLabel::Kind::UNDEFINED) {
        reportMissingAtFileEnd(objectFile, Log::MSG_ASM_ERR_SYMBOL_NOT_DEFINED(record.file, record.line, record.symbol));
        return;
    }
    // No bundle follows a label in data: it has no delay slots to count.
    if (label.kind == LoopLabel::Kind::NOT_IN_CODE) {
        Logger::instance().log(Log::MSG_ASM_ERR_LOOP_LABEL_NOT_IN_CODE(record.file, record.line, record.symbol));
        return;
    }
    std::vector<uint8_t>* bytes =
        record.section < objectFile.sections.size() ? &objectFile.sections[record.section].bytes : nullptr;
    const uint32_t bit = record.bitPos % 8;
    const uint64_t at = static_cast<uint64_t>(record.offset) + record.bitPos / 8;
    if (bytes == nullptr || at + 1 >= bytes->size()) {
        Logger::instance().log(Log::MSG_ASM_ERR_LABEL_FIELD_OUTSIDE_CODE(record.symbol, record.line));
        return;
    }
    storeDelaySlotByteCount(*bytes, at, bit, label.delaySlotBytes, std::string(LABEL_OWNER_PREFIX) + record.symbol,
                            record.file, record.line);
}

}  // namespace

constexpr size_t LARGE_SECTION_RUN = size_t{1} << 20;

void finalizeSection(ObjectFile& objectFile, SectionRecord& section, std::vector<uint8_t>&& code) {
    const bool stored = section.name != UNSTORED_SECTION_NAME;
    RelocationList& relocations = objectFile.relocations;
    if (relocations.pendingLabelFields() != 0) {
        // The fields wait with their section, counted from its start; those
        // of code that is not stored have no bytes to fill.
        const uint64_t floor = relocations.labelFieldFloor();
        const uint64_t stretchStart = section.bytes.size();
        const std::vector<RelocationRecord>& records = relocations.all();
        for (size_t position = floor; position < records.size(); ++position) {
            const RelocationRecord& record = records[position];
            if (record.kind != RELOC_LABEL_FIELD || !stored || record.section != section.index) continue;
            RelocationRecord waiting = record;
            waiting.offset = static_cast<uint32_t>(std::min<uint64_t>(stretchStart + record.offset, UINT32_MAX));
            objectFile.labelFields.push_back(std::move(waiting));
        }
        relocations.removeIf([](const RelocationRecord& record) { return record.kind == RELOC_LABEL_FIELD; }, floor);
    }
    if (!stored) {
        code.clear();
        return;
    }
    section.addralign = std::max(objectFile.sectionAlignment, section.addralign);
    // Small runs are copied, so that the code buffer keeps its capacity for
    // the next section instead of growing again from nothing; a large one is
    // taken over when the section holds nothing yet, so that a big section is
    // never held twice in memory.
    if (section.bytes.empty() && code.size() >= LARGE_SECTION_RUN) {
        section.bytes.swap(code);
    } else {
        section.bytes.insert(section.bytes.end(), code.begin(), code.end());
    }
    section.size = static_cast<uint32_t>(section.bytes.size());
    code.clear();
}

void reportMissingAtFileEnd(const ObjectFile& objectFile, const Log::LogMessage& message) {
    if (objectFile.passEnd == FileEnd::LAST_LINE) Logger::instance().log(message);
}

void fillLabelFields(ObjectFile& objectFile) {
    for (const RelocationRecord& record : objectFile.labelFields) fillLabelField(objectFile, record);
    objectFile.labelFields.clear();
}

void appendBytes(std::vector<uint8_t>& bytes, const void* source, size_t count) {
    const auto* first = static_cast<const uint8_t*>(source);
    bytes.insert(bytes.end(), first, first + count);
}

bool AssemblyPassFacts::isAtFunctionBegin(ObjectFile& objectFile, uint32_t offset) const {
    ObjectFile& object = objectFile;
    const uint32_t begin = object.asmSymbols.functionBegin(static_cast<uint32_t>(object.currentSection));
    if (begin == ASM_SYMBOL_NOT_FOUND || object.bundleSinceLabel) return false;
    return object.asmSymbols.at(begin).offset == offset;
}

LoopLabel AssemblyPassFacts::loopLabel(const std::string&) const { return {}; }

namespace {
const AssemblyPassFacts modelFacts{};
}  // namespace

const AssemblyPassFacts& assemblyPassFacts(ObjectFile& objectFile) {
    const AssemblyPassFacts* registered = objectFile.passFacts;
    return registered ? *registered : modelFacts;
}

void setAssemblyPassFacts(ObjectFile& objectFile, const AssemblyPassFacts* facts) { objectFile.passFacts = facts; }

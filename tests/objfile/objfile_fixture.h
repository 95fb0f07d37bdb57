/*
 * Gives each test a cleared global object model, a captured log and an open output file, then
 * restores what it changed. A test enters sections and labels first, each label landing in the
 * section entered last, and then writes the object and inspects the bytes or the parsed ELF. The
 * model, the options and the logger are shared by the whole process, so both SetUp and TearDown
 * reset them.
 */
#pragma once
// A fresh object model per test, filled through its interfaces the way the
// assembly pass fills it, written into a temporary folder and read back.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/asm_options.h"
#include "diag/logger.h"
#include "objfile/assembly_pass_facts.h"
#include "objfile/elf_writer.h"
#include "objfile/object_file.h"
#include "support/object_model.h"
#include "objfile/object_output.h"
#include "objfile/symbols.h"
#include "support/elf_reader.h"
#include "support/line_row_lists.h"
#include "support/run_binary.h"

inline constexpr uint32_t CODE_FLAGS = SECTION_FLAG_ALLOC | SECTION_FLAG_EXECINSTR;
inline constexpr uint32_t DATA_FLAGS = SECTION_FLAG_ALLOC | SECTION_FLAG_WRITE;

class ObjectModelTest : public ::testing::Test {
protected:
    // The log is redirected before the output is opened, so that messages from opening it are
    // captured too. A failed ASSERT here makes GoogleTest skip the test body, while TearDown still
    // runs.
    void SetUp() override {
        savedOptions = asmOptions();
        Logger::instance().resetForTesting();
        log.str("");
        Logger::instance().setOutput(&log);
        resetObjectState();
        objectPath = (folder / "unit.o_tmp").string();
        ASSERT_EQ(openObjectOutput(objectFile(), objectPath, stream), 0);
    }

    // The stream is still open when a test never wrote the object. The logger outlives the fixture
    // and holds a pointer to its log, so the pointer must be taken back before that member is
    // destroyed.
    void TearDown() override {
        if (stream.is_open()) stream.close();
        resetObjectState();
        Logger::instance().setOutput(nullptr);
        Logger::instance().resetForTesting();
        asmOptions() = savedOptions;
    }

    ObjectFile& model() { return objectFile(); }

    // Enters a new section as the section directives do and stores its bytes.
    uint32_t addSection(const std::string& name, uint32_t type, uint32_t flags, std::vector<uint8_t> bytes = {}) {
        ObjectFile& object = objectFile();
        SectionRecord record;
        record.name = name;
        record.type = type;
        record.flags = flags;
        record.addralign = 1;
        // Both indexes are the current table sizes, that is, the places the section and its symbol
        // are about to take. They must be read before the push and before defineElfSymbol adds the
        // symbol.
        record.index = static_cast<uint32_t>(object.sections.size());
        record.symbolIndex = static_cast<uint32_t>(object.elfSymbols.size());
        const uint32_t index = record.index;
        object.sections.push_back(record);
        object.currentSection = static_cast<int32_t>(index);
        defineElfSymbol(objectFile(), DEFINE_SECTION, name, index, "unit.s", 1);
        objectFile().currentSectionType = type;
        objectFile().locationCounter = 0;
        objectFile().codeOffset = 0;
        objectFile().bundleSinceLabel = 0;
        // The stored copy is finalized, not the local record, which the table no longer depends
        // on. With no bytes given the section stays open at offset 0, ready for labels.
        if (!bytes.empty()) finalizeSection(objectFile(), object.sections[index], std::move(bytes));
        return index;
    }

    // Defines a label at an offset of the current section.
    void defineLabel(const std::string& name, uint32_t offset, int32_t type = DEFINE_LABEL_CODE) {
        objectFile().locationCounter = offset;
        objectFile().codeOffset = offset;
        defineElfSymbol(objectFile(), type, name, static_cast<uint32_t>(objectFile().currentSection), "unit.s", 3);
        // Cleared only after the definition, so the label just defined still sees the old flag and
        // the next one sees no bundle in between.
        objectFile().bundleSinceLabel = 0;
    }

    std::vector<uint8_t> writeObject(const std::vector<LineRow>& rows = {}, uint16_t machine = 2) {
        // The stream is closed before the file is read so that buffered bytes reach it. A test can
        // therefore write only once. A failed write is reported with the log, and the file is read
        // back all the same.
        const bool written = writeObjectFile(objectFile(), stream, debugLineRowsOf(rows), "unit.s", machine);
        stream.close();
        EXPECT_TRUE(written) << log.str();
        return fileBytes(objectPath);
    }

    ReadElf writeAndRead(const std::vector<LineRow>& rows = {}, uint16_t machine = 2) {
        return readElf(writeObject(rows, machine));
    }

    static std::vector<uint8_t> fileBytes(const std::string& path) { return readFileBytes(path); }

    std::string logText() const { return log.str(); }
    int32_t errors() const { return Logger::instance().errorCount(); }

    // Members are destroyed in reverse order, so the stream goes before the folder that holds its
    // file.
    TempFolder folder;
    std::string objectPath;
    std::ofstream stream;
    std::ostringstream log;
    AsmOptions savedOptions;
};

// Takes ints so that tests can list plain literals; each keeps its low eight bits, so -1 becomes
// 0xFF.
inline std::vector<uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<uint8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

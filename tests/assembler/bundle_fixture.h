#pragma once
// Drives a real assembler on the generation-A platform with statements, in a
// fresh code section, with the logger captured and the analyzer off ("-a"),
// and reads the emitted bytes back from the code buffer.

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/assembler.h"
#include "assembler/bundle_state.h"
#include "assembler/output_files.h"
#include "assembler/platforms.h"
#include "common/asm_options.h"
#include "diag/logger.h"
#include "objfile/object_file.h"
#include "support/object_model.h"
#include "objfile/symbols.h"
#include "preprocessor/source_file.h"
#include "preprocessor/symbol_list.h"

// Unit numbers as the bundle format counts them.
enum TestUnit : uint32_t { BRU = 0, CMU = 1, IAU = 2, LSU0 = 3, LSU1 = 4, PEU = 5, SAU = 6, VAU = 7 };

// A unit word of the given size class whose payload is the given value; the
// form byte names a pair form holding the unit where its class field lies.
inline uint64_t unitWord(uint32_t unit, uint32_t sizeClass, uint64_t payload) {
    static const uint32_t loneForm[8] = {7, 1, 6, 2, 9, 3, 12, 1};
    const uint32_t classShift = (unit == SAU || unit == VAU) ? 4 : 6;
    return payload << 8 | static_cast<uint64_t>(sizeClass) << classShift | loneForm[unit];
}

// The low `count` bytes of a little-endian number.
inline std::vector<uint8_t> littleEndian(unsigned __int128 value, size_t count) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

inline std::string hexBytes(const std::vector<uint8_t>& bytes, size_t from = 0) {
    std::string text;
    char buffer[4];
    for (size_t i = from; i < bytes.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%02X", bytes[i]);
        if (!text.empty()) text += ' ';
        text += buffer;
    }
    return text;
}

class BundleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A test may start over: the assembler of the old model goes first.
        assembler.reset();
        Logger::instance().resetForTesting();
        output.str("");
        Logger::instance().setOutput(&output);
        asmOptions() = AsmOptions{};
        asmOptions().analyzerDisabled = true;
        lineNumber = 0;
        resetObjectState();
        resetObjectTables(objectFile());
        enterCodeSection();
        assembler = std::make_unique<Zenthra2Assembler>(objectFile(), &platform, &symbols);
    }

    void TearDown() override {
        assembler.reset();
        Logger::instance().setOutput(nullptr);
        Logger::instance().resetForTesting();
        asmOptions() = AsmOptions{};
        resetObjectState();
    }

    void enterCodeSection(uint32_t type = 1) {
        ObjectFile& object = objectFile();
        SectionRecord record;
        record.name = ".text";
        record.type = type;
        record.index = static_cast<uint32_t>(object.sections.size());
        record.symbolIndex = static_cast<uint32_t>(object.elfSymbols.size());
        object.sections.push_back(record);
        defineElfSymbol(objectFile(), DEFINE_SECTION, ".text", record.index, "t.s", 1);
        object.currentSection = static_cast<int32_t>(record.index);
        objectFile().currentSectionType = type;
        objectFile().locationCounter = 0;
        objectFile().codeOffset = 0;
    }

    // One statement at the next line number.
    int32_t statement(const std::string& text) {
        ++lineNumber;
        return assembler->processStatement(AsmLine(PooledString(text), lineNumber, PooledString("t.s")), source,
                                           false);
    }

    void program(std::initializer_list<const char*> texts) {
        for (const char* text : texts) statement(text);
    }

    // The bytes of the code buffer after the last pipe was flushed.
    std::string assembled() {
        assembler->finishPass();
        return hexBytes(assembler->code);
    }

    // Emits the bundle state filled by hand, at the current code size.
    std::string emitHeld(size_t from) {
        assembler->emitCurrentBundle("t.s", lineNumber);
        return hexBytes(assembler->code, from);
    }

    // Pads the code buffer as if earlier bundles had filled it.
    void fillCode(size_t bytes) {
        assembler->code.assign(bytes, 0);
        objectFile().locationCounter = static_cast<uint32_t>(bytes);
        objectFile().codeOffset = static_cast<uint32_t>(bytes);
    }

    void holdUnits(std::initializer_list<std::pair<uint32_t, uint64_t>> words) { holdUnits(nullptr, words); }
    // Into the given assembler's bundle, or the fixture's.
    void holdUnits(Assembler* target, std::initializer_list<std::pair<uint32_t, uint64_t>> words) {
        BundleState& bundle = (target != nullptr ? target : assembler.get())->bundleState();
        bundle.clear();
        for (const auto& [unit, word] : words) {
            bundle.setUnitWord(unit, word);
            ++bundle.slotCount;
        }
        bundle.line = lineNumber;
    }

    // The printed lines, each without the location suffix of line n of t.s.
    std::vector<std::string> printed() const {
        std::vector<std::string> result;
        std::istringstream stream(output.str());
        std::string line;
        while (std::getline(stream, line)) {
            size_t suffix = line.find(" in file <t.s> at line ");
            if (suffix != std::string::npos) line.erase(suffix);
            result.push_back(line);
        }
        return result;
    }

    static std::string error(const std::string& text) { return "corvAsm: ERROR: " + text; }
    static std::string warning(int number, const std::string& text) {
        return "corvAsm: WARNING " + std::to_string(number) + ": " + text;
    }

    static const Zenthra2Platform& prototype() {
        static const Zenthra2Platform zenthra2;
        return zenthra2;
    }

    std::ostringstream output;
    Zenthra2Platform platform = prototype();
    SymbolList symbols;
    SourceFile source{"t.s"};
    std::unique_ptr<Zenthra2Assembler> assembler;
    uint32_t lineNumber = 0;
};

#pragma once
// The assembly pass from source text to object file, the way the driver runs
// it: the source is written into a fresh temporary folder, read and
// preprocessed, assembled by a LineProcessor with a real Zenthra2 platform
// and assembler, written as an ELF object and read back with a small reader
// of its own (and, where a test wants it, with the system's ELF tools).

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/assembler.h"
#include "assembler/line_processor.h"
#include "assembler/platforms.h"
#include "common/paths.h"
#include "diag/logger.h"
#include "driver/asm_options.h"
#include "objfile/elf_writer.h"
#include "objfile/line_row.h"
#include "objfile/object_file.h"
#include "objfile/object_output.h"
#include "objfile/symbols.h"
#include "preprocessor/preprocessor.h"
#include "preprocessor/source_file.h"
#include "support/run_binary.h"

using Bytes = std::vector<uint8_t>;

// A located error or warning line as the user sees it.
inline std::string errorAt(const std::string& text, uint32_t line, const std::string& file = "t.s") {
    return "corvAsm: ERROR: " + text + " in file <" + file + "> at line " + std::to_string(line) + "\n";
}
inline std::string warningAt(int number, const std::string& text, uint32_t line, const std::string& file = "t.s") {
    return "corvAsm: WARNING " + std::to_string(number) + ": " + text + " in file <" + file + "> at line " +
           std::to_string(line) + "\n";
}

// --- a small ELF32 little-endian reader ---------------------------------------
struct ElfSection {
    std::string name;
    uint32_t type = 0, flags = 0, offset = 0, size = 0, link = 0, info = 0, addralign = 0;
    Bytes data;
};

struct ElfSymbol {
    std::string name;
    uint32_t value = 0, size = 0;
    uint8_t info = 0;
    uint16_t shndx = 0;
    uint8_t binding() const { return info >> 4; }
    uint8_t type() const { return info & 15; }
};

struct ElfRela {
    uint32_t offset = 0, symbol = 0, type = 0;
    int32_t addend = 0;
};

class ElfImage {
public:
    bool valid = false;
    std::vector<ElfSection> sections;
    std::vector<ElfSymbol> symbols;

    explicit ElfImage(const Bytes& file) : bytes(file) {
        if (bytes.size() < 52 || bytes[0] != 0x7F || bytes[1] != 'E' || bytes[2] != 'L' || bytes[3] != 'F') return;
        const uint32_t shoff = u32(32);
        const uint16_t shnum = u16(48), shstrndx = u16(50);
        if (shoff + uint64_t(shnum) * 40 > bytes.size() || shstrndx >= shnum) return;
        for (uint16_t i = 0; i < shnum; ++i) {
            const size_t h = shoff + size_t(i) * 40;
            ElfSection s;
            s.type = u32(h + 4);
            s.flags = u32(h + 8);
            s.offset = u32(h + 16);
            s.size = u32(h + 20);
            s.link = u32(h + 24);
            s.info = u32(h + 28);
            s.addralign = u32(h + 32);
            nameOffsets.push_back(u32(h));
            if (s.type != 8 && uint64_t(s.offset) + s.size <= bytes.size())
                s.data.assign(bytes.begin() + s.offset, bytes.begin() + s.offset + s.size);
            sections.push_back(std::move(s));
        }
        for (size_t i = 0; i < sections.size(); ++i)
            sections[i].name = stringAt(sections[shstrndx], nameOffsets[i]);
        for (const ElfSection& s : sections) {
            if (s.type != 2 || s.link >= sections.size()) continue;
            for (size_t at = 0; at + 16 <= s.data.size(); at += 16) {
                ElfSymbol sym;
                sym.name = stringAt(sections[s.link], get32(s.data, at));
                sym.value = get32(s.data, at + 4);
                sym.size = get32(s.data, at + 8);
                sym.info = s.data[at + 12];
                sym.shndx = uint16_t(s.data[at + 14] | s.data[at + 15] << 8);
                symbols.push_back(sym);
            }
        }
        valid = true;
    }

    const ElfSection* section(const std::string& name) const {
        for (const ElfSection& s : sections)
            if (s.name == name) return &s;
        return nullptr;
    }
    int sectionIndex(const std::string& name) const {
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].name == name) return int(i);
        return -1;
    }
    const ElfSymbol* symbol(const std::string& name) const {
        for (const ElfSymbol& s : symbols)
            if (s.name == name) return &s;
        return nullptr;
    }
    std::vector<ElfRela> relas(const std::string& relaName) const {
        std::vector<ElfRela> entries;
        const ElfSection* s = section(relaName);
        if (s == nullptr) return entries;
        for (size_t at = 0; at + 12 <= s->data.size(); at += 12) {
            ElfRela r;
            r.offset = get32(s->data, at);
            const uint32_t info = get32(s->data, at + 4);
            r.symbol = info >> 8;
            r.type = info & 0xFF;
            r.addend = int32_t(get32(s->data, at + 8));
            entries.push_back(r);
        }
        return entries;
    }

private:
    static uint32_t get32(const Bytes& b, size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
    }
    uint32_t u32(size_t at) const { return get32(bytes, at); }
    uint16_t u16(size_t at) const { return uint16_t(bytes[at] | bytes[at + 1] << 8); }
    static std::string stringAt(const ElfSection& table, uint32_t offset) {
        std::string text;
        for (size_t i = offset; i < table.data.size() && table.data[i] != 0; ++i) text += char(table.data[i]);
        return text;
    }

    Bytes bytes;
    std::vector<uint32_t> nameOffsets;
};

// --- the pass fixture -------------------------------------------------------------
class LineProcessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedOptions = asmOptions();
        savedIncludePaths = includePaths;
        asmOptions().analyzerDisabled = true;
        Logger::instance().resetForTesting();
        Logger::instance().setOutput(&log);
        resetObjectState();
        previousDirectory = std::filesystem::current_path();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "corvasm_lp_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name();
        // Parameterised test names hold '/', which must not nest the folder.
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        directory = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        std::filesystem::current_path(directory);
    }

    void TearDown() override {
        processor.reset();
        assembler.reset();
        preprocessor.reset();
        sourceFile.reset();
        if (objectStream.is_open()) objectStream.close();
        resetObjectState();
        std::filesystem::current_path(previousDirectory);
        std::filesystem::remove_all(directory);
        asmOptions() = savedOptions;
        includePaths = savedIncludePaths;
        Logger::instance().resetForTesting();
    }

    static void writeFile(const std::string& name, const std::string& content) {
        std::ofstream out(name, std::ios::binary);
        out << content;
    }

    // Reads, preprocesses and assembles the source; the object model then
    // holds the file as the pass left it (before the end-of-file step).
    int32_t pass(const std::string& text, const std::string& name = "t.s") {
        sourcePath = name;
        writeFile(name, text);
        sourceFile = std::make_unique<SourceFile>(name);
        preprocessor = std::make_unique<PreprocessorHandle>(sourceFile.get());
        preprocessor->setSymbols(asmOptions().defines);
        assembler = std::make_unique<Zenthra2Assembler>(&platform, preprocessor->symbols());
        processor = std::make_unique<LineProcessor>(sourceFile.get(), assembler.get(), &platform,
                                                    preprocessor->symbols());
        processor->resetPass();
        ObjectFile& object = objectFile();
        addSourceFileEntry(object.debugFiles, object.debugDirs, stripDotSlash(directoryOf(name)), fileNameOf(name));
        EXPECT_EQ(openObjectOutput(objectName(), objectStream), 0);
        EXPECT_EQ(readSourceFile(*sourceFile, sourceFile->lines.end(), name, true), READ_OK);
        preprocessor->run();
        return processor->run();
    }

    // The end-of-file step and the object writer, then the object read back.
    ElfImage finish() {
        std::ostringstream listing;
        if (SectionRecord* current = objectFile().currentSectionRecord())
            assembler->finishFile(listing, *current);
        writeObjectFile(objectStream, processor->lineRows, sourcePath, platform.elfMachine);
        objectStream.close();
        return ElfImage(readFile(objectName()));
    }

    ElfImage assemble(const std::string& text) {
        pass(text);
        return finish();
    }

    // The bytes of one section of the assembled source.
    Bytes sectionBytes(const std::string& text, const std::string& section) {
        const ElfImage elf = assemble(text);
        const ElfSection* found = elf.section(section);
        EXPECT_NE(found, nullptr) << section << " missing; log:\n" << log.str();
        return found ? found->data : Bytes{};
    }

    static Bytes readFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string objectName() const { return "t.o"; }
    std::string logged() const { return log.str(); }
    int32_t errors() const { return Logger::instance().errorCount(); }
    int32_t warnings() const { return Logger::instance().warningCount(); }

    RunResult runTool(const std::string& commandLine) { return runCommand(commandLine, directory); }

    AsmOptions savedOptions;
    std::vector<std::string> savedIncludePaths;
    std::filesystem::path previousDirectory;
    std::filesystem::path directory;
    std::ostringstream log;
    Zenthra2Platform platform;
    std::string sourcePath;
    std::ofstream objectStream;
    std::unique_ptr<SourceFile> sourceFile;
    std::unique_ptr<PreprocessorHandle> preprocessor;
    std::unique_ptr<Zenthra2Assembler> assembler;
    std::unique_ptr<LineProcessor> processor;
};

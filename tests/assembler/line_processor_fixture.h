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
#include "common/asm_options.h"
#include "common/paths.h"
#include "diag/logger.h"
#include "objfile/elf_writer.h"
#include "objfile/line_row.h"
#include "objfile/object_file.h"
#include "support/object_model.h"
#include "objfile/object_output.h"
#include "objfile/symbols.h"
#include "preprocessor/preprocessor.h"
#include "preprocessor/source_file.h"
#include "support/elf_reader.h"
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

// --- the object as the shared test reader sees it --------------------------------
using ElfSection = ReadSection;
using ElfSymbol = ReadSymbol;
using ElfRela = ReadRela;

// An object read back, or `valid` false when the bytes are no ELF file.
struct ElfImage : ReadElf {
    bool valid = false;

    explicit ElfImage(const Bytes& file) {
        if (file.size() < 4 || file[0] != 0x7F || file[1] != 'E' || file[2] != 'L' || file[3] != 'F') return;
        try {
            static_cast<ReadElf&>(*this) = readElf(file);
            valid = true;
        } catch (const std::exception&) {
        }
    }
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
    FileEnd pass(const std::string& text, const std::string& name = "t.s") {
        sourcePath = name;
        writeFile(name, text);
        sourceFile = std::make_unique<SourceFile>(name);
        preprocessor = std::make_unique<PreprocessorHandle>(sourceFile.get());
        preprocessor->setSymbols(asmOptions().defines);
        assembler = std::make_unique<Zenthra2Assembler>(objectFile(), &platform, preprocessor->symbols());
        processor = std::make_unique<LineProcessor>(sourceFile.get(), assembler.get(), &platform,
                                                    preprocessor->symbols());
        processor->resetPass();
        ObjectFile& object = objectFile();
        object.debugFiles.addSource(stripDotSlash(directoryOf(name)), fileNameOf(name));
        EXPECT_EQ(openObjectOutput(objectFile(), objectName(), objectStream), 0);
        EXPECT_EQ(readSourceFile(*sourceFile, sourceFile->lines.end(), name, true), READ_OK);
        preprocessor->run();
        return processor->run();
    }

    // The end-of-file step and the object writer, then the object read back.
    ElfImage finish() {
        std::ostringstream listing;
        if (SectionRecord* current = objectFile().currentSectionRecord())
            assembler->finishFile(listing, *current);
        writeObjectFile(objectFile(), objectStream, processor->lineRows, sourcePath, platform.elfMachine);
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

    static Bytes readFile(const std::string& name) { return readFileBytes(name); }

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

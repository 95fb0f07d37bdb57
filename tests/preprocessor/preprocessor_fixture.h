#pragma once
// Shared fixture of the preprocessor tests: each test works in a fresh
// temporary directory (the current directory while it runs), writes its
// source files there, reads and preprocesses one of them and compares the
// "-pp" dump and the logger's lines.

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/asm_options.h"
#include "common/paths.h"
#include "diag/logger.h"
#include "preprocessor/preprocessor.h"
#include "preprocessor/source_file.h"

// Knows one mnemonic and the built-in symbol names, and records what the
// preprocessor hands to the later stages.
class RecordingServices : public PreprocessorServices {
public:
    bool isMnemonic(const std::string& name) const override { return mnemonics.count(name) != 0; }
    bool isBuiltinSymbolName(const std::string& name) const override {
        static const std::set<std::string> builtins = {"__CODE_VERSION__", "__VERSION__", "__FILE_NAME__",
                                                       "__DATE_TIME__",    "__CODE_SIZE__", "__LINE_NUMBER__"};
        return builtins.count(name) != 0;
    }
    void addSourceFileEntry(const std::string& directory, const std::string& name) override {
        fileEntries.emplace_back(directory, name);
    }
    void addAnalyzerDirective(std::string_view text, std::string_view fileName, uint32_t line) override {
        analyzerDirectives.push_back(std::string(text) + "@" + std::string(fileName) + ":" + std::to_string(line));
    }

    std::set<std::string> mnemonics{"IAU.ADD", "BRU.BRA", "NOP"};
    std::vector<std::pair<std::string, std::string>> fileEntries;
    std::vector<std::string> analyzerDirectives;
};

class PreprocessorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().resetForTesting();
        Logger::instance().setOutput(&logged);
        savedOptions = asmOptions();
        savedIncludePaths = includePaths;
        includePaths.clear();
        previousDirectory = std::filesystem::current_path();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "corvasm_pp_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name();
        // Parameterised test names hold '/', which must not nest the folder.
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        directory = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        std::filesystem::current_path(directory);
    }

    void TearDown() override {
        std::filesystem::current_path(previousDirectory);
        std::filesystem::remove_all(directory);
        asmOptions() = savedOptions;
        includePaths = savedIncludePaths;
        Logger::instance().resetForTesting();
    }

    std::string directoryName() const { return directory.string(); }

    // Writes a file (relative to the test directory), creating its folders.
    static void writeFile(const std::string& name, const std::string& content) {
        const std::filesystem::path path(name);
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        std::ofstream out(name, std::ios::binary);
        out << content;
    }

    static std::string readFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // Reads and preprocesses `mainName` into `source`.
    void readAndPreprocess(const std::string& mainName) {
        source = std::make_unique<SourceFile>(mainName);
        handle = std::make_unique<PreprocessorHandle>(source.get(), &services);
        handle->setSymbols(asmOptions().defines);
        readResult = readSourceFile(*source, source->lines.begin(), mainName, true);
        if (readResult == 0) handle->run();
    }

    // Reads, preprocesses and dumps `mainName`; returns the dump's text.
    std::string preprocess(const std::string& mainName) {
        readAndPreprocess(mainName);
        dumpSourceLines(*source, "dump.pp");
        return readFile("dump.pp");
    }

    // Preprocesses a source given as text, written to main.s.
    std::string preprocessText(const std::string& text) {
        writeFile("main.s", text);
        return preprocess("main.s");
    }

    // "file:line:text" of every statement left after the walk.
    std::vector<std::string> locatedLines() const {
        std::vector<std::string> located;
        for (const AsmLine& line : source->lines) {
            located.push_back(line.fileName.str() + ":" + std::to_string(line.line) + ":" + std::string(line.text.str()));
        }
        return located;
    }

    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::istringstream in(logged.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    static std::string error(const std::string& text, const std::string& file, uint32_t line) {
        return "corvAsm: ERROR: " + text + " in file <" + file + "> at line " + std::to_string(line);
    }

    std::ostringstream logged;
    RecordingServices services;
    std::unique_ptr<SourceFile> source;
    std::unique_ptr<PreprocessorHandle> handle;
    int32_t readResult = -1;

private:
    AsmOptions savedOptions;
    std::vector<std::string> savedIncludePaths;
    std::filesystem::path previousDirectory;
    std::filesystem::path directory;
};

using Lines = std::vector<std::string>;

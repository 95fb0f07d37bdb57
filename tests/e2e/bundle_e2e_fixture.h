#pragma once
// Runs the assembler's driver on a small code-section source and reads the
// bytes of its code section back out of the written object, so that the
// bundle tests see exactly what a loader would see.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/in_process_run.h"
#include "support/run_binary.h"

// What one run of the assembler left behind.
struct AssembledSource {
    int status = -1;
    std::string output;          // everything printed on standard output
    bool objectWritten = false;  // the object file exists after the run
    std::vector<uint8_t> code;   // bytes of the code section "S.text"
    ReadElf elf;
};

// Bytes as upper-case hexadecimal pairs separated by blanks: "C7 40 00 01".
inline std::string codeHex(const std::vector<uint8_t>& bytes, size_t from = 0, size_t count = std::string::npos) {
    std::string text;
    char digits[4];
    const size_t end = count == std::string::npos || from + count > bytes.size() ? bytes.size() : from + count;
    for (size_t at = from; at < end; ++at) {
        std::snprintf(digits, sizeof digits, "%02X", bytes[at]);
        if (!text.empty()) text += ' ';
        text += digits;
    }
    return text;
}

class BundleEndToEnd : public ::testing::Test {
protected:
    // Assembles ".code" followed by the given lines as t.s in a fresh folder.
    AssembledSource assemble(const std::string& lines, const std::vector<std::string>& options = {}) {
        folder = std::make_unique<TempFolder>();
        folder->write("t.s", ".code\n" + lines);
        std::vector<std::string> arguments = options;
        arguments.push_back("t.s");
        return runAndRead(arguments, *folder, "t.o");
    }

    // Runs the driver in the folder, in the test's process (the tables run
    // it hundreds of times), and reads the named object, if written.
    static AssembledSource runAndRead(const std::vector<std::string>& arguments, const TempFolder& where,
                                      const std::string& objectName) {
        AssembledSource result;
        const RunResult run = runAssemblerInProcess(arguments, where.path());
        result.status = run.status;
        result.output = run.output;
        result.objectWritten = where.exists(objectName);
        if (!result.objectWritten) return result;
        const std::string bytes = where.read(objectName);
        result.elf = readElf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        if (const ReadSection* text = result.elf.section("S.text")) result.code = text->data;
        return result;
    }

    std::unique_ptr<TempFolder> folder;
};

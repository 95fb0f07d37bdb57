#pragma once
// Small assembly sources and object checks shared by the end-to-end tests of
// the command-line road.

#include <string>

#include "support/run_binary.h"

// One instruction in a code section: assembles with no message at all.
inline const std::string GOOD_SOURCE = ".code\nIAU.ADD I1, I2, I3\n";

// A source whose only diagnostics are `count` user errors, one per line,
// each reading "corvAsm: ERROR: "bad" in file <...> at line N".
inline std::string sourceWithErrors(int count) {
    std::string text = ".code\n";
    for (int i = 0; i < count; ++i) text += ".err \"bad\"\n";
    return text;
}

// The line a user error of sourceWithErrors prints.
inline std::string userErrorLine(const std::string& file, int line) {
    return "corvAsm: ERROR: \"bad\" in file <" + file + "> at line " + std::to_string(line) + "\n";
}

// A source with one assembler-phase warning (an unsupported .linkonce type,
// warning 15 on line 2) and nothing else.
inline const std::string ASSEMBLER_WARNING_SOURCE = ".code\n.linkonce same_size\nIAU.ADD I1, I2, I3\n";
inline std::string assemblerWarningLine(const std::string& file) {
    return "corvAsm: WARNING 15: Unsupported .linkonce type. Using default value ('discard') in file <" + file +
           "> at line 2\n";
}

// A source with one analyzer-phase warning (a condition-code clash, warning
// 38 on line 3) and nothing else.
inline const std::string ANALYZER_WARNING_SOURCE = ".code text\nIAU.MUL I1, I2, I3\nIAU.CMPI I1, 5\n";
inline std::string analyzerWarningLines(const std::string& file) {
    return "corvAsm: WARNING 38: Instruction IAU.CMPI may be conflicting: \n"
           " CCIAU0 is already written at this cycle by IAU.MUL at line 2 in file <" +
           file + "> at line 3\n";
}

// Whether the file at the path is an ELF32 little-endian relocatable object.
inline bool isRelocatableObject(const std::filesystem::path& path) {
    const std::string bytes = readWholeFile(path);
    return bytes.size() >= 52 && bytes.compare(0, 4, "\x7f" "ELF") == 0 && bytes[4] == 1 && bytes[5] == 1 &&
           bytes[16] == 1 && bytes[17] == 0;
}

#pragma once
// The instruction lines of an every-mnemonic case file (tests/encodings):
// after the loop label's NOP bundle and its NOP 16, one line per mnemonic,
// each followed by a NOP 16. A line may put a partner instruction in front of
// its own with "||"; its mnemonic is that of the last instruction.

#include <filesystem>
#include <string>
#include <vector>

#include "encodings/case_file.h"
#include "support/run_binary.h"

struct MnemonicCaseLine {
    std::string mnemonic;
    std::string instruction;  // the line's own instruction, without its partner
    const CaseLine* line = nullptr;

    bool expectsWarning(uint32_t number) const {
        for (const CaseExpectation& e : line->expectations)
            if (e.kind == CaseExpectation::WARNING && e.number == number) return true;
        return false;
    }
};

inline std::filesystem::path mnemonicCasePath(const std::string& name) {
    return std::filesystem::path(CORVASM_SOURCE_DIR) / "tests" / "encodings" / name;
}

inline CaseFile readMnemonicCaseFile(const std::string& name) {
    return parseCaseFile(readWholeFile(mnemonicCasePath(name)));
}

// The mnemonic lines of `file`; whatever breaks the layout goes to `problems`.
inline std::vector<MnemonicCaseLine> mnemonicCaseLines(const CaseFile& file, std::vector<std::string>& problems) {
    std::vector<MnemonicCaseLine> lines;
    const auto isDrain = [](const CaseLine& line) {
        return line.instructions.size() == 1 && line.instructions[0] == "NOP 16";
    };
    if (file.lines.size() < 2 || file.lines[0].instructions != std::vector<std::string>{"NOP"} || !isDrain(file.lines[1])) {
        problems.push_back("the file does not open with the loop's NOP and NOP 16");
        return lines;
    }
    for (size_t i = 2; i < file.lines.size(); i += 2) {
        const CaseLine& line = file.lines[i];
        if (i + 1 == file.lines.size() || !isDrain(file.lines[i + 1])) {
            problems.push_back("line " + std::to_string(line.lineNumber) + ": not followed by NOP 16");
        }
        MnemonicCaseLine entry;
        entry.instruction = line.instructions.back();
        entry.mnemonic = entry.instruction.substr(0, entry.instruction.find(' '));
        entry.line = &line;
        lines.push_back(entry);
    }
    return lines;
}

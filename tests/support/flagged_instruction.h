#pragma once
// An instruction classified as the pass classifies it, by the rows of the
// file's analyzer, where the analyzer's one row gives its mnemonic the
// category bits the mnemonic alone gives and the ones a test asks for; its
// port mask then follows from those bits and its operands.

#include <cctype>
#include <string>
#include <utility>

#include "analyzer/code_analyzer.h"
#include "assembler/asm_instruction.h"
#include "assembler/asm_platform.h"
#include "common/chip.h"

inline void assignFlagged(AsmInstruction& instruction, AsmPlatform& platform, const std::string& text, uint32_t line,
                          InstrFlags flags) {
    std::string mnemonic = text.substr(0, text.find(' '));
    for (char& c : mnemonic) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ResourceRecords rows;
    rows.emplace_back(mnemonic.c_str(), traitsOfMnemonic(mnemonic).categoryFlags | flags, "", std::vector<ResourceUsage>{});
    const CodeAnalyzer analyzer(InstrResourceTable(std::move(rows)), chipCV6392);
    instruction.assign(text, "t.s", line, &platform, &analyzer);
}

inline AsmInstruction flaggedInstruction(AsmPlatform& platform, const std::string& text, uint32_t line,
                                         InstrFlags flags) {
    AsmInstruction instruction;
    assignFlagged(instruction, platform, text, line, flags);
    return instruction;
}

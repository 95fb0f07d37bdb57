#pragma once
// Feeds an analyzer the way the assembly pass does: each instruction is
// classified against the analyzer's rows (row index, category bits, port
// mask), a pipe is handed over once per repetition with a separator between
// its instructions and the pipe's OR of flags and AND of port masks, and NOP
// cycles go in one NOP instruction per cycle. The logger's output is captured.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analyzer/code_analyzer.h"
#include "assembler/asm_instruction.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "common/numbers.h"
#include "common/string_pool.h"
#include "common/text_span.h"
#include "diag/logger.h"

inline std::vector<std::string> splitOperands(const std::string& text) {
    std::vector<std::string> operands;
    std::string current;
    bool inOperand = false;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (inOperand) operands.push_back(current);
            current.clear();
            inOperand = false;
        } else {
            current += c;
            inOperand = true;
        }
    }
    if (inOperand) operands.push_back(current);
    return operands;
}

// One unit instruction as the pass hands it to the analyzer, classified
// against the analyzer's rows as the pass classifies it (row index,
// category bits, port mask). It keeps the texts its view points into, so a
// view is good while the object lives unchanged. No operand comes with a
// plain-register reading: the analyzer reads every operand's text.
class FedInstruction {
public:
    FedInstruction(const CodeAnalyzer& analyzer, const std::string& text, uint32_t line, const std::string& file)
        : FedInstruction(analyzer, upperCased(text.substr(0, text.find(' '))),
                         text.find(' ') == std::string::npos ? std::vector<std::string>{}
                                                             : splitOperands(text.substr(text.find(' '))),
                         line, file) {}
    FedInstruction(const CodeAnalyzer& analyzer, const std::string& mnemonic, const std::vector<std::string>& operands,
                   uint32_t line, const std::string& file)
        : mnemonicText(mnemonic), fileName(file), pooledFile(file), lineNumber(line) {
        for (const std::string& operand : operands) {
            spans.push_back(TextSpan{static_cast<uint32_t>(operandText.size()), static_cast<uint32_t>(operand.size())});
            operandText += operand;
        }
        unitOfIt = unitOfMnemonic(mnemonicText);
        rowIndex = analyzer.table().indexOf(mnemonicText);
        if (rowIndex != NO_ANALYZER_ROW) {
            flags = analyzer.table().flags(static_cast<int32_t>(rowIndex));
            ports = portMaskFor(flags, operandList());
            // The pass takes a lane-enable byte from the encoded word: here
            // from the plain numbers these tests write.
            uint32_t enableByte = 0;
            if ((flags & INSTR_LANE_ENABLE_MASK) && !operands.empty() && parseNumber(operands[0], enableByte)) {
                ports = portsOfEnabledLanes(enableByte);
            }
        }
    }

    // The same operands given another mnemonic, row, category bits and port
    // mask, as if the pass had classified it so.
    void reclassify(std::string_view mnemonic, uint32_t row, InstrFlags categoryFlags, uint32_t portMask) {
        mnemonicText.assign(mnemonic);
        rowIndex = row;
        flags = categoryFlags;
        ports = portMask;
    }

    const std::string& mnemonic() const { return mnemonicText; }
    uint32_t line() const { return lineNumber; }
    uint32_t analyzerId() const { return rowIndex; }
    InstrFlags categoryFlags() const { return flags; }
    uint32_t portMask() const { return ports; }
    std::vector<std::string> operandList() const {
        std::vector<std::string> list;
        for (const TextSpan& span : spans) list.push_back(operandText.substr(span.begin, span.size));
        return list;
    }

    AnalyzedInstruction view() const { return view(lineNumber); }
    // The same instruction as if written at another line.
    AnalyzedInstruction view(uint32_t atLine) const {
        AnalyzedInstruction filled;
        filled.mnemonic = mnemonicText;
        filled.operandCount = spans.size();
        filled.operandSource = operandText.data();
        filled.operandSpans = spans.data();
        filled.unit = unitOfIt;
        filled.file = fileName;
        filled.pooledFile = &pooledFile;
        filled.line = atLine;
        filled.row = rowIndex;
        filled.flags = flags;
        filled.portMask = ports;
        return filled;
    }

private:
    static std::string upperCased(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    std::string mnemonicText;
    std::string operandText;
    std::vector<TextSpan> spans;
    std::string fileName;
    PooledString pooledFile;
    uint32_t lineNumber = 0;
    uint32_t unitOfIt = NO_UNIT;
    uint32_t rowIndex = NO_ANALYZER_ROW;
    InstrFlags flags = 0;
    uint32_t ports = ALL_PORTS;
};

// One unit instruction as the pass's classifier leaves it.
inline FedInstruction classifiedInstruction(const CodeAnalyzer& analyzer, const std::string& text, uint32_t line,
                                            const std::string& file) {
    return FedInstruction(analyzer, text, line, file);
}

struct PipeFeed {
    std::vector<std::string> instructions;  // "IAU.ADD I1, I2, I3"
    uint32_t line = 1;
    uint8_t inDelaySlots = 0;
    uint32_t repeatCount = 1;
    std::string file = "a.s";
};

inline void feedPipe(CodeAnalyzer& analyzer, const PipeFeed& pipe) {
    std::vector<FedInstruction> instructions;
    uint64_t flagsOr = 0;
    uint32_t portMaskAnd = ALL_PORTS;
    for (const std::string& text : pipe.instructions) {
        instructions.push_back(classifiedInstruction(analyzer, text, pipe.line, pipe.file));
        const FedInstruction& added = instructions.back();
        if ((added.categoryFlags() & 0x380008000ULL) != 0 && (added.categoryFlags() & INSTR_REPEAT_COUNT) == 0) {
            portMaskAnd &= added.portMask();
        }
        flagsOr |= added.categoryFlags();
    }
    for (uint32_t repetition = 0; repetition < pipe.repeatCount; ++repetition) {
        for (size_t i = 0; i < instructions.size(); ++i) {
            analyzer.addInstruction(instructions[i].view(), pipe.inDelaySlots, flagsOr, portMaskAnd);
            if (i + 1 < instructions.size()) {
                analyzer.addSeparator(pipe.file, instructions[i].line());
            }
        }
    }
}

inline void feedNopCycles(CodeAnalyzer& analyzer, uint32_t cycles, uint32_t line = 1,
                          const std::string& file = "a.s") {
    const FedInstruction nop = classifiedInstruction(analyzer, "NOP", line, file);
    for (uint32_t cycle = 0; cycle < cycles; ++cycle) {
        analyzer.addInstruction(nop.view(), 0, 0, ALL_PORTS);
    }
}

// The analyzer objects of the list, in order.
inline std::vector<const CAsmObject*> objectsOf(const CodeAnalyzer& analyzer) {
    std::vector<const CAsmObject*> objects;
    for (const CAsmObject* object = analyzer.head(); object != nullptr; object = object->next()) {
        objects.push_back(object);
    }
    return objects;
}

inline std::vector<const CInstruction*> instructionsOf(const CodeAnalyzer& analyzer) {
    std::vector<const CInstruction*> instructions;
    for (const CAsmObject* object : objectsOf(analyzer)) {
        if (const CInstruction* instruction = asInstruction(object)) instructions.push_back(instruction);
    }
    return instructions;
}

// The generation-A analyzer of a "cv6392" run, shared by the tests of a
// process (its rows and name memo never change); every test starts a file.
inline CodeAnalyzer& generationAAnalyzer() {
    static CodeAnalyzer analyzer(chipCV6392, ForceLoadDelay{});
    return analyzer;
}

class AnalyzerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().resetForTesting();
        Logger::instance().setOutput(&output);
        asmOptions() = AsmOptions{};
        analyzer().resetForNextFile();
    }

    void TearDown() override {
        analyzer().resetForNextFile();
        Logger::instance().resetForTesting();
    }

    virtual CodeAnalyzer& analyzer() { return generationAAnalyzer(); }

    void pipe(std::vector<std::string> instructions, uint32_t line, uint8_t inDelaySlots = 0) {
        PipeFeed feed;
        feed.instructions = std::move(instructions);
        feed.line = line;
        feed.inDelaySlots = inDelaySlots;
        feedPipe(analyzer(), feed);
    }

    void nops(uint32_t cycles) { feedNopCycles(analyzer(), cycles); }

    // Runs the analysis of the file fed so far and answers what it printed.
    std::string analyse() {
        output.str("");
        analyzer().runIfEnabled();
        return output.str();
    }

    std::ostringstream output;
};

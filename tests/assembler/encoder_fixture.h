#pragma once
// A fresh logger (captured), default options and an empty object model for
// every test, and a platform whose table holds the rows a test gives.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "assembler/asm_instruction.h"
#include "assembler/branch_fixup_recorder.h"
#include "assembler/platforms.h"
#include "common/asm_options.h"
#include "diag/logger.h"
#include "objfile/object_file.h"
#include "support/object_model.h"

// Keeps one fixup pending at a time, as the assembler does (only RPL and RPS
// read their label operand), and counts what the encoder asks of it.
class FakeBranchFixups : public BranchFixupRecorder {
public:
    bool recordBranchFixup(std::vector<uint32_t>& relocationTags, std::string_view labelOperand, uint32_t branchKind,
                           uint32_t& matchedOperands, uint32_t) override {
        ++recordCalls;
        kinds.push_back(branchKind);
        if (pending) {
            return false;
        }
        pending = true;
        relocationTags.push_back(0);
        const bool takesLabel = branchFieldTakesLabel(branchKind);
        if (takesLabel) {
            lastLabel = labelOperand;
        }
        if (takesLabel && !labelOperand.empty()) {
            ++matchedOperands;
        }
        return true;
    }
    void disarmBranchFixup() override {
        ++disarmCalls;
        pending = false;
    }
    ObjectFile& stagingObject() override { return objectFile(); }

    bool pending = false;
    int recordCalls = 0;
    int disarmCalls = 0;
    std::string lastLabel;
    // The branch kind of each call, in order.
    std::vector<uint32_t> kinds;
};

class EncoderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().resetForTesting();
        Logger::instance().setOutput(&output);
        asmOptions() = AsmOptions{};
        // Hand-made rows have no analyzer row: classify them from the
        // mnemonic, as "-a" does, so no warning 35 mixes into the messages.
        asmOptions().analyzerDisabled = true;
        resetObjectState();
        resetObjectTables(objectFile());
    }

    void TearDown() override {
        Logger::instance().setOutput(nullptr);
        Logger::instance().resetForTesting();
        asmOptions() = AsmOptions{};
        resetObjectState();
    }

    // A generation-B platform (its special-register names) holding only the
    // given rows, in the order given.
    void useRows(EncodingTable rows) { platform.useRows(std::move(rows)); }

    AsmInstruction instruction(const std::string& text) { return AsmInstruction(text, "t.s", 7, &platform); }

    // Encodes one instruction line; the word is 0 unless it encoded.
    int32_t encode(const std::string& text) {
        AsmInstruction encoded = instruction(text);
        int32_t status = encoded.encode(fixups);
        word = encoded.encodedWord();
        last = encoded;
        return status;
    }

    // The printed lines, without the location suffix of this fixture.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream stream(output.str());
        std::string line;
        const std::string suffix = " in file <t.s> at line 7";
        while (std::getline(stream, line)) {
            if (line.size() >= suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
                line.erase(line.size() - suffix.size());
            }
            result.push_back(line);
        }
        return result;
    }

    static std::string error(const std::string& text) { return "corvAsm: ERROR: " + text; }

    std::ostringstream output;
    CV6x5xPlatform platform;
    FakeBranchFixups fixups;
    uint64_t word = 0;
    AsmInstruction last{"", "t.s", 7, nullptr};
};

#pragma once
// What the encoder needs of the assembler when it meets a branch-size field:
// the assembler arms its one pending delay-slot byte count (SWP, JMP, BRA)
// or the label field of RPL and RPS and stages the matching relocation.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ObjectFile;

// Whether the branch-size field of the mnemonic is the label field of RPL
// or RPS, tested as the recorder tests them: SWP and JMP first.
inline bool branchFieldTakesLabel(const std::string& mnemonic) {
    if (mnemonic.find("SWP") != std::string::npos || mnemonic.find("JMP") != std::string::npos) {
        return false;
    }
    return mnemonic.find("RPS") != std::string::npos || mnemonic.find("RPL") != std::string::npos;
}

class BranchFixupRecorder {
public:
    virtual ~BranchFixupRecorder() = default;

    // Arms the fixup for the instruction being encoded unless one is already
    // pending; appends the unit tag of the staged record to relocationTags
    // and, for RPL and RPS with a label, counts that operand in
    // matchedOperands. True when this call armed a fixup.
    virtual bool recordBranchFixup(std::vector<uint32_t>& relocationTags, std::string_view labelOperand,
                                   const std::string& mnemonic, uint32_t& matchedOperands, uint32_t line) = 0;

    // Undoes the fixup that the last recordBranchFixup call armed: the
    // encoding variant that armed it was abandoned, or the instruction
    // failed, so nothing of it may stay pending.
    virtual void disarmBranchFixup() = 0;

    // The object model of the file being assembled: the instruction being
    // encoded stages its relocation records there.
    virtual ObjectFile& stagingObject() = 0;
};

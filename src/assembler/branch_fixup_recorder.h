#pragma once
// What the encoder needs of the assembler when it meets a branch-size field:
// the assembler arms its one pending delay-slot byte count (SWP, JMP, BRA)
// or the label field of RPL and RPS and stages the matching relocation.

#include <cstdint>
#include <string_view>
#include <vector>

#include "assembler/bundle_state.h"

struct ObjectFile;

// Whether the branch-size field of a mnemonic of that branch kind is the
// label field of RPL or RPS.
inline bool branchFieldTakesLabel(uint32_t kind) { return kind == BRANCH_RPS || kind == BRANCH_RPL; }

class BranchFixupRecorder {
public:
    virtual ~BranchFixupRecorder() = default;

    // Arms the fixup for the instruction being encoded, of that branch kind
    // (its mnemonic's), unless one is already pending or the kind is
    // BRANCH_NONE; appends the unit tag of the staged record to
    // relocationTags and, for RPL and RPS with a label, counts that operand
    // in matchedOperands. True when this call armed a fixup.
    virtual bool recordBranchFixup(std::vector<uint32_t>& relocationTags, std::string_view labelOperand,
                                   uint32_t branchKind, uint32_t& matchedOperands, uint32_t line) = 0;

    // Undoes the fixup that the last recordBranchFixup call armed: the
    // encoding variant that armed it was abandoned, or the instruction
    // failed, so nothing of it may stay pending.
    virtual void disarmBranchFixup() = 0;

    // The object model of the file being assembled: the instruction being
    // encoded stages its relocation records there.
    virtual ObjectFile& stagingObject() = 0;
};

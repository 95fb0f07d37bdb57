#pragma once
// The bundle under construction and the one pending delay-slot byte count.
// Both are shared by the whole assembly pass; a new file's Assembler empties
// them, so nothing of one input file reaches the next.

#include <array>
#include <cstdint>
#include <string>

#include "objfile/relocation_list.h"

// The unit words of the pipe being packed, one per unit (0 = slot free).
struct BundleState {
    std::array<uint64_t, 8> unitWords{};
    // A bit per unit whose word is not 0, kept as the words are set: every
    // bundle's header asks for it.
    uint32_t occupiedUnits = 0;
    // Unit words stored for the current pipe; the alignment promotion raises
    // it to ask for a wider header class.
    uint32_t slotCount = 0;
    // Line of the last stored instruction, for messages about the bundle.
    uint32_t line = 0;
    // Header byte of a compressed NOP bundle ((cycles - 1) << 4), else 0.
    uint32_t compressedNop = 0;

    void clear() { *this = BundleState{}; }
    // Words are only ever set through here (or OR-ed into, with the mask
    // following), so that the mask stays true to them.
    void setUnitWord(uint32_t unit, uint64_t word) {
        unitWords[unit] = word;
        const uint32_t bit = 1u << unit;
        occupiedUnits = word != 0 ? occupiedUnits | bit : occupiedUnits & ~bit;
    }
};


// What kind of branch armed the pending byte count; the kind of a mnemonic
// is one of its traits (assembler/mnemonic_traits.h).
enum BranchKind : uint32_t {
    BRANCH_NONE = 0,
    BRANCH_JMP = 1,
    BRANCH_SWP = 2,
    BRANCH_RPS = 3,
    BRANCH_RPL = 4,
    BRANCH_BRA = 5,
};

// The delay-slot byte count of the last SWP, JMP or BRA: the assembler counts
// the bytes of the bundles in its delay slots and writes the sum into the
// branch's own bundle; the count never becomes a relocation of the object.
struct BranchSizeFixup {
    uint32_t byteOffset = 0;       // code-buffer offset of the byte where the count starts
    uint32_t relocationIndex = 0;  // the byte-count record placed last
    uint32_t branchKind = BRANCH_NONE;
    int32_t countdown = 0;         // cycles still to count
    uint32_t bytes = 0;            // bytes counted so far
    uint8_t sectionSwitched = 0;   // a section was entered while counting
    RelocationRecord savedRecord;  // where the count goes in the branch's bundle
    std::string branchFile;        // where the branch was written, for the overflow error
    uint32_t branchLine = 0;

    // Back to idle; sectionSwitched is left as it is. Runs after nearly every
    // bundle, mostly on an idle fixup: the test is inline.
    void reset() {
        if (!isIdle()) clearCount();
    }
    // Every field but sectionSwitched holds its starting value. The saved
    // record is only ever taken from a byte-count record (kind 5 or 7), so a
    // kind of 0 means it is still the blank one.
    bool isIdle() const {
        return branchKind == BRANCH_NONE && byteOffset == 0 && relocationIndex == 0 && countdown == 0 &&
               bytes == 0 && branchLine == 0 && savedRecord.kind == 0 && branchFile.empty();
    }

private:
    void clearCount();
};

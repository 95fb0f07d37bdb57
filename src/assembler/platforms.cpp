/*
 * Fills in the constants that set one chip platform apart from another. A constructor hands its
 * kind, encoding rows and forced delay slots to the AsmPlatform base, then calls
 * applyPlatformData, which writes the branch field layout, payload widths, special-register names
 * and label-padding flag into the finished base. The tables are file-local constants, and
 * compile-time checks hold their sizes.
 */
#include "assembler/platforms.h"

#include <iterator>

// Payload widths in bits, by unit (BRU, CMU, IAU, LSU0, LSU1, PEU, SAU, VAU)
// and size class 1, 2, 3. The generations differ only in CMU class 2.
static const int32_t GEN_A_UNIT_WIDTHS[] = {
    16, 20, 24,  16, 20, 28,  16, 20, 24,  20, 24, 32,
    20, 24, 32,   4,  8, 12,  16, 20, 24,  16, 20, 24,
};
// Entries run unit by unit, three classes to a unit: CMU is unit 1, so its class 2 sits at 1 * 3 +
// 1 = 4, which holds 24 here and 20 in generation A.
static const int32_t GEN_B_UNIT_WIDTHS[] = {
    16, 20, 24,  16, 24, 28,  16, 20, 24,  20, 24, 32,
    20, 24, 32,   4,  8, 12,  16, 20, 24,  16, 20, 24,
};

// Special-register names in encoding order; a look-up takes the first match,
// so "NONE" is 14 everywhere.
static const char* const GEN_A_SPECIAL_REGISTERS[] = {
    "B_IP_0", "B_LBEG", "B_LEND", "B_MREPS", "B_STATE", "B_RFB", "I_STATE", "S_STATE",
    "V_STATE", "S_ACC", "V_ACC0", "V_ACC1", "V_ACC2", "V_ACC3", "NONE", "I_AE",
    "F_AE", "C_CSI", "C_CMU0", "C_CMU1", "B_SREPS", "NONE", "NONE", "NONE",
    "ISR_STAT", "ISR_RA", "ISR_SA", "P_CFG", "P_SVID", "NONE", "P_GPI", "P_GPR",
};
// Position is the encoding, so an entry may be renamed in place but not inserted or removed.
// Against generation A, positions 6 to 13, 21 to 23 and 29 differ.
static const char* const CV6312_SPECIAL_REGISTERS[] = {
    "B_IP_0", "B_LBEG", "B_LEND", "B_MREPS", "B_STATE", "B_RFB", "V_ACC00", "V_ACC01",
    "V_ACC02", "V_ACC03", "V_ACC10", "V_ACC11", "V_ACC12", "V_ACC13", "NONE", "I_AE",
    "F_AE", "C_CSI", "C_CMU0", "C_CMU1", "B_SREPS", "S_ACC0", "S_ACC1", "C_STATE",
    "ISR_STAT", "ISR_RA", "ISR_SA", "P_CFG", "P_SVID", "P_VERS", "P_GPI", "P_GPR",
};
static const char* const CV6X5X_SPECIAL_REGISTERS[] = {
    "B_IP_0", "B_LBEG", "B_LEND", "B_MREPS", "B_STATE", "B_RFB", "V_ACC00", "V_ACC01",
    "V_ACC02", "V_ACC03", "V_ACC10", "V_ACC11", "V_ACC12", "V_ACC13", "NONE", "I_AE",
    "F_AE", "C_CSI", "C_CMU0", "C_CMU1", "B_SREPS", "S_ACC0", "S_ACC1", "C_STATE",
    "ISR_STAT", "ISR_RA", "ISR_SA", "P_CFG", "P_SVID", "P_VERS", "P_GPI", "P_GPR",
};
// Holds the same 32 names in the same order as the two tables above, the vector accumulators
// included.
static const char* const CV6X5X_NN_SPECIAL_REGISTERS[] = {
    "B_IP_0", "B_LBEG", "B_LEND", "B_MREPS", "B_STATE", "B_RFB", "V_ACC00", "V_ACC01",
    "V_ACC02", "V_ACC03", "V_ACC10", "V_ACC11", "V_ACC12", "V_ACC13", "NONE", "I_AE",
    "F_AE", "C_CSI", "C_CMU0", "C_CMU1", "B_SREPS", "S_ACC0", "S_ACC1", "C_STATE",
    "ISR_STAT", "ISR_RA", "ISR_SA", "P_CFG", "P_SVID", "P_VERS", "P_GPI", "P_GPR",
};

// The arrays take their length from their initialisers, so a dropped or extra entry fails here;
// with a written bound, a dropped one would silently become zero. Two swapped entries still pass.
static_assert(std::size(GEN_A_UNIT_WIDTHS) == UNIT_COUNT * SIZE_CLASS_COUNT);
static_assert(std::size(GEN_B_UNIT_WIDTHS) == UNIT_COUNT * SIZE_CLASS_COUNT);
// The names are later passed as a bare pointer without a length, so this is where the count of 32
// is held.
static_assert(std::size(GEN_A_SPECIAL_REGISTERS) == 32);
static_assert(std::size(CV6312_SPECIAL_REGISTERS) == 32);
static_assert(std::size(CV6X5X_SPECIAL_REGISTERS) == 32);
static_assert(std::size(CV6X5X_NN_SPECIAL_REGISTERS) == 32);

// Branch-target field layout: where the bundle packer puts the byte position
// of a branch target relocation and how it ORs it into the BRU word.
struct BranchFieldLayout {
    uint32_t bitOffset;
    uint32_t width;
    uint32_t mask;
    uint32_t shift;
};

// In both layouts offset and width add up to 16 (2 + 14, 0 + 16), and the mask covers as many low
// bits as the shift: 1023 is ten bits, 255 is eight.
static const BranchFieldLayout GEN_A_BRANCH_FIELD = {2, 14, 1023, 10};
static const BranchFieldLayout GEN_B_BRANCH_FIELD = {0, 16, 255, 8};

// Widths come as a reference to an array of exact size, so a table of another length does not
// compile.
static void applyPlatformData(AsmPlatform& platform, const BranchFieldLayout& branch,
                              const int32_t (&widths)[UNIT_COUNT * SIZE_CLASS_COUNT],
                              const char* const* specialRegisters, bool limitsLabelPadding) {
    platform.branchFieldBitOffset = branch.bitOffset;
    platform.branchFieldWidth = branch.width;
    platform.branchFieldMask = branch.mask;
    platform.branchFieldShift = branch.shift;
    platform.unitWidths.assign(std::begin(widths), std::end(widths));
    // Only the pointer is handed over, so the table must outlive the platform; the static arrays
    // do.
    platform.specialRegisterNames = specialRegisters;
    platform.limitsLabelPadding = limitsLabelPadding ? 1 : 0;
}

Zenthra2Platform::Zenthra2Platform(ForceDelaySlots forced)
    : AsmPlatform(PlatformKind::ZENTHRA2, encodingRowsGenA, forced.set, forced.count) {
    applyPlatformData(*this, GEN_A_BRANCH_FIELD, GEN_A_UNIT_WIDTHS, GEN_A_SPECIAL_REGISTERS, true);
}

CV6312Platform::CV6312Platform(ForceDelaySlots forced)
    : AsmPlatform(PlatformKind::CV6312, encodingRowsCv6312, forced.set, forced.count) {
    applyPlatformData(*this, GEN_B_BRANCH_FIELD, GEN_B_UNIT_WIDTHS, CV6312_SPECIAL_REGISTERS, false);
}

CV6x5xPlatform::CV6x5xPlatform(ForceDelaySlots forced)
    : AsmPlatform(PlatformKind::CV6X5X, encodingRowsCv6x5x, forced.set, forced.count) {
    applyPlatformData(*this, GEN_B_BRANCH_FIELD, GEN_B_UNIT_WIDTHS, CV6X5X_SPECIAL_REGISTERS, false);
}

CV6x5x_NNPlatform::CV6x5x_NNPlatform(ForceDelaySlots forced)
    : AsmPlatform(PlatformKind::CV6X5X_NN, encodingRowsCv6x5xNN, forced.set, forced.count) {
    applyPlatformData(*this, GEN_B_BRANCH_FIELD, GEN_B_UNIT_WIDTHS, CV6X5X_NN_SPECIAL_REGISTERS, false);
}

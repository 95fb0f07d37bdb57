// Whole-vector shifts of the cv6x1x table. The count is an integer register
// or a 4-bit number; on this core a left shift by the number 0 is refused.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_cmu_rows.h"

using namespace gen_b_rows;

EncodingTable makeEncodingsCmuVecShiftCv6312() {
    EncodingTable table;
    table.reserve(8);
    appendRow(table, "CMU.ALIGNVEC",
              {{"X", 0, 1}, {"D", 0, 2}, {"D", 0, 1}, {"IR", 3, 5}, {"VR", 2, 5}, {"VW", 0, 5}, {"VR", 1, 5},
               {"D", 2241, 12}});
    appendRow(table, "CMU.ALIGNVEC",
              {{"X", 0, 1}, {"D", 0, 2}, {"D", 1, 1}, {"X", 0, 1}, {"0x", 3, 4}, {"VR", 2, 5}, {"VW", 0, 5},
               {"VR", 1, 5}, {"D", 2241, 12}});
    // The shifts try the number first, then the register.
    struct Shift {
        const char* mnemonic;
        int32_t op;
        const char* countKind;
    };
    static const Shift SHIFTS[] = {
        {"CMU.SHLVEC", 1, "0xp"}, {"CMU.SHRVEC", 2, "0x"}, {"CMU.ROTVEC", 3, "0x"},
    };
    for (const Shift& shift : SHIFTS) {
        appendRow(table, shift.mnemonic,
                  {{"X", 0, 1}, {"D", shift.op, 2}, {"D", 1, 1}, {"X", 0, 1}, {shift.countKind, 2, 4}, {"X", 0, 5},
                   {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}});
        appendRow(table, shift.mnemonic,
                  {{"X", 0, 1}, {"D", shift.op, 2}, {"D", 0, 1}, {"IR", 2, 5}, {"X", 0, 5}, {"VW", 0, 5},
                   {"VR", 1, 5}, {"D", 2241, 12}});
    }
    return table;
}

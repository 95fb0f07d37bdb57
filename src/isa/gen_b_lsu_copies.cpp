// The register copies of the load/store units, generation B: operand 0 is written,
// operand 1 read, each an integer or a vector register, an element of either
// named by a selector or, in the long forms, by an integer register operand.
// Both load/store units take their rows from the templates here; the opcode
// values named in the comments are those of LSU0.

#include <initializer_list>
#include <iterator>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu_rows.h"

using namespace gen_b_rows;

// Two operands, 32 bits: form src dest D:1922:12. The 10 bits of form are a
// prefix code for the width and the two register files, then zero bits, the
// destination's selector and the source's.
namespace {
struct ShortCopy {
    const char* operation;
    std::initializer_list<EncodingField> fields;  // all but the opcode field
};
}  // namespace

static const ShortCopy SHORT_COPIES[] = {
    {"CP.128", {{"D", 2, 8}, {"X", 0, 2}, {"IR", 1, 5}, {"IW", 0, 5}}},
    {"CP.128", {{"D", 3, 8}, {"X", 0, 2}, {"IR", 1, 5}, {"VW", 0, 5}}},
    {"CP.128", {{"D", 8, 5}, {"X", 0, 5}, {"VR", 1, 5}, {"IW", 0, 5}}},
    {"CP.128", {{"D", 9, 5}, {"X", 0, 5}, {"VR", 1, 5}, {"VW", 0, 5}}},
    {"CP.16", {{"D", 2, 5}, {"X", 0, 3}, {"IE", 0, 1}, {"IE", 1, 1}, {"IRR", 1, 5}, {"IRW", 0, 5}}},
    {"CP.16", {{"D", 3, 5}, {"X", 0, 1}, {"VE", 0, 3}, {"IE", 1, 1}, {"IRR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.16", {{"D", 9, 4}, {"X", 0, 2}, {"IE", 0, 1}, {"VE", 1, 3}, {"VRR", 1, 5}, {"IRW", 0, 5}}},
    {"CP.16", {{"D", 10, 4}, {"VE", 0, 3}, {"VE", 1, 3}, {"VRR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.32", {{"D", 2, 6}, {"X", 0, 4}, {"IR", 1, 5}, {"IW", 0, 5}}},
    {"CP.32", {{"D", 3, 6}, {"X", 0, 2}, {"VE", 0, 2}, {"IR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.32", {{"D", 7, 4}, {"X", 0, 4}, {"VE", 1, 2}, {"VRR", 1, 5}, {"IW", 0, 5}}},
    {"CP.32", {{"D", 8, 4}, {"X", 0, 2}, {"VE", 0, 2}, {"VE", 1, 2}, {"VRR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.64", {{"D", 2, 7}, {"X", 0, 3}, {"IR", 1, 5}, {"IW", 0, 5}}},
    {"CP.64", {{"D", 3, 7}, {"X", 0, 2}, {"VE", 0, 1}, {"IR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.64", {{"D", 5, 4}, {"X", 0, 5}, {"VE", 1, 1}, {"VRR", 1, 5}, {"IW", 0, 5}}},
    {"CP.64", {{"D", 6, 4}, {"X", 0, 4}, {"VE", 0, 1}, {"VE", 1, 1}, {"VRR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.8", {{"D", 2, 4}, {"X", 0, 2}, {"IE", 0, 2}, {"IE", 1, 2}, {"IRR", 1, 5}, {"IRW", 0, 5}}},
    {"CP.8", {{"D", 3, 2}, {"VE", 0, 4}, {"VE", 1, 4}, {"VRR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.8", {{"D", 3, 4}, {"VE", 0, 4}, {"IE", 1, 2}, {"IRR", 1, 5}, {"VRW", 0, 5}}},
    {"CP.8", {{"D", 11, 4}, {"IE", 0, 2}, {"VE", 1, 4}, {"VRR", 1, 5}, {"IRW", 0, 5}}},
};

static EncodingTable cpRows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    rows.reserve(std::size(SHORT_COPIES));
    for (const ShortCopy& copy : SHORT_COPIES) {
        RowFields row;
        for (const EncodingField& field : copy.fields) row.add(field);
        row.add(unit.opcode(1922, 12));
        appendRow(rows, unit.mnemonic(copy.operation), row.take());
    }
    return rows;
}

// Three or four operands, 40 bits: X:0:2 D:dc:1 D:sc:1 D:c:4 slota slotb src
// dest D:2242:12. c holds the width code, then 1 for a vector destination,
// then 1 for a vector source. dc (sc) is 1 when slota (slotb) holds the
// destination's (source's) selector instead of an integer register; both at
// once is the two-operand copy.
namespace {
struct SlotFlags {
    int32_t destSelector;    // dc
    int32_t sourceSelector;  // sc
};
}  // namespace

static const SlotFlags COPY_SLOT_GROUPS[] = {{0, 0}, {0, 1}, {1, 0}};

// Which copy codes a group holds: 16 and 8 bits all four in every group;
// 32 and 64 bits the three that name a vector register when both slots hold
// registers, and only the copy between vector registers otherwise.
static bool hasLongCopy(int32_t width, const SlotFlags& flags, int32_t registerFiles) {
    if (width == BITS_16 || width == BITS_8) return true;
    if (flags.destSelector == 0 && flags.sourceSelector == 0) return registerFiles != 0;
    return registerFiles == 3;
}

static EncodingTable cpLongRows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (int32_t width : LONG_FORM_WIDTHS) {
        for (const SlotFlags& flags : COPY_SLOT_GROUPS) {
            for (int32_t registerFiles = 0; registerFiles < 4; ++registerFiles) {
                if (!hasLongCopy(width, flags, registerFiles)) continue;
                const bool vectorDest = (registerFiles & 2) != 0;
                const bool vectorSource = (registerFiles & 1) != 0;
                RowFields row;
                row.add("X", 0, 2)
                    .add("D", flags.destSelector, 1)
                    .add("D", flags.sourceSelector, 1)
                    .add("D", longFormWidthCode(width) * 4 + registerFiles, 4);
                if (flags.destSelector) {
                    appendSlotSelector(row, vectorDest, width, 0);
                } else {
                    row.add("IR", flags.sourceSelector ? 2 : 3, 5);
                }
                if (flags.sourceSelector) {
                    appendSlotSelector(row, vectorSource, width, 1);
                } else {
                    row.add("IR", 2, 5);
                }
                row.add(vectorSource ? (flags.sourceSelector ? "VRR" : "VR") : (flags.sourceSelector ? "IRR" : "IR"), 1,
                        5);
                row.add(vectorDest ? (flags.destSelector ? "VRW" : "VW") : (flags.destSelector ? "IRW" : "IW"), 0, 5);
                row.add(unit.opcode(2242, 12));
                appendRow(rows, widthMnemonic(unit.mnemonic("CP"), width), row.take());
            }
        }
    }
    return rows;
}

EncodingTable makeEncodingsLsu0Cp() { return cpRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Cp() { return cpRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0CpLong() { return cpLongRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1CpLong() { return cpLongRows(GEN_B_LSU1); }

// The row templates that the loads and the stores of the load/store units
// share: a load and a store of one form lay out the same fields, the store
// reading the register that the load writes.

#include <string>

#include "isa/gen_b_lsu_rows.h"

namespace gen_b_rows {

// Builds every plain row before the first write-back row, and within each half goes width by
// width, so the loop nesting fixes the table order. The write-back flag is also the leading
// one-bit field of the row. The opcode is passed as its LSU0 value for either unit, and the unit
// turns it into its own field.
EncodingTable sizedAccessRows(const GenBLsuUnit& unit, std::string_view plain, std::string_view writeBack,
                              const RegisterKinds& kinds, int32_t lsu0Opcode) {
    EncodingTable rows;
    for (int32_t writesBack : {0, 1}) {
        const std::string stem = unit.mnemonic(writesBack ? writeBack : plain);
        for (int32_t width : SIZED_ACCESS_WIDTHS) {
            // The flag is true for the plain form and false for write-back, so the two halves can
            // draw on different lists of accesses.
            for (const SizedAccess& access : sizedAccessesOf(width, !writesBack)) {
                RowFields row;
                row.add("D", writesBack, 1);
                appendSizedAccess(row, access, kinds, false);
                row.add(unit.opcode(lsu0Opcode, 12));
                appendRow(rows, widthMnemonic(stem, width), row.take());
            }
        }
    }
    return rows;
}

// Has no write-back variant: the row starts with four X bits instead of a flag, and the accesses
// are requested with the same flag as the plain form above.
EncodingTable indexedAccessRows(const GenBLsuUnit& unit, std::string_view operation, const RegisterKinds& kinds,
                                int32_t lsu0Opcode) {
    EncodingTable rows;
    const std::string stem = unit.mnemonic(operation);
    for (int32_t width : SIZED_ACCESS_WIDTHS) {
        for (const SizedAccess& access : sizedAccessesOf(width, true)) {
            RowFields row;
            row.add("X", 0, 4);
            appendSizedAccess(row, access, kinds, true);
            row.add(unit.opcode(lsu0Opcode, 12));
            appendRow(rows, widthMnemonic(stem, width), row.take());
        }
    }
    return rows;
}

// Yields one row per entry of forms, in the caller's order.
EncodingTable registerIncrementRows(const GenBLsuUnit& unit, std::string_view operation,
                                    std::span<const WidthAndFile> forms, const RegisterKinds& kinds,
                                    int32_t lsu0Opcode) {
    EncodingTable rows;
    const std::string stem = unit.mnemonic(operation);
    for (const WidthAndFile& form : forms) {
        RowFields row;
        if (!form.vector && (form.width == BITS_32 || form.width == BITS_64)) {
            // A whole integer register has no element to select, so the size code fills all five
            // bits: 32 bits gives 00100 (4), 64 bits gives 00010 (2).
            row.add("D", form.width == BITS_32 ? 4 : 2, 5);
        } else {
            appendSizeElement(row, form.width, form.vector);
        }
        // This bit tells a vector datum from an integer one of the same width.
        row.add("D", form.vector ? 1 : 0, 1)
            .add("IR", 2, 5)
            .add("IR", 1, 5)
            .add(sizedOperandKind(kinds, form.width, form.vector), 0, 5)
            .add(unit.opcode(lsu0Opcode, 12));
        appendRow(rows, widthMnemonic(stem, form.width), row.take());
    }
    return rows;
}

// Shared by the absolute and offset rows, whose other fields take 37 bits in both layouts.
static void appendDatumCode(RowFields& row, const DatumCode& form) {
    row.add(form.code);
    // An element kind starting with X marks a form without an element field. The kind must not be
    // null, since its first character is read.
    if (form.element.kind[0] != 'X') row.add(form.element);
}

// Each form gives two adjacent rows, the segment first as a number, then as a name. The operation
// already carries any width suffix, as none is added here.
EncodingTable absoluteAccessRows(const GenBLsuUnit& unit, std::span<const DatumCode> forms, int32_t lsu0Opcode) {
    EncodingTable rows;
    for (const DatumCode& form : forms) {
        for (const char* segmentKind : {"0x", "E"}) {
            RowFields row;
            row.add("0x", 2, 17).add(segmentKind, 1, 3);
            appendDatumCode(row, form);
            row.add(form.registerKind, 0, 5).add(unit.opcode(lsu0Opcode, 12));
            appendRow(rows, unit.mnemonic(form.operation), row.take());
        }
    }
    return rows;
}

// One row per form, with the address register between the datum code and the datum.
EncodingTable offsetAccessRows(const GenBLsuUnit& unit, std::span<const DatumCode> forms, int32_t lsu0Opcode) {
    EncodingTable rows;
    for (const DatumCode& form : forms) {
        RowFields row;
        row.add("0X", 2, 15);
        appendDatumCode(row, form);
        row.add("IR", 1, 5).add(form.registerKind, 0, 5).add(unit.opcode(lsu0Opcode, 12));
        appendRow(rows, unit.mnemonic(form.operation), row.take());
    }
    return rows;
}

}  // namespace gen_b_rows

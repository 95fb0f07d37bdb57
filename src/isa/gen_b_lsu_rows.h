#pragma once
// Conventions of the generation-B load/store rows, shared by the two units.
//
// The load/store families name an access width and, for an operand written
// with a point, the element it reaches; the helpers here turn those into the
// fields the rows hold.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "isa/encoding_entry.h"
#include "isa/gen_b_row_helpers.h"

namespace gen_b_rows {

// The register kinds of one load/store operand, by the direction of the
// access: a load writes operand 0, a store and every address operand read.
struct RegisterKinds {
    const char* whole;       // an integer register named whole: IW or IR
    const char* part;        // an integer register with a selector: IRW or IRR
    const char* vector;      // a vector register named whole: VW or VR
    const char* vectorPart;  // a vector register with a selector: VRW or VRR
};

inline constexpr RegisterKinds WRITTEN_REGISTER = {"IW", "IRW", "VW", "VRW"};
inline constexpr RegisterKinds READ_REGISTER = {"IR", "IRR", "VR", "VRR"};

// Access widths of the load/store families, in bits.
enum AccessWidth : int32_t { BITS_8 = 8, BITS_16 = 16, BITS_32 = 32, BITS_64 = 64, BITS_128 = 128 };

// Bits that number the elements of one access width in a 128-bit vector
// register: 16 bytes take 4 bits, 8 half-words 3, 4 words 2, 2 doubles 1.
inline int32_t vectorElementBits(int32_t width) {
    switch (width) {
    case BITS_8: return 4;
    case BITS_16: return 3;
    case BITS_32: return 2;
    case BITS_64: return 1;
    default: return 0;
    }
}

// The two bits 3 and 2 of the long forms' access code: 64 → 0, 32 → 1,
// 16 → 2, 8 → 3.
inline int32_t longFormWidthCode(int32_t width) {
    switch (width) {
    case BITS_64: return 0;
    case BITS_32: return 1;
    case BITS_16: return 2;
    default: return 3;
    }
}

// The element of operand `arg` in a 5-bit slot of the long forms: zero bits,
// then the selector field, IE for an integer register (one bit at 16 bits,
// two at 8) and VE for a vector register.
inline void appendSlotSelector(RowFields& row, bool vector, int32_t width, int32_t arg) {
    int32_t selectorBits = vector ? vectorElementBits(width) : (width == BITS_16 ? 1 : 2);
    row.add("X", 0, 5 - selectorBits).add(vector ? "VE" : "IE", arg, selectorBits);
}

// The size-element group of the two-operand forms: leading zero bits and a 1
// that give the width, then the element of operand 0. A whole integer
// register of 32 or 64 bits has zero bits in the element's place; 128 bits
// is a whole vector register, 00000.
inline void appendSizeElement(RowFields& row, int32_t width, bool vector) {
    switch (width) {
    case BITS_8: row.add("D", 1, 1).add(vector ? "VE" : "IE", 0, 4); break;
    case BITS_16: row.add("D", 1, 2).add(vector ? "VE" : "IE", 0, 3); break;
    case BITS_32: row.add("D", 1, 3).add(vector ? "VE" : "X", 0, 2); break;
    case BITS_64: row.add("D", 1, 4).add(vector ? "VE" : "X", 0, 1); break;
    default: row.add("D", 0, 5); break;
    }
}

// The register field of operand 0 in the two-operand forms: 8 and 16 bits of
// an integer register name it with a selector, 32 and 64 bits whole; a
// vector register takes a selector below 128 bits.
inline const char* sizedOperandKind(const RegisterKinds& kinds, int32_t width, bool vector) {
    if (vector) {
        return width == BITS_128 ? kinds.vector : kinds.vectorPart;
    }
    return width == BITS_8 || width == BITS_16 ? kinds.part : kinds.whole;
}

inline std::string widthMnemonic(std::string_view stem, int32_t width) {
    std::string mnemonic(stem);
    mnemonic += '.';
    mnemonic += std::to_string(width);
    return mnemonic;
}

// The two load/store units hold the same rows but for the unit: an LSU1 row
// names LSU1 and its opcode field is the LSU0 one with unit code 9 in place
// of 2, that is 7 higher. Two families list their rows in another order on
// each unit (the long stores and the offset stores) and keep a member table
// per unit.
struct GenBLsuUnit {
    std::string_view name;  // "LSU0" or "LSU1"
    int32_t opcodeOffset;   // added to every LSU0 opcode field value

    std::string mnemonic(std::string_view operation) const {
        std::string text(name);
        text += '.';
        text += operation;
        return text;
    }
    EncodingField opcode(int32_t lsu0Value, int32_t width) const { return {"D", lsu0Value + opcodeOffset, width}; }
};

inline constexpr GenBLsuUnit GEN_B_LSU0 = {"LSU0", 0};
inline constexpr GenBLsuUnit GEN_B_LSU1 = {"LSU1", 7};

// One form of the two-operand loads and stores and of LDX/STX: the address
// operand 1 is an integer register or an element (0 to 3) of a vector
// register, operand 0 an integer or a vector register.
struct SizedAccess {
    int32_t width;
    bool vectorAddress;
    bool vectorOperand;
};

// Every (address, operand 0) pair of one width in row order: (integer,
// integer), (integer, vector), (vector, integer), (vector, vector); 128 bits
// only into or from a vector register.
inline std::vector<SizedAccess> sizedAccessesOf(int32_t width, bool vectorAddressToo) {
    std::vector<SizedAccess> accesses;
    for (bool vectorAddress : {false, true}) {
        if (vectorAddress && !vectorAddressToo) continue;
        for (bool vectorOperand : {false, true}) {
            if (width == BITS_128 && !vectorOperand) continue;
            accesses.push_back({width, vectorAddress, vectorOperand});
        }
    }
    return accesses;
}

// The fields of a sized access from the address flag down to operand 0:
// D:va:1 asel D:vd:1 se [IR:2:5] addr operand0. LDX and STX put their index
// register, operand 2, between the size-element group and the address.
inline void appendSizedAccess(RowFields& row, const SizedAccess& access, const RegisterKinds& kinds,
                              bool indexRegister) {
    row.add("D", access.vectorAddress ? 1 : 0, 1);
    if (access.vectorAddress) {
        row.add("VE", 1, 2);
    } else {
        row.add("X", 0, 2);
    }
    row.add("D", access.vectorOperand ? 1 : 0, 1);
    appendSizeElement(row, access.width, access.vectorOperand);
    if (indexRegister) row.add("IR", 2, 5);
    row.add(access.vectorAddress ? "VRR" : "IR", 1, 5);
    row.add(sizedOperandKind(kinds, access.width, access.vectorOperand), 0, 5);
}

// The widths of the sized accesses in the order their rows stand.
inline constexpr int32_t SIZED_ACCESS_WIDTHS[] = {BITS_128, BITS_16, BITS_32, BITS_64, BITS_8};
// The widths of the long forms, which have no 128-bit rows.
inline constexpr int32_t LONG_FORM_WIDTHS[] = {BITS_16, BITS_32, BITS_64, BITS_8};

// The load and store templates (gen_b_lsu_access_forms.cpp). `kinds` gives
// the register fields of operand 0, written by a load and read by a store;
// the opcode is LSU0's, moved to the unit.

// The two-operand forms, plain then write-back, 32 bits:
// D:i:1 D:va:1 asel D:vd:1 se addr operand0 opcode. The write-back form has
// no vector-element address.
EncodingTable sizedAccessRows(const GenBLsuUnit& unit, std::string_view plain, std::string_view writeBack,
                              const RegisterKinds& kinds, int32_t lsu0Opcode);

// The two-operand forms with an index register, operand 2; 40 bits:
// X:0:4 D:va:1 asel D:vd:1 se IR:2:5 addr operand0 opcode.
EncodingTable indexedAccessRows(const GenBLsuUnit& unit, std::string_view operation, const RegisterKinds& kinds,
                                int32_t lsu0Opcode);

struct WidthAndFile {
    int32_t width;
    bool vector;  // operand 0 a vector register
};

// The write-back forms with a third operand, 33 bits:
// se D:vd:1 IR:2:5 IR:1:5 operand0 opcode. A whole integer register's
// size-element code is one 5-bit field here.
EncodingTable registerIncrementRows(const GenBLsuUnit& unit, std::string_view operation,
                                    std::span<const WidthAndFile> forms, const RegisterKinds& kinds,
                                    int32_t lsu0Opcode);

// The datum code t of the absolute and offset forms, with the field of
// operand 0: an 8- or 16-bit integer register is written with the selector 0
// (IE:0:0 takes no bits), a 64-bit vector element names its half by the
// inverted element bit (1 for element 0).
struct DatumCode {
    const char* operation;
    EncodingField code;
    EncodingField element;  // NO_ELEMENT when the code stands alone
    const char* registerKind;
};

inline constexpr EncodingField NO_ELEMENT = {"X", 0, 0};

// Absolute address, 40 bits: 0x:2:17 seg t operand0 opcode, each form twice:
// the segment as a number, then as a segment name.
EncodingTable absoluteAccessRows(const GenBLsuUnit& unit, std::span<const DatumCode> forms, int32_t lsu0Opcode);

// Base register and signed 15-bit offset, 40 bits: 0X:2:15 t IR:1:5 operand0
// opcode.
EncodingTable offsetAccessRows(const GenBLsuUnit& unit, std::span<const DatumCode> forms, int32_t lsu0Opcode);

}  // namespace gen_b_rows
